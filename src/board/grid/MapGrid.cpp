/*
 * Maps between world points and the tiles of a staggered grid and searches that grid for empty or
 * matching tiles. The tiles live in one row-major vector that keeps its size after construction,
 * so the MapTile pointers handed out stay valid as long as the grid does. Searches by nearness go
 * through the shared walk, fed with the neighbour tables, while searches by piece scan the vector
 * from the start. Gather joins both: it lists the like pieces by a scan, then finds room for them
 * by a walk.
 */
#include "board/grid/MapGrid.h"

#include "board/pieces/BoxData.h"
#include "board/pieces/BoxEntity.h"

namespace Mossvale {

MapGrid::MapGrid(int rows_, int cols_, float initX_, float initY_)
    : rows(rows_), cols(cols_), initX(initX_), initY(initY_) {
    tiles.reserve(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) tiles.emplace_back(r, c, 0, GetPos(r, c));
    }
}

MapTile& MapGrid::CreateTile(int row, int col, int tileType) {
    MapTile& tile = *TileByRC(row, col);
    // Assigns a fresh tile in place: pointers to it stay good, but its former state is lost, so
    // areas are laid before pieces stand on them.
    tile = MapTile(row, col, tileType, GetPos(row, col));
    return tile;
}

Engine::Vec3 MapGrid::GetPos(int row, int col) const {
    // Rows climb by half a tile height and odd rows shift right by half a width, which makes the
    // diamonds interlock. z grows by 0.01 a row: row 3 lies at -0.97.
    float x = initX + col * TileWidth + HalfTW;
    if (row & 1) x += HalfTW;
    float y = initY + (row + 1) * HalfTH;
    float z = row * 0.01f - 1.0f;
    return {x, y, z};
}

MapTile* MapGrid::GetTile(Engine::Vec3 pos) {
    float X = (pos.x - initX) / HalfTW;
    float Y = (pos.y - initY) / HalfTH;
    int ix = static_cast<int>(X);  // truncation toward zero, as the picking rule wants
    int iy = static_cast<int>(Y);
    // Only a positive odd ix counts as odd: left of the grid the truncated ix
    // is negative, and reading it as odd would pick column 0 for points up to
    // two half-widths away from it.
    bool oddX = ix % 2 == 1;
    float fx = oddX ? X - ix : 1 - (X - ix);
    int secondCol = oddX ? ix / 2 : ix / 2 - 1;
    int firstRow, secondRow;
    float fy;
    if (iy % 2 == 0) {
        firstRow = iy;
        secondRow = iy - 1;
        fy = 1 - (Y - iy);
    } else {
        firstRow = iy - 1;
        secondRow = iy;
        fy = Y - iy;
    }
    int row = secondRow, col = secondCol;
    // fx and fy are the distances, in half tiles, to the centre of the even-row candidate. X 2.5
    // and Y 1.4 give 0.5 and 0.4 from tile (0,1); if that diamond does not hold the point, the
    // odd-row tile (1,0) is taken.
    if (TileDiamond::Inside(fx * HalfTW, fy * HalfTH)) {
        row = firstRow;
        col = ix / 2;
    }
    // A point near the edge can come out as row -1 or column -1, which answers null here.
    return Contains(row, col) ? TileByRC(row, col) : nullptr;
}

template <class Visit>
bool MapGrid::ForNeighbours(const MapTile* tile, Visit&& visit) {
    for (auto [dr, dc] : FourOf(tile)) {
        int r = tile->Row + dr, c = tile->Col + dc;
        if (!Contains(r, c)) continue;
        if (visit(TileByRC(r, c))) return true;
    }
    return false;
}

void MapGrid::GetEmptyTile(MapTile* curTile, std::vector<MapTile*>& emptyTiles, int num) {
    walk.EmptyTiles(curTile, Neighbours(), emptyTiles, num);
}

void MapGrid::GetSameTile(MapTile* curTile, int id, std::vector<MapTile*>& queue) {
    walk.SameTiles(curTile, Neighbours(), [id](const MapTile* next) { return next->SameBox(id); }, queue);
}

MapTile* MapGrid::GetClosedTile(int row, int col) {
    std::vector<MapTile*> found;
    GetEmptyTile(TileByRC(row, col), found, 1);
    return found.empty() ? nullptr : found.front();
}

MapTile* MapGrid::GetClosedTile(Engine::Vec3 pos) {
    MapTile* tile = GetTile(pos);
    return tile ? GetClosedTile(tile->Row, tile->Col) : nullptr;
}

std::vector<MapTile*> MapGrid::GetClosedTile(Engine::Vec3 pos, int num) {
    std::vector<MapTile*> found;
    MapTile* tile = GetTile(pos);
    if (!tile) return found;
    GetEmptyTile(tile, found, num);
    if (static_cast<int>(found.size()) < num) found.clear();
    return found;
}

