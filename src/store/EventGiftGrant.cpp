#include "store/EventGiftGrant.h"

#include <cmath>

#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/MapData.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/startup/Mossvale.h"
#include "frame/startup/ProcedureExplore.h"
#include "services/EventSDKController.h"
#include "store/PackRewardGrant.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"

namespace Mossvale {

double EventGiftGrant::ReportedPrice(const GiftBagInfo& info) {
    return std::round(static_cast<double>(info.Price) * 100.0) / 100.0;
}

void EventGiftGrant::Grant(const GiftBagInfo& info, GrantWay way, const PackRewardGrant::From& from) {
    SaveBatch together;
    RecordPurchase(info);
    const PackRewardGrant rewards{Mossvale::GameManager, Mossvale::ShopManager, GoldSource, OtherSource, " of the gift pack"};
    rewards.Grant(info.Reward1, way, from.position1, from.sprite1);
    rewards.Grant(info.Reward2, way, from.position2, from.sprite2);
    if (auto* analytics = Mossvale::EventSDKController) analytics->Purchase(info.ID + PurchaseReport, ReportedPrice(info));
}

// Bought on a map that sells the pack: on that map. Otherwise (an answer
// that came after the player left the map, perhaps for another one, or a
// purchase paid in an earlier run): on the event slot's map when its level
// sells the pack and it is not bought there yet, since only event levels sell it.
void EventGiftGrant::RecordPurchase(const GiftBagInfo& info) {
    const auto* procedures = TovFramework::Game::Procedure;
    ExploreManager* explore = Mossvale::Explore;
    if (explore && procedures && dynamic_cast<const ProcedureExplore*>(procedures->CurrentProcedure()) &&
        explore->Shop().ShowGift()) {
        explore->Shop().BuyGift(info.ID);
        return;
    }
    IExploreHelper& slot = IExploreHelper::ForLevel(ExploreMapHelper::FirstEventLevel);
    MapData& record = slot.GetData();
    const ExploreLevelInfo* level = ExploreMapHelper::FindLevel(record.Id);
    if (!level || !level->ShowGift || record.GiftId != 0) {
        Engine::Log::Info("Gift pack " + std::to_string(info.ID) +
                          " bought away from a map that sells it; no map records it, its rewards are granted all the same.");
        return;
    }
    record.GiftId = info.ID;
    slot.SaveData(false);
}

void EventGiftGrant::Register(PurchaseGrants& grants, const GiftBagInfo& info) {
    grants.Register(info.ProductId, [info](GrantWay way) {
        const Engine::Vec3 centre = ShopCells::ScreenCentre();
        Grant(info, way, PackRewardGrant::From{centre, centre, {}, {}});
    });
}

}  // namespace Mossvale
