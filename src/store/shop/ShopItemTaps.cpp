// What a tap on a shop cell does, by the cell's page.
#include <string>

#include "activity/ActivityManager.h"
#include "explore/ExploreManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/player/SaveBatch.h"
#include "frame/startup/ProcedureActivity.h"
#include "frame/startup/ProcedureExplore.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "services/EventSDKController.h"
#include "services/IAPController.h"
#include "store/GoldEffectArgs.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "store/shop/ShopDiamondGrant.h"
#include "store/shop/ShopItem.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/AdsComponent.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The gold and diamond tabs have different indexes in the main, explore and activity shops, so
// each set may be used only with its own shop.
constexpr int GoldTab = 3, DiamondTab = 4;
constexpr int ExploreGoldTab = 1, ExploreDiamondTab = 2;
constexpr int ActivityGoldTab = 2, ActivityDiamondTab = 3;
// Analytics positions of what the cells spend and gain.
constexpr int WoodenChest = 20001, GoldenChest = 20003, MagicChest = 20004;
constexpr int EnergyGoldSpend = 7, ActivityEnergyGoldSpend = 8;
constexpr int GoldBoughtGain = 9, GoldBoughtSpend = 4, ActivityGoldBoughtSpend = 12, ActivityItemSpend = 13;

// Tells whether the running procedure is a P or derived from it. No procedure manager, or no
// current procedure, counts as no.
template <class P>
bool In() {
    const auto* procedures = TovFramework::Game::Procedure;
    return procedures && dynamic_cast<const P*>(procedures->CurrentProcedure()) != nullptr;
}

// Falls back to one shared default object when no controller is set, so callers can report without
// a null check.
IEventSDKController& Analytics() {
    static IEventSDKController none;
    return Mossvale::EventSDKController ? *Mossvale::EventSDKController : none;
}

void PlatformEvent(const std::string& id, int label) {
    if (auto* sdk = TovFramework::Game::SDK) sdk->EventLabel(id, std::to_string(label));
}

void Sound(int id) { ISoundExtension().PlayUISound(id); }

IExploreShopManager* ExploreShop() { return Mossvale::Explore ? &Mossvale::Explore->Shop() : nullptr; }
IActivityShopManager* ActivityShop() { return Mossvale::ActivityManager ? &Mossvale::ActivityManager->Shop() : nullptr; }

}  // namespace

// What a tap spends, grants and counts reaches the file in one write, so a
// kill never leaves a purchase paid without its item, or a free take given
// without its next wait.
void ShopItem::BtnClick() {
    // The batch must be a named local: it lives until the handler below has returned. Advert and
    // store answers that arrive later are outside it.
    SaveBatch together;
    // The page picks the handler here, and the handler then looks at the kind of button.
    switch (tabIndex) {
        case ShopItemIndex::Res: ResClick(); break;
        case ShopItemIndex::Food: FoodClick(); break;
        case ShopItemIndex::Energy: EnergyClick(); break;
        case ShopItemIndex::Gold: GoldClick(); break;
        case ShopItemIndex::Diamond: DiamondClick(); break;
        case ShopItemIndex::ActivityRes: ActivityResClick(); break;
        case ShopItemIndex::ActivityEnergy: ActivityEnergyClick(); break;
    }
}

void ShopItem::RunCallback() {
    // The callback may refill this cell: it runs from a copy.
    if (Action callback = BuyCallback) callback();
}

void ShopItem::ToBundle() {
    if (ShopManager* shop = Mossvale::ShopManager) shop->MoveToBox(itemId, Picture(), PicturePosition(), ShopBoxType::Shop);
}

// ---- Resources and food ----

void ShopItem::ResClick() {
    // A cell that shows a wait or an advert falls to the default, so a tap on it does nothing.
    switch (curType) {
        case ShopItemType::Free:
            Sound(SoundID::UI_GetReward);
            ToBundle();
            // Runs last, because the callback may refill the cell while ToBundle still needs the
            // current id and picture.
            RunCallback();
            break;
        case ShopItemType::Diamond: BuyWithDiamond(); break;
        case ShopItemType::Gold: BuyWithGold(); break;
        default: break;
    }
}

void ShopItem::FoodClick() {
    if (curType == ShopItemType::Diamond) BuyWithDiamond();
    if (curType == ShopItemType::Gold) BuyWithGold();
}

