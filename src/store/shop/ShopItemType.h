// What a shop cell's one button is (ShopItemType: how it is paid) and which
// page the cell belongs to (ShopItemIndex: what a tap does). The main,
// explore and activity shops share both.
#pragma once

namespace Mossvale {

enum class ShopItemType : int {
    Free = 0,     // "Free", or a store price on the diamond page
    Ads = 1,      // a rewarded advert, or the wait until the next one
    Time = 2,     // the time until it is free; cannot be taken
    Diamond = 3,  // a price in diamonds
    Gold = 4,     // a price in gold
};

enum class ShopItemIndex : int {
    Res = 0,
    Food = 1,
    Energy = 2,
    Gold = 3,
    Diamond = 4,
    ActivityRes = 5,
    ActivityEnergy = 6,
};

}  // namespace Mossvale
