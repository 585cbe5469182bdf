// The explore shop window (form 154): energy, gold and diamonds on the main
// shop's pages and cells, opened on the page its user data names. While it
// is open the explore shop knows it, so a cell short of gold or diamonds
// switches it to the page that sells them. Tab 0's dot follows the main
// shop's free energy.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"
#include "store/IShopForm.h"
#include "tov/core/EventPool.h"

namespace Engine {
class Image;
}
namespace TovFramework {
class UITabManager;
}

namespace Mossvale {

class ShopTab;

class ExploreShopForm : public UGuiForm, public IShopForm {
public:
    static constexpr int EnergyTab = 0, GoldTab = 1, DiamondTab = 2;
    static constexpr int TabNum = 3;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ClickBgClose() const override { return true; }

    // The main shop's dot events: only its energy tab's (index 2) reaches tab 0.
    void HideTip(int index, bool show);
    void ChangeIndex(int index) override;
    void CloseBtnClick();

    TovFramework::UITabManager* TabManager() const { return tabManager; }
    const std::vector<ShopTab*>& Tabs() const { return tabs; }

private:
    TovFramework::UITabManager* tabManager = nullptr;
    std::vector<ShopTab*> tabs;
    Engine::Image* HeadImage = nullptr;
    TovFramework::EventSubscription tipSub = 0;
};

}  // namespace Mossvale
