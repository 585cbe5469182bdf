// How a box or obstacle enters an explore map: on its tile, gliding from a
// source point to its tile, or as the result of a merge.
#pragma once

namespace Mossvale {

enum class BoxShowType : int {
    Normal = 0,
    Move = 1,
    Around = 2,
    New = 3,
};

}  // namespace Mossvale
