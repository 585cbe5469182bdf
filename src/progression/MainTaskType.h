// The kinds of main task a piece, the wallet or an order can advance.
#pragma once

namespace Mossvale {

enum class MainTaskType : int {
    Undefined = 0,
    Build = 1,
    Key = 2,
    MergePlant = 3,
    Feed = 4,
    AttackWitch = 5,
    CutRes = 6,
    OpenBox = 7,
    SuperMerge = 8,
    GetFood = 9,
    GetGold = 10,
};

}  // namespace Mossvale
