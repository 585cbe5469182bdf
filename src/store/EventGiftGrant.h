// What the explore gift pack grants when it is bought: the purchase kept in
// the explore map's record, each of its two rewards (a currency or energy
// through the wallet, a board piece into the island's reward bundle) and the
// purchase report. The gift window runs it from its purchase callback with a
// flight from each reward picture; a purchase paid in an earlier run runs it
// from the product-grant table at the first entry to the island, without
// flights, and records it on the event slot's map, as it does for an
// answer that comes after the player has left the map.
#pragma once
#include "services/PurchaseGrants.h"
#include "store/GiftBagInfo.h"
#include "store/PackRewardGrant.h"

namespace Mossvale {

class EventGiftGrant {
public:
    // The sources of the gold and of any other gain, in the gain reports.
    static constexpr int GoldSource = 13;
    static constexpr int OtherSource = 12;
    // The pack's purchase report is its ID plus this.
    static constexpr int PurchaseReport = 10;

    // Grants the pack: the purchase recorded, both rewards, the report. All
    // of it reaches the settings file in one write.
    static void Grant(const GiftBagInfo& info, GrantWay way, const PackRewardGrant::From& from);
    // The pack's grant in the table, for a purchase of an earlier run.
    static void Register(PurchaseGrants& grants, const GiftBagInfo& info);

    // The list price in whole cents, as the purchase report gives it.
    static double ReportedPrice(const GiftBagInfo& info);

private:
    static void RecordPurchase(const GiftBagInfo& info);
};

}  // namespace Mossvale
