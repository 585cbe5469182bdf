// The nine kinds of explore obstacle data. A permanent resource costs one
// more energy for every open area; the cursed house covers four cells.
#pragma once
#include "explore/MapData.h"
#include "explore/ObsData.h"

namespace Mossvale {

class ObsNormalData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsLevelData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsResData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsThornData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsEnergyData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsSmallData final : public ObsData {
public:
    using ObsData::ObsData;
};

class ObsHouseData final : public ObsData {
public:
    using ObsData::ObsData;
    bool IsFour() const override { return true; }
};

class ObsPermData final : public ObsData {
public:
    // `map` is the record of the map the obstacle stands on; it must outlive the data.
    ObsPermData(int entityId, int typeId, std::shared_ptr<DataObsAttr> data, const DRObstacle& table,
                BoxShowType showType, const MapData& map)
        : ObsData(entityId, typeId, std::move(data), table, showType), map(&map) {}
    int Energy() const override { return ObsData::Energy() + map->UnlockArea; }

private:
    const MapData* map;
};

class ObsBridgeData final : public ObsData {
public:
    using ObsData::ObsData;
};

}  // namespace Mossvale
