// One cell of a board grid: its place, its area number and the piece that
// stands on it. The tile only points at its piece; the piece is an entity.
#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Mossvale {

class BoxData;
class BoxEntity;

class MapTile {
public:
    MapTile() = default;
    MapTile(int row, int col, int tileType, Engine::Vec3 pos);

    // A new piece may be put here: land, open, nothing standing or reserved.
    bool IsEmpty() const;
    // A dragged piece may be dropped here: open land, and any piece standing
    // here could itself be moved out of the way.
    bool CanFill() const;
    // Land of an open area whose piece, if any, could be moved; unlike
    // CanFill it asks the save's open-area count, not the cloud flag.
    bool TempClear() const;
    // Holds a piece of box id `id` that may join a merge.
    bool SameBox(int id) const;
    // The key of a tile in maps of tiles.
    int Index() const { return Col + Row * 1000; }
    void SetBox(BoxEntity* box) { Box = box; }
    // The merge preview: the piece here nods towards `target`, back and forth
    // until ResetBox.
    void SharkBox(const MapTile& target);
    // Stops the piece's moves and puts it back on the tile.
    void ResetBox();
    std::string ToString() const;

    BoxData* TempBoxData = nullptr;  // reserved until its entity registers
    bool isLock = false;             // under a cloud
    int Row = 0;
    int Col = 0;
    Engine::Vec3 Pos{};
    BoxEntity* Box = nullptr;
    int TileType = 0;  // 0 water, 1..35 an area, 90 and 91 the special lands
    int QueueIndex = -1;  // mark of the last search that reached the tile
};

}  // namespace Mossvale
