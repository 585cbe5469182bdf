// The model of the explore map being played: a staggered diamond grid of
// cells in numbered areas, built from the level's layout and its save record
// and kept in step with that record. Areas open one at a time; inside an
// open area, ground is revealed by floods from reachable ground, and
// obstacles stay grey until ground next to them is reached. The model shows
// nothing itself; the explore manager shows what it holds.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/grid/GridWalk.h"
#include "board/grid/TileDiamond.h"
#include "engine/core/Math.h"
#include "explore/BoxShowType.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreLevelInfo.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "tov/data/DataTable.h"

namespace Mossvale {

class DRExploreBox;
class DRObstacle;
class IExploreHelper;
class LevelBoxData;
class ObsData;

class LevelMap {
public:
    // Where the model finds the rows of box and obstacle ids.
    struct Tables {
        const TovFramework::DataTable<DRExploreBox>* boxes = nullptr;
        const TovFramework::DataTable<DRObstacle>* obstacles = nullptr;
    };
    using ObsList = std::vector<std::shared_ptr<ObsData>>;
    using BoxList = std::vector<std::shared_ptr<LevelBoxData>>;
    using Offsets = std::array<std::pair<int, int>, 4>;  // (row, column) steps

    // The diagonal neighbours, in the order every flood and search visits them.
    static constexpr Offsets fourDir{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    // The cells a four-cell obstacle covers, from its own cell.
    static constexpr Offsets fourArea{{{0, 0}, {1, 1}, {-1, 1}, {0, 2}}};
    static constexpr int CatId = 107001;
    static constexpr float XY = 100;  // the map centre on both axes
    static constexpr float halfWH = TileDiamond::HalfWH;  // the inside test of GetTile

    // Builds the model and writes the record through `helper` without
    // writing the settings file. The asset, the record, the tables and the
    // helper must outlive the model. A saved record that does not fit the
    // map is repaired (each case with one log line) and the rest builds.
    LevelMap(const ExploreInfo& asset, MapData& record, const ExploreLevelInfo& level, Tables tables,
             IExploreHelper& helper);
    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    int Row() const { return rows; }
    int Col() const { return cols; }
    int AreaNum() const { return areaNum; }
    const ExploreLevelInfo& LevelInfo() const { return levelInfo; }
    MapData& DataMap() { return dataMap; }
    int UnlockArea() const { return dataMap.UnlockArea; }
    bool UnlockAll() const { return dataMap.UnlockArea >= areaNum; }
    // Searches and floods started so far.
    int QueueCount() const { return walk.QueueCount(); }

    // The cell's tile; none off the grid or where row + column is odd.
    LevelTile* GetTile(int row, int col);
    // The tile under a world point; none off the grid.
    LevelTile* GetTile(Engine::Vec2 point);
    // The area's tiles in row-major order; none for an area the map lacks.
    const std::vector<LevelTile*>* GetAreaTile(int area) const;
    // Every tile, in row-major order.
    std::vector<LevelTile>& Tiles() { return tiles; }

    Engine::Vec3 GetPos(int row, int col) const;
    // A point given relative to the map centre, in world space.
    static Engine::Vec3 DecPos(Engine::Vec3 p) { return {p.x + XY, p.y + XY, p.z}; }
    // Where the monster stands while `index` areas are open.
    Engine::Vec3 WitchPos(int index) const;

    // The data of a record, by the kind of its row; none for an id without
    // a row or of a kind outside the lists.
    std::shared_ptr<ObsData> CreateObsData(std::shared_ptr<DataObsAttr> record, BoxShowType showType);
    std::shared_ptr<LevelBoxData> CreateBoxData(std::shared_ptr<DataBoxAttr> record, BoxShowType showType,
                                                bool setTile);

    // The reveal flood from `tile`: through newly revealed ground and
    // bridges, stopping at obstacles, which come in reach. Answers the
    // obstacles that stopped being grey.
    ObsList UnlockTile(LevelTile& tile);
    // Opens `area` (the record's open-area count is already raised to it)
    // and answers its tiles. Nothing is written.
    const std::vector<LevelTile*>& UnlockNextArea(int area);
    // Appends up to `num` empty cells nearest `tile` to `list`, breadth-first
    // across every cell; fewer only when the map has fewer.
    void GetEmptyTile(LevelTile* tile, std::vector<LevelTile*>& list, int num);

    // New boxes gliding from `start` onto the empty cells nearest a cell:
    // all of them or, when the cells are too few, none (an empty list). The
    // (row, col) form answers none when the cell does not exist. Nothing is
    // written.
    std::optional<BoxList> ShowBoxs(const std::vector<int>& ids, Engine::Vec3 start, int row, int col);
    BoxList ShowBoxs(LevelTile& tile, const std::vector<int>& ids, Engine::Vec3 start);
    BoxList ShowBoxs(LevelTile& tile, std::vector<DataBoxAttr> records, Engine::Vec3 start);
    // Onto given empty cells, one per id.
    BoxList ShowBoxs(const std::vector<int>& ids, const std::vector<LevelTile*>& emptyTiles, Engine::Vec3 start);

    // Takes an obstacle off its cell (a four-cell one off its own cell only)
    // and out of the record; when the cell is free it floods from there and
    // answers what came in reach, else nothing.
    ObsList RemoveObs(const ObsData& data);
    // Takes a box off its cell and out of the record.
    void RemoveBox(const LevelBoxData& data);
    // The boxes of an id, in row-major order.
    BoxList GetBoxById(int id);

    // Merging: the connected group of mergeable boxes of `id` from `tile`.
    void GetSameTile(LevelTile* tile, int id, std::vector<LevelTile*>& group);
    // Merges the group (its first cell the drop cell) with the dragged box:
    // the old boxes go to `oldBoxes`, and the new ones, on the drop cell and
    // the nearest empty cells, are answered. Nothing is written.
    BoxList MergeSames(const std::vector<LevelTile*>& group, const LevelBoxData& dragged, BoxList& oldBoxes,
                       bool vip);
    static int MergeNextNum(int num, bool vip);
    static int MergeNum(int num, bool vip);
    // Gathering: every cell holding a box of `id`, by cell Index.
    std::map<int, LevelTile*> GetMapTileDict(int id);
    std::vector<LevelTile*> GetCloseSameAndNull(int row, int col, int id, std::map<int, LevelTile*>& sames);

private:
    void RepairRecord();
    void MakeTiles();
    void FillTiles();
    // The saved records on their cells; a record that makes no data stays
    // in the record list, and each kind of damage is logged once.
    void PlaceSavedObstacles();
    void PlaceSavedBoxes();
    // Gives an obstacle record of the record list its data on its cell (or
    // its cell its null marker); false when it makes none.
    bool PlaceObs(const std::shared_ptr<DataObsAttr>& record);
    bool HasPreAreaEmpty(const LevelTile& tile);
    const DRExploreBox* BoxRow(int id) const;
    const DRObstacle* ObsRow(int id) const;
    template <class Visit>
    bool ForNeighbours(const LevelTile* tile, Visit&& visit);
    auto Neighbours() {
        return [this](const LevelTile* tile, auto&& visit) { return ForNeighbours(tile, visit); };
    }

    const ExploreInfo& mapLevels;
    MapData& dataMap;
    ExploreLevelInfo levelInfo;
    Tables tables;
    IExploreHelper& helper;
    int rows;
    int cols;
    int areaNum;
    float allWidth;
    float allHeight;
    float initX;
    float initY;
    std::vector<LevelTile> tiles;  // the existing cells in the layout's order
    std::map<int, std::vector<LevelTile*>> mapAreas;
    GridWalk<LevelTile> walk{1};
};

}  // namespace Mossvale
