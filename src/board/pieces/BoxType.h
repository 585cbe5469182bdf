// The kind of a piece: the `Type` column of its Box row. The kind, not the
// digits of the box id, decides which data and entity class a piece gets.
#pragma once
#include <cstdint>

namespace Mossvale {

enum class BoxType : std::int32_t {
    Undefined = 0,
    Animal = 1,
    Plant = 2,
    Building = 3,
    Resource = 4,
    Key = 5,
    Food = 6,
    Palace = 7,
    TreasureBox = 8,
    Money = 9,
    Attack = 10,
    ActivityRes = 11,
    ActivityObj = 12,
    ActivityTarget = 13,
    ActivityTreasure = 14,
    ActivityEnergy = 15,
    ActivityAnimal = 16,
    Suger = 17,
    Tree = 18,
    Explore = 19,
};

}  // namespace Mossvale
