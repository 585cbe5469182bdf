// A staggered grid of diamond tiles with its geometry and every search over
// it. Searches are breadth-first over the four diagonal neighbours in one
// fixed order, which decides every tie between equally near tiles.
#pragma once
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "board/grid/GridWalk.h"
#include "board/grid/MapTile.h"
#include "board/grid/TileDiamond.h"
#include "board/pieces/BoxType.h"
#include "engine/core/Math.h"

namespace Mossvale {

class MapGrid {
public:
    using Offsets = std::array<std::pair<int, int>, 4>;  // (row, column) steps

    // Neighbours in screen order: lower right, upper right, upper left, lower left.
    static constexpr Offsets oddFour{{{-1, 1}, {1, 1}, {1, 0}, {-1, 0}}};
    static constexpr Offsets evenFour{{{-1, 0}, {1, 0}, {1, -1}, {-1, -1}}};
    // The 2 x 2 place anchored at a tile: itself, upper right, lower right,
    // and the next tile to the right in the same row.
    static constexpr Offsets oddBox{{{0, 0}, {1, 1}, {-1, 1}, {0, 1}}};
    static constexpr Offsets evenBox{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}}};

    static constexpr float TileWidth = TileDiamond::TileW;
    static constexpr float TileHeight = TileDiamond::TileH;
    static constexpr float HalfTW = TileDiamond::HalfTW;
    static constexpr float HalfTH = TileDiamond::HalfTH;
    // How many queue entries the search for a free 2 x 2 place takes at most.
    static constexpr int FourSearchLimit = 1000;

    // Every tile starts as water at its centre; `CreateTile` gives it its area.
    MapGrid(int rows, int cols, float initX, float initY);

    int Rows() const { return rows; }
    int Cols() const { return cols; }
    bool Contains(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
    MapTile& CreateTile(int row, int col, int tileType);

    MapTile* TileByRC(int row, int col) { return &tiles[row * cols + col]; }
    const MapTile* TileByRC(int row, int col) const { return &tiles[row * cols + col]; }
    Engine::Vec3 GetPos(int row, int col) const;
    Engine::Vec3 TilePos(int row, int col) const { return TileByRC(row, col)->Pos; }
    // The tile whose diamond holds the world point, or null off the grid.
    MapTile* GetTile(Engine::Vec3 pos);

    void GetEmptyTile(MapTile* curTile, std::vector<MapTile*>& emptyTiles, int num);
    void GetSameTile(MapTile* curTile, int id, std::vector<MapTile*>& queue);
    MapTile* GetClosedTile(int row, int col);
    MapTile* GetClosedTile(Engine::Vec3 pos);
    // The `num` nearest empty tiles, or an empty list when the point is off
    // the grid or fewer than `num` exist.
    std::vector<MapTile*> GetClosedTile(Engine::Vec3 pos, int num);

    std::vector<MapTile*> GetFourTile(MapTile* tile, bool isLock);
    bool hasFourEmpty(const MapTile* tile) const;
    MapTile* GetClosedFourTile(Engine::Vec3 pos);

    // Scans in row-major order; the first hit wins. Locked pieces are skipped
    // except by GetFoodPlant.
    MapTile* GetMapTile(int id);
    MapTile* GetMapTile(BoxType boxType);
    MapTile* GetGoldTile();
    MapTile* GetFoodPlant();
    std::map<int, MapTile*> GetMapTileDict(int id);

    // The empty tiles nearest to (row, col), as many as there are like
    // pieces in `sames` not met on the way; those met are taken out of `sames`.
    std::vector<MapTile*> GetCloseSameAndNull(int row, int col, int id, std::map<int, MapTile*>& sames);
    // The long press: draws every other free piece of `boxid` next to the
    // pressed one when the nearest empty tiles can take them all.
    void Gather(int boxid, int row, int col);

    // Searches started so far; every search marks the tiles it reaches with it.
    int QueueCount() const { return walk.QueueCount(); }

private:
    const Offsets& FourOf(const MapTile* tile) const { return (tile->Row & 1) ? oddFour : evenFour; }
    // Calls `visit` for each neighbour of `tile` inside the grid, in table order;
    // stops and answers true as soon as `visit` does.
    template <class Visit>
    bool ForNeighbours(const MapTile* tile, Visit&& visit);
    // ForNeighbours as the shared walk calls it.
    auto Neighbours() {
        return [this](const MapTile* tile, auto&& visit) { return ForNeighbours(tile, visit); };
    }
    template <class Match>
    MapTile* FirstTile(Match&& match);

    int rows;
    int cols;
    float initX;
    float initY;
    std::vector<MapTile> tiles;
    GridWalk<MapTile> walk{0};
};

}  // namespace Mossvale
