// The shop window of the main island (form 110): five tabs (resources,
// food, energy, gold, diamonds) over their pages of offer cells, opened on
// the tab its user data names. While it is open the shop knows it, so a
// cell that cannot be paid switches it to the tab that sells the missing
// currency. A tap beside the panel or the close button closes it; the
// pending reward bundle then goes to the island.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"
#include "store/IShopForm.h"
#include "tov/core/EventPool.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace TovFramework {
class UITabManager;
}

namespace Mossvale {

class ShopTab;

class ShopForm : public UGuiForm, public IShopForm {
public:
    static constexpr int TabNum = 5;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ClickBgClose() const override { return true; }

    void HideTip(int index, bool show);
    void ChangeIndex(int index) override;
    void CloseBtnClick();
    void InfoBtnClick();
    void InfoCloceClick();

    TovFramework::UITabManager* TabManager() const { return tabManager; }
    const std::vector<ShopTab*>& Tabs() const { return tabs; }

private:
    Engine::Text* TileText = nullptr;
    TovFramework::UITabManager* tabManager = nullptr;
    std::vector<ShopTab*> tabs;
    Engine::Image* HeadImage = nullptr;
    Engine::GameObject* InfoPanel = nullptr;
    Engine::GameObject* InfoBtnObj = nullptr;
    Engine::Text* InfoText = nullptr;
    TovFramework::EventSubscription tipSub = 0;
};

}  // namespace Mossvale