// Returns true once the gold is taken and the item is sent to the bundle. With too little gold it
// opens the tab that sells it and changes nothing in the wallet.
bool ShopItem::BuyWithGold() {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet) return false;
    // One copy of the price is checked, charged and reported, so the three always agree.
    const int price = itemPrice;
    if (!wallet->GoldEnough(price, false)) {
        ShopCells::SwitchMainShop(GoldTab);
        return false;
    }
    Sound(SoundID::UI_Gold);
    wallet->AddGold(-price, true);
    // The two chests have fixed positions and other items use the cell's event id. Food 1601 is
    // filled with event 6 and reports 6; an event id of 0 sends no gold report.
    const int position = itemId == WoodenChest ? 1 : itemId == GoldenChest ? 2 : eventId;
    if (position > 0) Analytics().GoldConsume(position, price);
    PlatformEvent("Buy_Item", itemId);
    ToBundle();
    return true;
}

// Same steps as BuyWithGold, with diamonds and the diamond tab.
bool ShopItem::BuyWithDiamond() {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet) return false;
    const int price = itemPrice;
    if (!wallet->DiamondEnough(price, false)) {
        ShopCells::SwitchMainShop(DiamondTab);
        return false;
    }
    Sound(SoundID::UI_Diamond);
    wallet->AddDiamond(-price, true);
    // The magic chest reports position 1. A food page item such as 1203 reports its event id, 3.
    const int position = itemId == MagicChest ? 1 : eventId;
    if (position > 0) Analytics().DiamondConsume(position, price);
    PlatformEvent("Buy_Item", itemId);
    ToBundle();
    return true;
}

// ---- Energy ----

void ShopItem::EnergyClick() {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet) return;
    switch (curType) {
        case ShopItemType::Free:
            // A grey button still receives taps, so the state is checked here: 1 can be taken,
            // while -1 is used up.
            if (itemPrice != 1) return;
            Sound(SoundID::UI_GetReward);
            GrantEnergy();
            break;
        case ShopItemType::Ads: {
            // Both -1 (used up) and a positive wait in seconds are refused; 0 alone is ready.
            if (itemPrice != 0) return;
            if (ShopCells::FreeAds()) {
                // No advert is shown with the pass, yet the take still counts towards the task of
                // watching adverts.
                if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::WatchAds), 1);
                GrantEnergy();
                return;
            }
            // The advert may answer after the shop has closed: the energy
            // it earned is granted all the same.
            const int num = itemNum;
            // The callback keeps a weak reference and its own copy of the amount, because the cell
            // may be gone when the advert is answered.
            AdsExtension::ShowAds(
                TovFramework::Game::Ads, AdsId::Of(AdsPosition::AddEnergy), TovFramework::AdsType::RewardAds,
                [self = Engine::WeakRef<ShopItem>(this), num](bool earned) {
                    if (!earned) return;
                    // The batch in BtnClick ends when that call returns, so a later answer needs
                    // one of its own to keep the grant and the callback's changes together.
                    SaveBatch together;
                    if (ShopItem* cell = self.Get(); cell && !cell->GetGameObject().IsDestroyed()) {
                        cell->GrantEnergy();
                    } else if (GameManager* wallet = Mossvale::GameManager) {
                        // With no cell left there is no picture to fly from, so the copied amount
                        // is credited directly and the icons start at the screen centre.
                        wallet->ChangeEnergy(num, false);
                        ShopCells::Flight(EffectType::Energy, num, ShopCells::ScreenCentre());
                    }
                },
                AdsPosition::AddEnergy);
            break;
        }
        case ShopItemType::Gold: {
            const int price = itemPrice;
            if (!wallet->GoldEnough(price, false)) {
                // Energy cells also serve the explore shop, so its own gold tab is opened while
                // exploring; in other cases the main shop is switched.
                if (IExploreShopManager* explore = ExploreShop(); explore && In<ProcedureExplore>()) {
                    explore->ChangeShopIndex(ExploreGoldTab);
                } else {
                    ShopCells::SwitchMainShop(GoldTab);
                }
                return;
            }
            Sound(SoundID::UI_Gold);
            wallet->AddGold(-price, true);
            Analytics().GoldConsume(EnergyGoldSpend, price);
            GrantEnergy();
            break;
        }
        default: break;
    }
}

void ShopItem::GrantEnergy() {
    // The amount is credited and shown before the callback runs, as a refill by the callback may
    // change itemNum.
    if (GameManager* wallet = Mossvale::GameManager) wallet->ChangeEnergy(itemNum, false);
    ShopCells::Flight(EffectType::Energy, itemNum, PicturePosition());
    RunCallback();
}

// ---- Gold for diamonds ----

