// The kinds of explore boxes, as the "ExploreBox" table's Type names them.
#pragma once

namespace Mossvale {

enum class LevelBoxType : int {
    Magic = 1,
    Attack = 2,
    Money = 3,
    Remove = 4,
    Normal = 5,
    Cat = 6,
};

}  // namespace Mossvale
