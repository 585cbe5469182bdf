// A tab of the collection book: its selected and unselected looks and the
// red dot of its category's waiting rewards.
#pragma once
#include "tov/ui/UITab.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class ObjectTab : public TovFramework::UITab {
public:
    void Selected(bool on) override;
    void ShowTip(bool show);
    bool TipShown() const;
    bool IsSelected() const;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::GameObject* SelectObject = nullptr;
    Engine::GameObject* UnSelectObject = nullptr;
    Engine::GameObject* TipObect = nullptr;
    bool bound = false;
};

}  // namespace Mossvale
