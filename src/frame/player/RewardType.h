// The kinds of reward the wallet pays. In a reward pair of the balance
// tables a kind above 10 is a board item id instead.
#pragma once

namespace Mossvale {

enum class RewardType : int {
    Undefined = 0,
    Gold = 1,
    Diamond = 2,
    Energy = 3,
    Exp = 4,
    Suger = 5,
    SugerTwo = 6,
};

}  // namespace Mossvale
