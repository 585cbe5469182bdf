/*
 * Runs the shop window: OnInit finds its widgets and wires the buttons, OnOpen picks the tab,
 * registers the form with the shop manager and listens for tip events, and OnClose undoes that in
 * turn. Tab changes go through the tab manager, whether from the opening index or from
 * ChangeIndex. Red-dot state is read from the shop on opening and afterwards kept up by events
 * through HideTip.
 */
#include "store/shop/ShopForm.h"

#include <cstdint>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "progression/tasks/TaskForms.h"
#include "store/ShopManager.h"
#include "store/ShopTipEventArgs.h"
#include "store/shop/ShopTab.h"
#include "tov/core/Game.h"
#include "tov/ui/UITabManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int ResTab = 0, EnergyTab = 2;

}  // namespace

void ShopForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    tabManager = WuiParts::Get<TovFramework::UITabManager>(root, "Panel/Bg");
    if (Engine::GameObject* row = root.Find("Panel/Bg/Tabs")) row->GetComponentsInChildren(tabs, true);
    TileText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/TitleText");
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    InfoPanel = root.Find("Panel/Bg/InfoPanel");
    InfoBtnObj = root.Find("Panel/Bg/InfoBtn");
    InfoText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/InfoPanel/InfoText");
    // A missing part is logged and the form goes on, so later code must keep checking the tab
    // manager for null and the tab list for its real size.
    if (!tabManager || tabs.size() != TabNum) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its tab group or some of its five tabs.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    WuiParts::OnClick(root, "Panel/Bg/InfoBtn", [this] { InfoBtnClick(); });
    WuiParts::OnClick(root, "Panel/Bg/InfoPanel/CloseBtn", [this] { InfoCloceClick(); });
    TaskForms::ShowHead(HeadImage);
}

void ShopForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    int index = ResTab;
    // The cast matches a std::int32_t exactly. Another integer type or an enum gives null, and the
    // form then logs the error and shows the first tab.
    if (const auto* tab = std::any_cast<std::int32_t>(&userData)) {
        index = *tab;
    } else {
        Engine::Log::Error("Form '" + UIFormAssetName() + "' opened without its tab index; it shows the first tab.");
    }
    if (tabManager) {
        tabManager->Open();
        tabManager->Show(index);
    }
    ShopManager* shop = Mossvale::ShopManager;
    if (shop) shop->SetForm(this);
    // A nonzero tipSub means the handler is already registered, so opening again without a close
    // does not add a second one.
    if (auto* events = TovFramework::Game::Event; events && !tipSub) {
        tipSub = events->Subscribe<ShopTipEventArgs>([this](const void*, ShopTipEventArgs& e) { HideTip(e.Index, e.Show); });
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int tab = static_cast<int>(i);
        // Just the resources and energy tabs can start with a dot, and without a shop manager
        // every dot is cleared.
        const bool dot = shop && ((tab == ResTab && shop->HasFreeBox()) || (tab == EnergyTab && shop->HasFreeEnergy()));
        tabs[i]->SetTip(dot);
    }
    if (InfoPanel) InfoPanel->SetActive(false);
    if (InfoBtnObj) InfoBtnObj->SetActive(false);
}

void ShopForm::OnClose(bool isShutdown, const std::any& userData) {
    // The handler captures this form, so it must be removed before the id is reset; zero then lets
    // the next OnOpen subscribe again.
    if (auto* events = TovFramework::Game::Event; events && tipSub) events->Unsubscribe(ShopTipEventArgs::EventId, tipSub);
    tipSub = 0;
    if (ShopManager* shop = Mossvale::ShopManager) shop->CloseForm();
    if (tabManager) tabManager->Close();
    UGuiForm::OnClose(isShutdown, userData);
}

// Sets the dot on or off as `show` says. An index outside the tabs found is ignored.
void ShopForm::HideTip(int index, bool show) {
    if (index >= 0 && index < static_cast<int>(tabs.size())) tabs[static_cast<std::size_t>(index)]->SetTip(show);
}

void ShopForm::ChangeIndex(int index) {
    if (tabManager) tabManager->Show(index);
}

void ShopForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

void ShopForm::InfoBtnClick() {
    if (InfoPanel) InfoPanel->SetActive(true);
}

void ShopForm::InfoCloceClick() {
    if (InfoPanel) InfoPanel->SetActive(false);
}

}  // namespace Mossvale
