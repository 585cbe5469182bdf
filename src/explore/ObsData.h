// The data of one explore obstacle: its saved record (shared with the map's
// save record, so a changed time word is in the next write), its "Obstacle"
// row and the drops that row keeps. Each kind of obstacle derives.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "explore/BoxShowType.h"
#include "explore/DataObsAttr.h"
#include "explore/ObsType.h"
#include "frame/kits/EntityData.h"

namespace Engine { class WallClock; }

namespace Mossvale {

class DRObstacle;

class ObsData : public EntityData {
public:
    // The time words a record carries besides a cool-down's end.
    static constexpr std::int64_t GreyTime = -1;
    static constexpr std::int64_t FreeTime = 0;
    static constexpr std::int64_t DoneTime = 1;

    // `table` is the row of the record's id and must outlive the data.
    ObsData(int entityId, int typeId, std::shared_ptr<DataObsAttr> data, const DRObstacle& table,
            BoxShowType showType);
    ObsData(const ObsData&) = delete;
    ObsData& operator=(const ObsData&) = delete;

    // Energy that mining costs.
    virtual int Energy() const;
    // Whether the obstacle covers four cells.
    virtual bool IsFour() const { return false; }

    const std::shared_ptr<DataObsAttr>& Attr() const { return attr; }
    const DRObstacle& Table() const { return *table; }
    // The row's drop ids above 0 and their count ranges, in entry order.
    const std::vector<int>& Drops() const { return drops; }
    const std::vector<Engine::Vec2>& DropNum() const { return dropNum; }
    int BoxId() const { return attr->Id; }
    int Row() const { return attr->Row; }
    int Col() const { return attr->Col; }
    Engine::Vec3 LocalPos() const { return attr->Pos; }
    ObsType Type() const;
    const std::string& Image() const;
    int Level() const { return level; }
    int Index() const { return index; }

    bool NotAround() const { return attr->Time == FreeTime; }
    bool Unlock() const { return attr->Time > FreeTime; }
    // The box a delivery obstacle asks for: its first drop, 0 when none.
    int NeedId() const { return drops.empty() ? 0 : drops.front(); }
    // Brings a grey obstacle in reach; true when it was grey.
    bool NoAround();
    // Starts a cool-down of `seconds` from now.
    void AddTime(int seconds, const Engine::WallClock& clock);

    BoxShowType ShowType;

private:
    std::shared_ptr<DataObsAttr> attr;
    const DRObstacle* table;
    std::vector<int> drops;
    std::vector<Engine::Vec2> dropNum;
    int level;
    int index;
};

}  // namespace Mossvale
