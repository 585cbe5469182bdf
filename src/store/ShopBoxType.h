// Where the panel of a reward bundle starts its flight: from the shop, from
// the daily tasks, or from an offer's reward (adverts and explore claims).
#pragma once

namespace Mossvale {

enum class ShopBoxType : int {
    Shop = 0,
    Daily = 1,
    DropAds = 2,
};

}  // namespace Mossvale
