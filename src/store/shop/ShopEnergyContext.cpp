/*
 * Fills the three energy cells from the player's daily counters and makes room for a pack card.
 * Show redraws everything, while each cell's callback redraws just its own cell after changing a
 * counter. Open and Close bracket the event subscription that redraws the free cell. The free cell
 * also hangs an action on the shop's countdown, which LeaveCountDown takes off before each redraw
 * and at Close.
 */
#include "store/shop/ShopEnergyContext.h"

#include <algorithm>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "frame/kits/CountDown.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/UserInfo.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "services/AdsPosition.h"
#include "services/EventSDKController.h"
#include "store/FreeEnergyEventArgs.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/shop/ShopItem.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int OfferShown = 1;

}  // namespace

int ShopEnergyContext::PriceOf(int boughtToday) {
    const int last = static_cast<int>(EnergyPrice.size()) - 1;
    // The count is clamped to the table: 2 bought gives 300, 3 gives 400, and 8 or more stays at
    // 900.
    return EnergyPrice[static_cast<std::size_t>(std::clamp(boughtToday, 0, last))];
}

void ShopEnergyContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopEnergyContext::Bind() {
    if (bound) return;
    // Set before the lookups, so a later call does not add the gift cards to the list again.
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    timeEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/TimeEnergy");
    freeEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/FreeEnergy");
    adsEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/AdsEnergy");
    if (Engine::GameObject* area = root.Find("Rect")) rect = &Engine::RectTransform::Of(*area);
    if (Engine::GameObject* gifts = root.Find("Gifts")) {
        for (const auto& child : gifts->Children()) GiftObjs.push_back(child.get());
    }
}

void ShopEnergyContext::Open() {
    // The handle check keeps a second Open without a Close from subscribing twice.
    if (auto* events = TovFramework::Game::Event; events && !freeEnergySub) {
        freeEnergySub = events->Subscribe<FreeEnergyEventArgs>([this](const void*, FreeEnergyEventArgs&) { ShowFreeEnergy(); });
    }
}

void ShopEnergyContext::Close() {
    if (auto* events = TovFramework::Game::Event; events && freeEnergySub) {
        events->Unsubscribe(FreeEnergyEventArgs::EventId, freeEnergySub);
    }
    // Cleared even when the event pool is already gone, so a later Open can subscribe afresh.
    freeEnergySub = 0;
    LeaveCountDown();
}

void ShopEnergyContext::LeaveCountDown() {
    const ShopManager* shop = Mossvale::ShopManager;
    // The shop may have replaced or dropped its countdown, so the remembered pointer is used only
    // while the shop still answers the same one. The cell is the key under which the action was
    // added.
    if (followed && shop && shop->FreeCountDown() == followed) followed->RemoveDownAction(freeEnergyItem);
    followed = nullptr;
}

void ShopEnergyContext::Show() {
    UITabContext::Show();
    Bind();
    ShowTimeEnergy();
    ShowFreeEnergy();
    ShowAdsEnergy();
    // All cards are hidden first, so SetGift, which a derived page may override, only has to turn
    // on the one it wants.
    for (Engine::GameObject* gift : GiftObjs) {
        if (gift->ActiveSelf()) gift->SetActive(false);
    }
    SetGift();
}

void ShopEnergyContext::Hide() { UITabContext::Hide(); }

// The energy pack's card shows while the pack is not bought or a timed pack runs.
void ShopEnergyContext::SetGift() {
    const LuckyManager* lucky = Mossvale::LuckyManager;
    const int timed = lucky ? lucky->GiftId() : 0;
    // Without a LuckyManager the pack counts as on offer. A bought pack with GiftId 0 gives false,
    // and with GiftId 3 it gives true.
    PlaceCells(!lucky || !lucky->BoughtEnergyGift() || (timed >= 1 && timed <= 7));
}

void ShopEnergyContext::PlaceCells(bool withGift) {
    if (withGift && !GiftObjs.empty()) GiftObjs.front()->SetActive(true);
    if (!rect) return;
    // With a card the cell area shrinks to a height of 290 and moves up to y = 210; without one it
    // takes 750 at y = -15.
    rect->SetAnchoredPosition(withGift ? Engine::Vec2{0, 210} : Engine::Vec2{0, -15});
    rect->SetSizeDelta(withGift ? Engine::Vec2{620, 290} : Engine::Vec2{620, 750});
}

void ShopEnergyContext::ShowTimeEnergy() {
    if (!timeEnergyItem) return;
    // The callback raises the day's count before it redraws, so the cell shows the next price: the
    // third purchase moves it from 300 to 400.
    timeEnergyItem->InitEnergy(ShopItemType::Gold, GoldEnergy, PriceOf(UserInfo::CurUser().DayBuyEnergy), [this] {
        UserInfo::CurUser().DayBuyEnergy += 1;
        UserInfo::SaveUser();
        ShowTimeEnergy();
        if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::BuyEnergy), 1);
        if (auto* sdk = TovFramework::Game::SDK) sdk->Event("Click_BuyEnergy");
    });
}

// While the next free energy waits the cell counts it down each second;
// then it is free, or greyed once the day's three are taken.
void ShopEnergyContext::ShowFreeEnergy() {
    // The event subscription can call this before the page was ever shown, so the cells are looked
    // up here too.
    Bind();
    if (!freeEnergyItem) return;
    // Takes off the previous action first, so repeated redraws do not pile up actions on the
    // countdown.
    LeaveCountDown();
    const auto take = [this] {
        if (ShopManager* shop = Mossvale::ShopManager) shop->GetFreeEnergy();
        ShowFreeEnergy();
    };
    ShopItem* cell = freeEnergyItem;
    if (CountDown* count = Mossvale::ShopManager ? Mossvale::ShopManager->FreeCountDown() : nullptr) {
        cell->InitEnergy(ShopItemType::Time, FreeEnergy, count->LeftTime(), take);
        // Captures the cell, not the page, and uses it as the key that LeaveCountDown removes by.
        count->AddDownAction(cell, [cell](std::int32_t left) { cell->ChangeTime(left); });
        followed = count;
        return;
    }
    // With two taken the cell gets 1 and can be used; with three it gets -1.
    cell->InitEnergy(ShopItemType::Free, FreeEnergy, UserInfo::CurUser().FreeEnergyNum < FreeTimes ? 1 : -1, take);
}

void ShopEnergyContext::ShowAdsEnergy() {
    if (!adsEnergyItem) return;
    // Two adverts watched today still leave an offer, three do not, and the cell then gets -1.
    const bool offered = UserInfo::CurUser().DayAdsEnergy < AdsTimes;
    adsEnergyItem->InitEnergy(ShopItemType::Ads, AdsEnergy, offered ? 0 : -1, [this] {
        UserInfo::CurUser().DayAdsEnergy += 1;
        UserInfo::SaveUser();
        ShowAdsEnergy();
    });
    // Runs at each redraw, so the offer is reported again after a watched advert until the day's
    // limit is reached.
    if (offered) {
        if (auto* analytics = Mossvale::EventSDKController) {
            analytics->AdsVideo(static_cast<int>(AdsPosition::AddEnergy), OfferShown);
        }
    }
}

}  // namespace Mossvale
