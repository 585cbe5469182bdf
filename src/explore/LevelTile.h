// One cell of an explore map: its place and area, whether its area is open,
// the obstacles standing on it (or the null marker that blocks an empty
// cell until a reveal flood reaches it) and the box on it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "explore/DataObsAttr.h"

namespace Mossvale {

class LevelBoxData;
class ObsData;
struct ExploreAttr;

class LevelTile {
public:
    // `attr` is the asset's entry of the cell and must outlive the tile.
    LevelTile(int row, int col, const ExploreAttr& attr, Engine::Vec3 pos);

    // Opens the cell and answers the obstacle records its area gives it.
    std::vector<DataObsAttr> UnlockTile();
    // The cell's initial records: its obstacles, out of reach, or else one
    // null marker.
    void AddInitObs(std::vector<DataObsAttr>& list) const;
    void SetObs(std::shared_ptr<ObsData> data, bool fourPlus);
    void SetNullObs(std::shared_ptr<DataObsAttr> record);
    // Unblocks the cell and answers its null marker.
    std::shared_ptr<DataObsAttr> RemoveNullObs();
    // Takes `data` off the cell; answers whether the cell is still blocked.
    bool RemoveObs(const ObsData* data);
    // Puts a box on the cell; with `moveRecord` its record names this cell.
    void SetBox(std::shared_ptr<LevelBoxData> data, bool moveRecord);
    void RemoveBox() { BoxData.reset(); }
    // Brings every grey obstacle of the cell in reach, appending it to `list`.
    void UnlockGrey(std::vector<std::shared_ptr<ObsData>>& list);

    // Blocked by the null marker alone.
    bool HasNullObs() const { return hasObs && obsDatas.empty(); }
    // Exactly one obstacle, a bridge.
    bool IsBridge() const;
    // A new box may be put here.
    bool IsEmpty() const { return TileArea > 0 && Unlock && !hasObs && !BoxData; }
    // A dragged box may be dropped here, pushing a movable box aside.
    bool CanFill() const;
    // Holds a box of `id` that merges.
    bool SameBox(int id) const;
    int ImageId() const;
    // The key of a cell in maps of cells.
    int Index() const { return Col + Row * 1000; }
    // "(row-col) box-entity-id unlock", for logs.
    std::string ToString() const;

    int Row;
    int Col;
    int TileArea;
    int QueueIndex = 0;  // the last search that reached the cell
    const ExploreAttr* attr;
    Engine::Vec3 Pos;
    bool Unlock = false;
    // In the order they joined the cell, which is the order of their entity ids.
    std::vector<std::shared_ptr<ObsData>> obsDatas;
    bool hasObs = false;
    std::shared_ptr<DataObsAttr> nullObsAttr;
    bool isFourPlus = false;  // one of the three extra cells of a four-cell obstacle
    std::shared_ptr<LevelBoxData> BoxData;
};

}  // namespace Mossvale