void ShopItem::GoldClick() {
    GameManager* wallet = Mossvale::GameManager;
    // Gold is sold for diamonds alone, the kind that InitGold sets; another kind is ignored.
    if (!wallet || curType != ShopItemType::Diamond) return;
    const int price = itemPrice;
    // Read once and used twice: to choose the shop whose diamond tab opens, and to choose the
    // spending position reported below.
    const bool activity = In<ProcedureActivity>();
    if (!wallet->DiamondEnough(price, false)) {
        // This page appears in all three shops, so the activity shop is tried first, then the
        // explore shop, and the main shop is the fallback.
        if (IActivityShopManager* shop = ActivityShop(); shop && activity) {
            shop->ChangeShopIndex(ActivityDiamondTab);
        } else if (IExploreShopManager* explore = ExploreShop(); explore && In<ProcedureExplore>()) {
            explore->ChangeShopIndex(ExploreDiamondTab);
        } else {
            ShopCells::SwitchMainShop(DiamondTab);
        }
        return;
    }
    // For the first cell of the gold page this takes 49 diamonds and gives 300 gold. The diamond
    // spend is reported at position 12 during an activity and 4 elsewhere.
    wallet->AddDiamond(-price, true);
    wallet->AddGold(itemNum, false);
    PlatformEvent("Buy_Gold", itemNum);
    Analytics().GoldGet(GoldBoughtGain, itemNum);
    Analytics().DiamondConsume(activity ? ActivityGoldBoughtSpend : GoldBoughtSpend, price);
    ShopCells::Flight(EffectType::Gold, itemNum, PicturePosition());
}

// ---- Diamonds from the store ----

// The purchase may be answered after the shop has closed: the callback holds
// no cell, only a weak look at it for where the diamonds fly from.
void ShopItem::DiamondClick() {
    // Here itemId is the product index stored by InitDiamond. The range check must precede the
    // ProductIds lookup, which does no checking itself.
    if (curType != ShopItemType::Free || itemId < 0 || itemId >= ShopDiamondGrant::Products) return;
    // Reported on the tap, before the store answers, so it counts attempts and not completed
    // purchases.
    PlatformEvent("Buy_Diamond", itemNum);
    auto* sdk = TovFramework::Game::SDK;
    if (!sdk) return;
    sdk->BuyProduct(std::string(IAPController::ProductIds[static_cast<std::size_t>(itemId)]),
                    [self = Engine::WeakRef<ShopItem>(this)](const std::string& productId, bool success) {
                        // A failed or cancelled purchase ends here with nothing granted.
                        if (!success) return;
                        const ShopItem* cell = self.Get();
                        // The cell must exist, not be destroyed and be active along with its
                        // parents; otherwise the diamonds fly from the screen centre.
                        const bool shown = cell && !cell->GetGameObject().IsDestroyed() &&
                                           cell->GetGameObject().ActiveInHierarchy();
                        // The product id in the answer decides the grant, so it does not matter if
                        // the cell has been refilled meanwhile.
                        ShopDiamondGrant::Grant(productId, shown ? cell->PicturePosition() : ShopCells::ScreenCentre());
                    });
}

// ---- Activity shop ----

void ShopItem::ActivityResClick() {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet || curType != ShopItemType::Diamond) return;
    const int price = itemPrice;
    if (!wallet->DiamondEnough(price, false)) {
        // With too few diamonds nothing is spent; the activity shop, if there is one, moves to its
        // diamond tab.
        if (IActivityShopManager* shop = ActivityShop()) shop->ChangeShopIndex(ActivityDiamondTab);
        return;
    }
    Sound(SoundID::UI_Diamond);
    wallet->AddDiamond(-price, true);
    Analytics().DiamondConsume(ActivityItemSpend, price);
    // The item goes to the activity shop's box and not through ToBundle, which uses the main shop
    // manager.
    if (IActivityShopManager* shop = ActivityShop()) shop->MoveToBox(itemId, Picture(), PicturePosition(), ShopBoxType::Shop);
}

void ShopItem::ActivityEnergyClick() {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet) return;
    // Gold cells pay first and free cells go straight to the grant. InitActivityEnergy makes a
    // cell free when its price is 0, so no price is checked for it here.
    if (curType == ShopItemType::Gold) {
        const int price = itemPrice;
        if (!wallet->GoldEnough(price, false)) {
            if (IActivityShopManager* shop = ActivityShop()) shop->ChangeShopIndex(ActivityGoldTab);
            return;
        }
        Sound(SoundID::UI_Gold);
        wallet->AddGold(-price, true);
        Analytics().GoldConsume(ActivityEnergyGoldSpend, price);
    } else if (curType == ShopItemType::Free) {
        Sound(SoundID::UI_GetReward);
    } else {
        // Any other kind leaves before the grant, so neither the energy nor the callback is
        // reached.
        return;
    }
    if (IActivityManager* activity = Mossvale::ActivityManager) {
        activity->AddReward(static_cast<int>(RewardType::Energy), itemNum, PicturePosition(), false);
    }
    // Comes after the reward has read the amount and picture position, since the page's callback
    // may refill the cell.
    RunCallback();
}

}  // namespace Mossvale
