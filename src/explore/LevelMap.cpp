// Building the model: the grid from the layout, the record's repairs, and
// the data of every saved obstacle and box on its cell.
#include "explore/LevelMap.h"

#include "board/grid/MergeCount.h"
#include "engine/core/Log.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/LevelBoxDataKinds.h"
#include "explore/ObsDataKinds.h"
#include "frame/kits/EntityExtension.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"

namespace Mossvale {

namespace {

// What became of one saved record while the map was built, and the first
// record of each failing kind, so that each kind of damage is logged once.
struct Skipped {
    int count = 0;
    std::string first;

    void Add(const std::string& what) {
        if (count++ == 0) first = what;
    }
};

std::string Cell(int row, int col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

// Writes one line for a whole kind of damage, however many records it hit, and nothing when there
// were none.
void Report(int level, const Skipped& skipped, const char* list, const char* why) {
    if (skipped.count == 0) return;
    Engine::Log::Warning("Explore level " + std::to_string(level) + ": " + std::to_string(skipped.count) + " saved " +
                         list + " " + why + " (first: " + skipped.first + "); they stay in the save but are not placed");
}

}  // namespace

// The halves are whole-number divisions: 9 columns count as 4 tile widths, not 4.5. Half of that
// width is then taken off the centre to find where column 0 starts, and the rows work the same
// way.
LevelMap::LevelMap(const ExploreInfo& asset, MapData& record, const ExploreLevelInfo& level, Tables tables_,
                   IExploreHelper& helper_)
    : mapLevels(asset),
      dataMap(record),
      levelInfo(level),
      tables(tables_),
      helper(helper_),
      rows(asset.Row),
      cols(asset.Col),
      areaNum(asset.AreaNum),
      allWidth(static_cast<float>(asset.Col / 2) * ExploreMapHelper::TileW),
      allHeight(static_cast<float>(asset.Row / 2) * ExploreMapHelper::TileH),
      initX(XY - allWidth / 2),
      initY(XY - allHeight / 2) {
    // Gives every numbered area a list, so GetAreaTile answers an empty list, and not null, for an
    // area that has no cells.
    for (int area = 1; area <= areaNum; ++area) mapAreas[area];
    // The order matters: MakeTiles derives the open areas from the repaired count, and FillTiles
    // needs the tiles and area lists to put records on.
    RepairRecord();
    MakeTiles();
    FillTiles();
}

void LevelMap::RepairRecord() {
    const std::string map = "Explore level " + std::to_string(levelInfo.Id) + ": ";
    if (dataMap.UnlockArea > areaNum) {
        Engine::Log::Warning(map + "the save has " + std::to_string(dataMap.UnlockArea) + " areas open on a map of " +
                             std::to_string(areaNum) + "; all " + std::to_string(areaNum) + " stay open");
        dataMap.UnlockArea = areaNum;
    } else if (dataMap.UnlockArea < 0) {
        // A map that was built before has its first area open at least.
        const int open = dataMap.Obss.empty() && dataMap.Boxs.empty() ? 0 : 1;
        Engine::Log::Warning(map + "the save has " + std::to_string(dataMap.UnlockArea) + " areas open; " +
                             std::to_string(open) + " are taken instead");
        // Zero marks a new map, which FillTiles stocks with starting obstacles and the cat. A
        // record that already holds obstacles or boxes must therefore not become zero, or it would
        // be stocked a second time.
        dataMap.UnlockArea = open;
    }
    const size_t tasks = dataMap.Tasks.size();
    if (tasks != ExploreMapHelper::TaskCount) {
        Engine::Log::Warning(map + "the save holds " + std::to_string(tasks) + " star tasks instead of " +
                             std::to_string(ExploreMapHelper::TaskCount) + "; the list is " +
                             (tasks < ExploreMapHelper::TaskCount ? "padded with new tasks" : "cut to size"));
        // Tasks already saved keep their places; only the end of the list grows or shrinks.
        dataMap.Tasks.resize(ExploreMapHelper::TaskCount);
    }
}

void LevelMap::MakeTiles() {
    // The first area that stays shut. With 3 areas open the limit is 4, so areas 1 to 3 are
    // unlocked. A new map has 0 open but gets the limit 2, the same as with 1 open, because
    // FillTiles opens its first area.
    const int openLimit = dataMap.UnlockArea == 0 ? 2 : dataMap.UnlockArea + 1;
    tiles.reserve(mapLevels.Levels.size());
    for (int row = 0; row < rows; ++row) {
        // Only cells whose row and column add up to an even number exist: row 0 has columns 0, 2,
        // 4 and row 1 has columns 1, 3, 5.
        for (int col = row % 2; col < cols; col += 2) {
            // Tiles must be added in the order CellIndex counts them, as GetTile uses that index
            // straight into this vector.
            tiles.emplace_back(row, col, mapLevels.Levels[ExploreInfo::CellIndex(row, col, cols)], GetPos(row, col));
        }
    }
    // The tiles no longer move: the area lists may point at them.
    for (LevelTile& tile : tiles) {
        // A cell without a positive area number joins no area list, and its Unlock is left as the
        // tile was made.
        if (tile.TileArea <= 0) continue;
        tile.Unlock = tile.TileArea < openLimit;
        mapAreas[tile.TileArea].push_back(&tile);
    }
}

void LevelMap::FillTiles() {
    // Read before anything changes, since the count is set to 1 at the end while the later steps
    // still need to know that the map was new.
    const bool newMap = dataMap.UnlockArea == 0;
    const Vector2Int cat = mapLevels.CatPos;
    if (newMap) {
        // The starting obstacles and the cat go into the record first, so a new map is placed by
        // the same code as a saved one.
        std::vector<DataObsAttr> initial;
        for (LevelTile* tile : mapAreas[1]) tile->AddInitObs(initial);
        for (DataObsAttr& record : initial) dataMap.Obss.push_back(std::move(record));
        dataMap.Boxs.push_back({CatId, cat.x, cat.y});
    }
    // Obstacles come before boxes, so the cells they take are already marked when a crowded box
    // looks for a free one.
    PlaceSavedObstacles();
    PlaceSavedBoxes();
    if (newMap) {
        LevelTile* catTile = GetTile(cat.x, cat.y);
        // The cat's cell gives up its null marker both on the tile and in the record list; left in
        // the list, the marker would return with the next load.
        if (catTile->HasNullObs()) dataMap.Obss.Remove(catTile->RemoveNullObs().get());
        // The first reveal starts from the cat. The obstacles it answers are not needed here,
        // since the map is still being built.
        UnlockTile(*catTile);
        // From here on the record counts as built, and a later load skips the stocking above.
        dataMap.UnlockArea = 1;
    }
    helper.SaveData(false);
}

void LevelMap::PlaceSavedObstacles() {
    Skipped offGrid, unknown;
    for (auto it = dataMap.Obss.begin(); it != dataMap.Obss.end(); ++it) {
        const std::string what = "obstacle " + std::to_string(it->Id) + " at " + Cell(it->Row, it->Col);
        // PlaceObs fails for a missing cell too, so the grid is tested first to tell the two kinds
        // of damage apart in the log.
        if (!GetTile(it->Row, it->Col)) offGrid.Add(what);
        else if (!PlaceObs(it.Shared())) unknown.Add(what);
    }
    Report(levelInfo.Id, offGrid, "obstacles", "lie on no cell of the map");
    Report(levelInfo.Id, unknown, "obstacles", "have no Obstacle row of a known kind");
}

void LevelMap::PlaceSavedBoxes() {
    Skipped offGrid, unknown, crowded;
    int moved = 0;
    for (auto it = dataMap.Boxs.begin(); it != dataMap.Boxs.end(); ++it) {
        const std::string what = "box " + std::to_string(it->Id) + " at " + Cell(it->Row, it->Col);
        LevelTile* tile = GetTile(it->Row, it->Col);
        // The box is made without being put on its cell, because that cell may be taken and the
        // box may have to go elsewhere.
        auto data = tile ? CreateBoxData(it.Shared(), BoxShowType::Normal, false) : nullptr;
        if (!tile || !data) {
            (tile ? unknown : offGrid).Add(what);
            continue;
        }
        // The record listed first keeps the cell. A box moved from here takes up its new cell as
        // well, so a later record saved on that one is moved in turn.
        if (tile->BoxData) {
            // Two boxes saved on one cell: the later one moves to the nearest free cell.
            std::vector<LevelTile*> free;
            GetEmptyTile(tile, free, 1);
            if (free.empty()) {
                crowded.Add(what);
                continue;
            }
            tile = free.front();
            ++moved;
        }
        data->SetPosition(tile->Pos);
        tile->SetBox(std::move(data), true);
    }
    Report(levelInfo.Id, offGrid, "boxes", "lie on no cell of the map");
    Report(levelInfo.Id, unknown, "boxes", "have no ExploreBox row of a known kind");
    Report(levelInfo.Id, crowded, "boxes", "share a cell and find no free one");
    if (moved > 0) {
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": " + std::to_string(moved) +
                             " saved boxes shared a cell with another; each moved to the nearest free cell");
    }
}

// Handles three cases: an id of 0 only marks the cell, a plain obstacle sits on one cell, and a
// four-cell one is shared by all the cells it covers. The data holds the record itself and not a
// copy.
bool LevelMap::PlaceObs(const std::shared_ptr<DataObsAttr>& record) {
    LevelTile* tile = GetTile(record->Row, record->Col);
    if (!tile) return false;
    if (record->Id == 0) {
        tile->SetNullObs(record);
        return true;
    }
    auto data = CreateObsData(record, BoxShowType::Normal);
    if (!data) return false;
    // The record's own Pos is an offset from the middle of its cell.
    data->SetPosition(tile->Pos + record->Pos);
    if (!data->IsFour()) {
        tile->SetObs(std::move(data), false);
        return true;
    }
    for (size_t k = 0; k < fourArea.size(); ++k) {
        // From cell (4, 2) the covered cells are (4, 2), (5, 3), (3, 3) and (4, 4). Parts that
        // fall off the grid are skipped. All the cells point at the same data, and the flag is
        // false only for the obstacle's own cell.
        if (LevelTile* covered = GetTile(record->Row + fourArea[k].first, record->Col + fourArea[k].second)) {
            covered->SetObs(data, k > 0);
        }
    }
    return true;
}

// A missing table acts like a missing row: no data is made, the records are reported as unknown
// and the map still builds.
const DRExploreBox* LevelMap::BoxRow(int id) const { return tables.boxes ? tables.boxes->GetDataRow(id) : nullptr; }
const DRObstacle* LevelMap::ObsRow(int id) const { return tables.obstacles ? tables.obstacles->GetDataRow(id) : nullptr; }

std::shared_ptr<ObsData> LevelMap::CreateObsData(std::shared_ptr<DataObsAttr> record, BoxShowType showType) {
    const DRObstacle* row = record ? ObsRow(record->Id) : nullptr;
    if (!row) return nullptr;
    const int id = EntityExtension::GenerateSerialId();
    const int type = EntityTypeId::Obs;
    // The switch has no default, so a Type outside the list drops through to the null answer at
    // the end. A new kind needs a case here before its records can be placed.
    switch (static_cast<ObsType>(row->Type())) {
        case ObsType::Normal: return std::make_shared<ObsNormalData>(id, type, std::move(record), *row, showType);
        case ObsType::Level: return std::make_shared<ObsLevelData>(id, type, std::move(record), *row, showType);
        case ObsType::Res: return std::make_shared<ObsResData>(id, type, std::move(record), *row, showType);
        case ObsType::Thorn: return std::make_shared<ObsThornData>(id, type, std::move(record), *row, showType);
        case ObsType::Energy: return std::make_shared<ObsEnergyData>(id, type, std::move(record), *row, showType);
        case ObsType::Small: return std::make_shared<ObsSmallData>(id, type, std::move(record), *row, showType);
        case ObsType::House: return std::make_shared<ObsHouseData>(id, type, std::move(record), *row, showType);
        case ObsType::Perm:
            // The one kind that is also given the map's save record.
            return std::make_shared<ObsPermData>(id, type, std::move(record), *row, showType, dataMap);
        case ObsType::Bridge: return std::make_shared<ObsBridgeData>(id, type, std::move(record), *row, showType);
    }
    return nullptr;
}

// With setTile the new data also goes onto the cell its record names. If that cell does not exist,
// the data is still answered, but without a position or a tile.
std::shared_ptr<LevelBoxData> LevelMap::CreateBoxData(std::shared_ptr<DataBoxAttr> record, BoxShowType showType,
                                                      bool setTile) {
    const DRExploreBox* row = record ? BoxRow(record->Id) : nullptr;
    if (!row) return nullptr;
    const int id = EntityExtension::GenerateSerialId();
    const int type = EntityTypeId::LevelBox;
    std::shared_ptr<LevelBoxData> data;
    switch (static_cast<LevelBoxType>(row->Type())) {
        // The record is copied and not moved in these cases, because its row and column are read
        // again below.
        case LevelBoxType::Magic: data = std::make_shared<LevelBoxMagicData>(id, type, record, *row, showType); break;
        case LevelBoxType::Attack: data = std::make_shared<LevelBoxAttackData>(id, type, record, *row, showType); break;
        case LevelBoxType::Money: data = std::make_shared<LevelBoxMoneyData>(id, type, record, *row, showType); break;
        case LevelBoxType::Remove: data = std::make_shared<LevelBoxRemoveData>(id, type, record, *row, showType); break;
        case LevelBoxType::Normal: data = std::make_shared<LevelBoxNormalData>(id, type, record, *row, showType); break;
        case LevelBoxType::Cat: data = std::make_shared<LevelBoxCatData>(id, type, record, *row, showType); break;
    }
    if (!data || !setTile) return data;
    if (LevelTile* tile = GetTile(record->Row, record->Col)) {
        data->SetPosition(tile->Pos);
        tile->SetBox(data, false);
    }
    return data;
}

LevelTile* LevelMap::GetTile(int row, int col) {
    // Cell (1, 2) is inside the bounds but adds up to 3, so it has no tile. Without the parity
    // test the index would land on some other cell.
    if (row < 0 || row >= rows || col < 0 || col >= cols || (row + col) % 2 != 0) return nullptr;
    return &tiles[ExploreInfo::CellIndex(row, col, cols)];
}

const std::vector<LevelTile*>* LevelMap::GetAreaTile(int area) const {
    // Uses find, so that asking for an unknown area adds no empty list to the map.
    auto it = mapAreas.find(area);
    return it == mapAreas.end() ? nullptr : &it->second;
}

Engine::Vec3 LevelMap::GetPos(int row, int col) const {
    // Neighbouring columns lie half a tile apart, as do neighbouring rows, which gives the
    // staggered diamonds. Depth rises by 0.1 a row: row 0 is at -10 and row 4 at -9.6.
    return {initX + col * ExploreMapHelper::HalfTW, initY + row * ExploreMapHelper::HalfTH, row * 0.1f - 10};
}

// The layout stores posts relative to the map centre: a post at (3, -2, 0) stands at (103, 98,
// -1.1). An index outside the list gets the centre itself, with a warning.
Engine::Vec3 LevelMap::WitchPos(int index) const {
    const auto& witchs = mapLevels.Witchs;
    if (index < 0 || index >= static_cast<int>(witchs.size())) {
        Engine::Log::Warning("Explore level " + std::to_string(levelInfo.Id) + ": the layout has no monster post " +
                             std::to_string(index) + "; the monster stands at the map centre");
        return {XY, XY, -1.1f};
    }
    return witchs[index] + Engine::Vec3{XY, XY, -1.1f};
}

int LevelMap::MergeNextNum(int num, bool vip) { return MergeCount::MergeNextNum(num, vip); }
int LevelMap::MergeNum(int num, bool vip) { return MergeCount::MergeNum(num, vip); }

}  // namespace Mossvale