std::vector<MapTile*> MapGrid::GetFourTile(MapTile* tile, bool isLock) {
    std::vector<MapTile*> four;
    const Offsets& place = (tile->Row & 1) ? oddBox : evenBox;
    for (auto [dr, dc] : place) {
        int r = tile->Row + dr, c = tile->Col + dc;
        if (!Contains(r, c)) continue;
        MapTile* t = TileByRC(r, c);
        if (isLock || !t->isLock) four.push_back(t);
    }
    return four;
}

bool MapGrid::hasFourEmpty(const MapTile* tile) const {
    const Offsets& place = (tile->Row & 1) ? oddBox : evenBox;
    for (auto [dr, dc] : place) {
        int r = tile->Row + dr, c = tile->Col + dc;
        // A place reaching past the grid counts as not free.
        if (!Contains(r, c) || !TileByRC(r, c)->IsEmpty()) return false;
    }
    return true;
}

MapTile* MapGrid::GetClosedFourTile(Engine::Vec3 pos) {
    MapTile* start = GetTile(pos);
    if (!start) return nullptr;
    if (start->IsEmpty() && hasFourEmpty(start)) return start;
    MapTile* found = nullptr;
    walk.BreadthFirst(
        start, Neighbours(),
        [&](MapTile* next) {
            // Taken tiles are entered too, so the walk can cross a crowded stretch to free ground
            // behind it.
            if (!next->IsEmpty() || !hasFourEmpty(next)) return WalkStep::Enter;
            found = next;
            return WalkStep::Stop;
        },
        static_cast<size_t>(FourSearchLimit));
    return found;
}

template <class Match>
MapTile* MapGrid::FirstTile(Match&& match) {
    for (MapTile& tile : tiles) {
        // A piece on a 2 x 2 place is met first at its lower right tile, which lies one row below
        // the anchor, so the answer need not be the anchor.
        if (tile.Box && match(*tile.Box->Data())) return &tile;
    }
    return nullptr;
}

MapTile* MapGrid::GetMapTile(int id) {
    if (id <= 0) return nullptr;
    return FirstTile([id](const BoxData& d) { return !d.Lock() && d.BoxId() == id; });
}

MapTile* MapGrid::GetMapTile(BoxType boxType) {
    return FirstTile([boxType](const BoxData& d) { return !d.Lock() && d.Type() == boxType; });
}

MapTile* MapGrid::GetGoldTile() {
    // Integer division keeps the id's thousands: 22003 gives 22, 23001 gives 23.
    return FirstTile([](const BoxData& d) { return !d.Lock() && d.BoxId() / 1000 == 22; });
}

MapTile* MapGrid::GetFoodPlant() {
    return FirstTile([](const BoxData& d) {
        return d.Type() == BoxType::Plant && d.BoxId() % 100 == 4 && d.LeftCut() > 0;
    });
}

std::map<int, MapTile*> MapGrid::GetMapTileDict(int id) {
    std::map<int, MapTile*> found;
    if (id <= 0) return found;
    for (MapTile& tile : tiles) {
        if (!tile.Box) continue;
        const BoxData& d = *tile.Box->Data();
        if (!d.Lock() && d.BoxId() == id) found.emplace(tile.Index(), &tile);
    }
    return found;
}

std::vector<MapTile*> MapGrid::GetCloseSameAndNull(int row, int col, int id, std::map<int, MapTile*>& sames) {
    MapTile* start = TileByRC(row, col);
    if (sames.empty() || id == 0 || start->IsEmpty()) return {};
    auto same = [id](const MapTile* next) {
        const BoxData* d = next->Box ? next->Box->Data() : nullptr;
        return d && !d->Lock() && d->BoxId() == id;
    };
    return walk.CloseSameAndNull(start, Neighbours(), same, sames);
}

void MapGrid::Gather(int boxid, int row, int col) {
    auto sames = GetMapTileDict(boxid);
    // The pressed piece stays where it is, so it needs no target tile.
    sames.erase(TileByRC(row, col)->Index());
    if (sames.empty()) return;
    std::vector<MapTile*> list = GetCloseSameAndNull(row, col, boxid, sames);
    // GetCloseSameAndNull has already taken out the like pieces it met. If three remain and just
    // two empty tiles were found, none moves.
    if (sames.empty() || sames.size() != list.size()) return;
    size_t i = 0;
    for (auto& [index, from] : sames) {
        // Pairs by order: the piece with the lowest tile index takes the first tile found.
        MapTile* to = list[i++];
        BoxEntity* piece = from->Box;
        to->Box = piece;
        piece->SetRC(*to);
        piece->MoveToTile(*to, true);
        from->Box = nullptr;
    }
}

}  // namespace Mossvale
