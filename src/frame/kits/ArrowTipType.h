// What a pointing arrow of the guidance points at: a main-screen button
// (Shop, Order, Energy) or a kind of piece on the board.
#pragma once

namespace Mossvale {

enum class ArrowTipType : int {
    Shop = 0,
    Build = 1,
    Key = 2,
    Plant = 3,
    Animal = 4,
    Attack = 5,
    Merge = 6,
    Res = 7,
    Food = 8,
    Order = 9,
    Treasure = 10,
    Gold = 11,
    Energy = 12,
};

}  // namespace Mossvale
