// The model's searches: the position lookup, the reveal flood, the opening
// of an area, and the empty-cell, merge and gathering searches, all on the
// board's shared breadth-first walk.
#include "engine/core/Log.h"
#include "explore/ExploreMapHelper.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelMap.h"
#include "explore/ObsData.h"

namespace Mossvale {

namespace {

// Obstacles with ids above this are bridges or may be crossed like them by
// the flood of an opening area.
constexpr int BridgeIds = 90000;

}  // namespace

template <class Visit>
bool LevelMap::ForNeighbours(const LevelTile* tile, Visit&& visit) {
    for (auto [dr, dc] : fourDir) {
        // A diagonal step keeps row + column even: inside the grid there is always a cell.
        if (LevelTile* next = GetTile(tile->Row + dr, tile->Col + dc); next && visit(next)) return true;
    }
    return false;
}

LevelTile* LevelMap::GetTile(Engine::Vec2 point) {
    const float u = (point.x - initX) / ExploreMapHelper::HalfTW + 1;
    const float v = (point.y - initY) / ExploreMapHelper::HalfTH + 1;
    // The candidates decide at the top and right edges: a cut at u > Col or
    // v > Row would take away the outer half of the top row's and the right
    // column's cells (and, by rounding, even their centres).
    if (u < 0 || v < 0 || u > cols + 1 || v > rows + 1) return nullptr;
    const int c = static_cast<int>(u);
    const int r = static_cast<int>(v);
    // Candidate A lies in row r, B in the row below; each takes the column
    // of its row's parity next to c.
    const int even = c - c % 2;
    const int odd = c % 2 == 1 ? c : c - 1;
    const int colA = r % 2 == 0 ? even : odd;
    const int colB = r % 2 == 0 ? odd : even;
    const float dx = point.x - (initX + colA * ExploreMapHelper::HalfTW);
    const float dy = point.y - (initY + r * ExploreMapHelper::HalfTH);
    const bool inA = TileDiamond::Inside(dx, dy);
    const int row = inA ? r : r - 1;
    const int col = inA ? colA : colB;
    if (col >= cols || row >= rows || row < 0 || col < 0) return nullptr;
    return GetTile(row, col);
}

LevelMap::ObsList LevelMap::UnlockTile(LevelTile& start) {
    ObsList reached;
    std::vector<const DataObsAttr*> revealed;
    walk.BreadthFirst(&start, Neighbours(), [&](LevelTile* next) {
        if (next->HasNullObs()) {
            revealed.push_back(next->RemoveNullObs().get());  // the record list still holds it
            return WalkStep::Enter;
        }
        const bool bridge = next->IsBridge();
        if (next->hasObs) next->UnlockGrey(reached);
        return bridge ? WalkStep::Enter : WalkStep::Mark;
    });
    dataMap.Obss.RemoveAll(std::move(revealed));
    return reached;
}

bool LevelMap::HasPreAreaEmpty(const LevelTile& tile) {
    return ForNeighbours(&tile, [&tile](const LevelTile* next) { return next->TileArea < tile.TileArea && next->CanFill(); });
}

const std::vector<LevelTile*>& LevelMap::UnlockNextArea(int area) {
    static const std::vector<LevelTile*> none;
    auto it = mapAreas.find(area);
    if (it == mapAreas.end()) return none;
    const std::vector<LevelTile*>& areaTiles = it->second;
    if (!areaTiles.empty() && areaTiles.front()->Unlock) {
        // Its obstacles are in the record already; a second opening would double them.
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": area " + std::to_string(area) +
                             " is open already and is not opened again");
        return areaTiles;
    }
    std::vector<LevelTile*> remembered;
    int unknown = 0;
    for (LevelTile* tile : areaTiles) {
        const bool border = HasPreAreaEmpty(*tile);
        std::vector<DataObsAttr> records = tile->UnlockTile();
        if (border && records.size() == 1 && (records.front().Id == 0 || records.front().Id > BridgeIds)) {
            remembered.push_back(tile);
        }
        for (DataObsAttr& record : records) {
            if (border) record.Time = ObsData::FreeTime;
            if (!PlaceObs(dataMap.Obss.push_back(std::move(record)))) ++unknown;
        }
    }
    if (unknown > 0) {
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": area " + std::to_string(area) +
                             " gives " + std::to_string(unknown) +
                             " obstacles without an Obstacle row of a known kind; they are saved but not placed");
    }
    for (LevelTile* tile : remembered) {
        if (tile->HasNullObs()) {
            dataMap.Obss.Remove(tile->RemoveNullObs().get());
            UnlockTile(*tile);
        } else if (tile->IsBridge()) {
            UnlockTile(*tile);
        }
    }
    return areaTiles;
}

void LevelMap::GetEmptyTile(LevelTile* tile, std::vector<LevelTile*>& list, int num) {
    if (tile) walk.EmptyTiles(tile, Neighbours(), list, num);
}

void LevelMap::GetSameTile(LevelTile* tile, int id, std::vector<LevelTile*>& group) {
    group.clear();
    if (tile) walk.SameTiles(tile, Neighbours(), [id](const LevelTile* next) { return next->SameBox(id); }, group);
}

std::map<int, LevelTile*> LevelMap::GetMapTileDict(int id) {
    std::map<int, LevelTile*> found;
    for (LevelTile& tile : tiles) {
        if (tile.BoxData && tile.BoxData->BoxId() == id) found.emplace(tile.Index(), &tile);
    }
    return found;
}

std::vector<LevelTile*> LevelMap::GetCloseSameAndNull(int row, int col, int id, std::map<int, LevelTile*>& sames) {
    LevelTile* start = GetTile(row, col);
    if (!start || sames.empty() || id == 0 || start->IsEmpty()) return {};
    auto same = [id](const LevelTile* next) { return next->BoxData && next->BoxData->BoxId() == id; };
    return walk.CloseSameAndNull(start, Neighbours(), same, sames);
}

}  // namespace Mossvale
