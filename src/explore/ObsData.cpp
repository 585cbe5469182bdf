/*
 * Joins a saved obstacle record with its table row: fixed values come from the row, while the
 * changing time word is written straight into the shared record.
 */
#include "explore/ObsData.h"

#include "frame/tables/DRObstacle.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

// The id splits into level and index: 12034 gives level 34 and index 12. Both read attr, which is
// declared before them and so is set first.
ObsData::ObsData(int entityId, int typeId, std::shared_ptr<DataObsAttr> data, const DRObstacle& dr,
                 BoxShowType showType)
    : EntityData(entityId, typeId),
      ShowType(showType),
      attr(std::move(data)),
      table(&dr),
      level(attr->Id % 100),
      index(attr->Id / 1000) {
    // Skipping an id skips its count too, so both lists keep matching positions.
    for (int at = 0; at < dr.DropCount(); ++at) {
        const int id = dr.GetDropAt(at);
        if (id <= 0) continue;
        drops.push_back(id);
        dropNum.push_back(dr.GetDropNumAt(at));
    }
}

int ObsData::Energy() const { return table->Energy(); }
ObsType ObsData::Type() const { return static_cast<ObsType>(table->Type()); }
const std::string& ObsData::Image() const { return table->Image(); }

bool ObsData::NoAround() {
    if (attr->Time != GreyTime) return false;
    attr->Time = FreeTime;
    return true;
}

void ObsData::AddTime(int seconds, const Engine::WallClock& clock) {
    attr->Time = TovFramework::TimeUtility::SecLater(clock, seconds);
}

}  // namespace Mossvale
