// A tab button of the shop windows (main, explore and activity): its
// selected and unselected looks and its red dot. Selecting it plays the tab
// sound and reports the page view (tab index + 5).
#pragma once
#include "tov/ui/UITab.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class ShopTab : public TovFramework::UITab {
public:
    static constexpr int PageOffset = 5;

    void Selected(bool enable) override;
    void SetTip(bool enable);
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
