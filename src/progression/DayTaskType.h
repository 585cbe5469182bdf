// The daily tasks, by their index in the task record and the task table.
#pragma once

namespace Mossvale {

enum class DayTaskType : int {
    OpenGame = 0,
    MakeAnyMerge = 1,
    MakeFiveMerge = 2,
    UseMagic = 3,
    CollectFood = 4,
    CompleteOrder = 5,
    OpenChest = 6,
    CollectGold = 7,
    SpendGold = 8,
    BuyEnergy = 9,
    WatchAds = 10,
    SpendDiamond = 11,
};

}  // namespace Mossvale
