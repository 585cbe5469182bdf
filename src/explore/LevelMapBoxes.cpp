// Changes of the model as the player plays: new boxes placed near their
// source, obstacles and boxes taken away, and the merge of a group.
#include <algorithm>

#include "engine/core/Log.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelMap.h"
#include "explore/ObsData.h"
#include "frame/tables/DRExploreBox.h"

namespace Mossvale {

namespace {

// The row keeps its kind as a plain int, so the range is tested here; both ends, Magic and Cat,
// count as known.
bool KnownBoxKind(const DRExploreBox& row) {
    return row.Type() >= static_cast<int>(LevelBoxType::Magic) && row.Type() <= static_cast<int>(LevelBoxType::Cat);
}

}  // namespace

// nullopt means there is no cell at row and col. An empty list means the cell exists but nothing
// was placed, for want of room or of a known id.
std::optional<LevelMap::BoxList> LevelMap::ShowBoxs(const std::vector<int>& ids, Engine::Vec3 start, int row, int col) {
    LevelTile* tile = GetTile(row, col);
    if (!tile) return std::nullopt;
    return ShowBoxs(*tile, ids, start);
}

// Each record names the source cell at first; SetBox gives it the row and column of the cell the
// box really gets.
LevelMap::BoxList LevelMap::ShowBoxs(LevelTile& tile, const std::vector<int>& ids, Engine::Vec3 start) {
    std::vector<DataBoxAttr> records;
    records.reserve(ids.size());
    for (int id : ids) records.push_back({id, tile.Row, tile.Col});
    return ShowBoxs(tile, std::move(records), start);
}

// Placing is all or nothing as to room: too few empty cells gives an empty list before any cell or
// record has changed. With three ids, one of them unknown, two cells are asked for; if only one is
// found, neither known box is placed.
LevelMap::BoxList LevelMap::ShowBoxs(LevelTile& tile, std::vector<DataBoxAttr> records, Engine::Vec3 start) {
    // A box id of no known row would make nothing: it is left out, so the
    // room asked for is the room the others need.
    std::vector<int> unknown;
    std::erase_if(records, [&](const DataBoxAttr& record) {
        const DRExploreBox* row = BoxRow(record.Id);
        if (row && KnownBoxKind(*row)) return false;
        unknown.push_back(record.Id);
        return true;
    });
    if (!unknown.empty()) {
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": box id " + std::to_string(unknown.front()) +
                             " has no ExploreBox row of a known kind; " + std::to_string(unknown.size()) +
                             " such boxes are not placed");
    }
    std::vector<LevelTile*> empty;
    GetEmptyTile(&tile, empty, static_cast<int>(records.size()));
    if (empty.size() < records.size()) return {};
    BoxList placed;
    for (size_t i = 0; i < records.size(); ++i) {
        auto record = std::make_shared<DataBoxAttr>(records[i]);
        // The result is used without a null test, which relies on the filter above having dropped
        // ids without a row of a known kind.
        auto data = CreateBoxData(record, BoxShowType::Move, false);
        // The box starts at the source and has the cell as its goal, but it belongs to the cell at
        // once. A save during the glide therefore already stores the final cell, and no later
        // search takes that cell for empty.
        data->SetPosition(start);
        data->MoveToPos = empty[i]->Pos;
        empty[i]->SetBox(data, true);
        dataMap.Boxs.Add(std::move(record));
        placed.push_back(std::move(data));
    }
    return placed;
}

// The caller picks the cells here, and ids[i] goes to emptyTiles[i]; spare cells are ignored. The
// cells are not tested for being empty, and SetBox would replace a box standing there. An unknown
// id leaves its own cell unused instead of shifting the rest: of three ids with the second
// unknown, the first and third cells are filled.
LevelMap::BoxList LevelMap::ShowBoxs(const std::vector<int>& ids, const std::vector<LevelTile*>& emptyTiles,
                                     Engine::Vec3 start) {
    if (emptyTiles.size() < ids.size()) {
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": " + std::to_string(ids.size()) +
                             " boxes were given " + std::to_string(emptyTiles.size()) + " cells; none is placed");
        return {};
    }
    BoxList placed;
    for (size_t i = 0; i < ids.size(); ++i) {
        LevelTile* tile = emptyTiles[i];
        auto record = std::make_shared<DataBoxAttr>(DataBoxAttr{ids[i], tile->Row, tile->Col});
        auto data = CreateBoxData(record, BoxShowType::Move, false);
        if (!data) {
            Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": box id " + std::to_string(ids[i]) +
                                 " has no ExploreBox row of a known kind and is not placed");
            continue;
        }
        data->SetPosition(start);
        data->MoveToPos = tile->Pos;
        tile->SetBox(data, true);
        dataMap.Boxs.Add(std::move(record));
        placed.push_back(std::move(data));
    }
    return placed;
}

