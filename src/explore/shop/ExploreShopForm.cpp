/*
 * Opens the shop window on one of three tabs and ties it to the rest of the game while it is open.
 * OnInit finds the parts; OnOpen picks the page, registers the form with the explore shop manager
 * and subscribes to dot events; OnClose undoes those ties. In between, the manager switches pages
 * through ChangeIndex, and events reach the energy tab through HideTip.
 */
#include "explore/shop/ExploreShopForm.h"

#include <cstdint>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "explore/ExploreManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/startup/Mossvale.h"
#include "progression/tasks/TaskForms.h"
#include "store/ShopManager.h"
#include "store/ShopTipEventArgs.h"
#include "store/shop/ShopTab.h"
#include "tov/core/Game.h"
#include "tov/ui/UITabManager.h"

namespace Mossvale {

namespace {

// The main shop's energy tab, whose dot the explore shop's tab 0 shows.
constexpr int MainEnergyTab = 2;

IExploreShopManager* ExploreShop() { return Mossvale::Explore ? &Mossvale::Explore->Shop() : nullptr; }

}  // namespace

void ExploreShopForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    tabManager = WuiParts::Get<TovFramework::UITabManager>(root, "Panel/Bg");
    if (Engine::GameObject* row = root.Find("Panel/Bg/Tabs")) row->GetComponentsInChildren(tabs, true);
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (!tabManager || tabs.size() != TabNum) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its tab group or some of its three tabs.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    TaskForms::ShowHead(HeadImage);
}

void ExploreShopForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    int index = EnergyTab;
    // The pointer form of any_cast gives null when the user data is empty or holds another type,
    // so a wrong argument leads to the energy page instead of an exception.
    const auto* page = std::any_cast<std::int32_t>(&userData);
    if (page && *page >= 0 && *page < TabNum) {
        index = *page;
    } else {
        Engine::Log::Error("Form '" + UIFormAssetName() + "' opened without a page of its three; it shows energy.");
    }
    if (tabManager) {
        tabManager->Open();
        tabManager->Show(index);
    }
    if (IExploreShopManager* shop = ExploreShop()) shop->SetForm(this);
    // The tipSub test keeps a repeated open from subscribing twice and losing the first handle,
    // which OnClose needs.
    if (auto* events = TovFramework::Game::Event; events && !tipSub) {
        tipSub = events->Subscribe<ShopTipEventArgs>([this](const void*, ShopTipEventArgs& e) { HideTip(e.Index, e.Show); });
    }
    const ShopManager* main = Mossvale::ShopManager;
    // Events report changes, so the starting state of the dot is read here. The gold and diamond
    // tabs start without one.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetTip(i == EnergyTab && main && main->HasFreeEnergy());
}

void ExploreShopForm::OnClose(bool isShutdown, const std::any& userData) {
    // The manager keeps a plain pointer to this form; once it is cleared, ChangeShopIndex does
    // nothing.
    if (IExploreShopManager* shop = ExploreShop()) shop->CloseForm();
    // The handler captures this form, so it must not stay subscribed after the form is gone.
    if (auto* events = TovFramework::Game::Event; events && tipSub) events->Unsubscribe(ShopTipEventArgs::EventId, tipSub);
    tipSub = 0;
    if (tabManager) tabManager->Close();
    UGuiForm::OnClose(isShutdown, userData);
}

void ExploreShopForm::HideTip(int index, bool show) {
    if (index == MainEnergyTab && !tabs.empty()) tabs[EnergyTab]->SetTip(show);
}

void ExploreShopForm::ChangeIndex(int index) {
    if (tabManager) tabManager->Show(index);
}

void ExploreShopForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
