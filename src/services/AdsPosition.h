// Where a rewarded advert is offered: passed with every show and reported
// with each of the advert's analytics steps. There is no 0.
#pragma once

namespace Mossvale {

enum class AdsPosition : int {
    AddEnergy = 1,      // the shop's advert energy
    AddWork = 2,        // the extra worker
    DropBox = 3,        // pickup rewards
    LuckyReward = 4,    // the lucky draw
    SpeedUp = 5,        // speed-ups of orders, places and pieces
    AddFood = 6,        // missing foods
    DiamondBubble = 7,  // the reward bubble
};

}  // namespace Mossvale
