// The record a cloud is shown from: the area it belongs to, the tile it
// covers and how it looks (plain, the next area to open, a land for sale).
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class CloudData : public EntityData {
public:
    static constexpr int Plain = 0;
    static constexpr int NextArea = 1;
    static constexpr int LandForSale = 2;

    CloudData(int entityId, int typeId, int level, int row, int col, int state)
        : EntityData(entityId, typeId), level(level), row(row), col(col), state(state) {}

    // The area number of the tile it covers; 90 or 91 for the special lands.
    int Level() const { return level; }
    int Row() const { return row; }
    int Col() const { return col; }
    int State() const { return state; }

private:
    int level;
    int row;
    int col;
    int state;
};

}  // namespace Mossvale
