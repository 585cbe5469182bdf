// A tab with a selected and an unselected look ("SelectObject",
// "UnSelectObject") and a red dot ("TipObect"); selecting it plays the tab
// sound. The book's and the shops' tabs are kinds of it.
#pragma once
#include "tov/ui/UITab.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class LookTab : public TovFramework::UITab {
public:
    void Selected(bool on) override;
    bool TipShown() const;
    bool IsSelected() const;

protected:
    void Awake() override;
    void SetDot(bool show);

private:
    void Bind();

    Engine::GameObject* SelectObject = nullptr;
    Engine::GameObject* UnSelectObject = nullptr;
    Engine::GameObject* TipObect = nullptr;
    bool bound = false;
};

}  // namespace Mossvale
