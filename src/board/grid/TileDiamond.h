// The diamond tile every board is made of: its size, the steps between
// neighbouring cells, and the test that tells whether a point lies inside a
// tile, shared by the island's and the explore map's position lookups.
#pragma once
#include <cmath>

namespace Mossvale {

struct TileDiamond {
    static constexpr float TileW = 1.9f;
    static constexpr float TileH = 1.1f;
    static constexpr float HalfTW = 0.95f;
    static constexpr float HalfTH = 0.55f;
    // Half width times half height: the right side of the inside test.
    static constexpr float HalfWH = HalfTW * HalfTH;

    // Whether a point at offset (dx, dy) from a tile's centre lies strictly
    // inside its diamond; a point on the edge belongs to the neighbour.
    static bool Inside(float dx, float dy) { return std::abs(dx) * HalfTH + std::abs(dy) * HalfTW < HalfWH; }
};

}  // namespace Mossvale
