// A named layer of forms with a depth. Forms are kept top first; Refresh
// walks them from the top and decides which are paused and covered: a form
// under one that pauses covered forms is paused, every form but the top one
// is covered. The group's depth reaches the forms through OnDepthChanged.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace TovFramework {

class UIFormLogic;
class UIGroupHelper;

class UIGroup {
public:
    UIGroup(std::string name, int depth, Engine::GameObject& root, UIGroupHelper& helper);

    const std::string& Name() const { return name; }
    int Depth() const { return depth; }
    void SetDepth(int value);
    // A paused group pauses and covers all its forms.
    bool Pause() const { return pause; }
    void SetPause(bool value);
    Engine::GameObject& Root() const { return root; }
    UIGroupHelper& Helper() const { return helper; }

    int UIFormCount() const { return static_cast<int>(forms.size()); }
    UIFormLogic* CurrentUIForm() const { return forms.empty() ? nullptr : forms.front(); }
    const std::vector<UIFormLogic*>& Forms() const { return forms; }
    bool HasUIForm(int serialId) const;
    bool HasUIForm(const std::string& assetName) const;

private:
    friend class UIManager;

    void Add(UIFormLogic& form);
    void Remove(UIFormLogic& form);
    void Refocus(UIFormLogic& form);
    void Refresh();

    std::string name;
    int depth;
    bool pause = false;
    Engine::GameObject& root;
    UIGroupHelper& helper;
    std::vector<UIFormLogic*> forms;
};

}  // namespace TovFramework
