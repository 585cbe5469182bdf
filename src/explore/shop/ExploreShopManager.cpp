/*
 * Decides when the gift pack is offered and records its purchase. ShowGift reads the level and the
 * map record; ShowEnergyForm adds the limits on areas and offers, and its result lets a caller
 * fall back to something else. BuyGift writes the record that ShowGift reads, which ends the
 * offers on that map.
 */
#include "explore/shop/ExploreShopManager.h"

#include "explore/ExploreManager.h"
#include "explore/MapData.h"
#include "frame/kits/UIFormId.h"
#include "store/GiftChangeEventArgs.h"
#include "store/IShopForm.h"
#include "tov/core/Game.h"

namespace Mossvale {

const GiftBagInfo& ExploreShopManager::GiftInfo() {
    static const GiftBagInfo gift{.ID = 1,
                                  .HaveHour = 48,
                                  .Reward1 = {3, 1288},
                                  .Reward2 = {2, 888},
                                  .OffPrice = 50,
                                  .ShowLevel = 4,
                                  .ProductId = "quill_explore_gift",
                                  .Price = 9.99f,
                                  .Name = "Adventure Gift",
                                  .Des = ""};
    return gift;
}

bool ExploreShopManager::ShowGift() const { return owner.CurLevelInfo().ShowGift && owner.CurMapData().GiftId == 0; }

bool ExploreShopManager::ShowEnergyForm() {
    if (showEnergyTime >= MaxOffers || owner.CurMapData().UnlockArea < OfferArea || !ShowGift()) return false;
    owner.UI().OpenUIForm(static_cast<int>(UIFormId::EventGiftForm), Gift());
    // Counted after the window is opened, so a refused call uses up no offer. The count lives in
    // memory and is not part of the map data.
    ++showEnergyTime;
    return true;
}

void ExploreShopManager::BuyGift(int id) {
    // A non-zero id marks the pack as bought. It is written before the save and the event, so both
    // find the new state.
    owner.CurMapData().GiftId = id;
    owner.SaveMapData(false);
    if (auto* events = TovFramework::Game::Event) events->Fire(this, GiftChangeEventArgs::Create(*events, true));
}

void ExploreShopManager::ChangeShopIndex(int index) {
    if (shopForm) shopForm->ChangeIndex(index);
}

}  // namespace Mossvale