// The flood starts only when the last obstacle has left the cell, since RemoveObs answers true
// while others still stand. The list holds the obstacles that the flood turned from grey to within
// reach, not the one removed.
LevelMap::ObsList LevelMap::RemoveObs(const ObsData& data) {
    dataMap.Obss.Remove(data.Attr().get());
    LevelTile* tile = GetTile(data.Row(), data.Col());
    if (!tile || tile->RemoveObs(&data)) return {};
    return UnlockTile(*tile);
}

void LevelMap::RemoveBox(const LevelBoxData& data) {
    LevelTile* tile = GetTile(data.Row(), data.Col());
    // The cell is cleared only if it holds this very box, so another box that has since taken the
    // cell stays.
    if (tile && tile->BoxData.get() == &data) tile->RemoveBox();
    dataMap.Boxs.Remove(data.Attr().get());
}

// Only boxes standing on a cell are found, in the order of the tiles. Unlike SameBox this does not
// ask whether the box can merge.
LevelMap::BoxList LevelMap::GetBoxById(int id) {
    BoxList found;
    for (LevelTile& tile : tiles) {
        if (tile.BoxData && tile.BoxData->BoxId() == id) found.push_back(tile.BoxData);
    }
    return found;
}

// The first cell of the group sets the box id that merges and is where the search for cells
// starts. The boxes taken from the group are appended to oldBoxes, without the dragged one, and
// the new boxes are returned.
LevelMap::BoxList LevelMap::MergeSames(const std::vector<LevelTile*>& group, const LevelBoxData& dragged,
                                       BoxList& oldBoxes, bool vip) {
    if (group.empty() || !group.front()->BoxData) return {};
    // A shared pointer of its own, because the group's cells let go of their boxes below while the
    // id is still read in the last loop.
    const std::shared_ptr<LevelBoxData> target = group.front()->BoxData;
    const int newId = target->NextId();
    // Tested before anything is taken away, so a refused merge leaves cells, records and oldBoxes
    // untouched.
    if (!BoxRow(newId)) {
        // The chain has no next level: the group stays as it is.
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": box " + std::to_string(target->BoxId()) +
                             " merges into " + std::to_string(newId) + ", which has no ExploreBox row; nothing merges");
        return {};
    }
    // Plain pointers are enough here: the record list still holds these records until RemoveAll
    // takes them out.
    std::vector<const DataBoxAttr*> gone{dragged.Attr().get()};
    if (LevelTile* from = GetTile(dragged.Row(), dragged.Col()); from && from->BoxData.get() == &dragged) from->RemoveBox();
    for (LevelTile* tile : group) {
        if (!tile->BoxData) continue;
        gone.push_back(tile->BoxData->Attr().get());
        oldBoxes.push_back(tile->BoxData);
        tile->RemoveBox();
    }
    dataMap.Boxs.RemoveAll(std::move(gone));

    // The dragged box is not part of the group, hence the one more: four cells in the group make n
    // = 5.
    const int n = static_cast<int>(group.size()) + 1;
    const int results = MergeNextNum(n, vip);
    const int leftOvers = MergeNum(n, vip);
    std::vector<LevelTile*> cells;
    // This has to follow the removals, so that the cells just freed no longer hold a box when the
    // search runs.
    GetEmptyTile(group.front(), cells, results + leftOvers);
    BoxList made;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells are handed out to the results first. With two results and one left over, cells 0
        // and 1 get the new id and cell 2 the old one.
        const bool result = static_cast<int>(i) < results;
        const auto& record = dataMap.Boxs.push_back({result ? newId : target->BoxId(), cells[i]->Row, cells[i]->Col});
        if (auto data = CreateBoxData(record, result ? BoxShowType::New : BoxShowType::Normal, true)) {
            made.push_back(std::move(data));
        }
    }
    return made;
}

}  // namespace Mossvale
