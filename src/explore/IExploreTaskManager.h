// What the explore manager and screen ask of the star tasks. The base keeps
// no tasks: none can be claimed.
#pragma once

namespace Mossvale {

struct MapData;

class IExploreTaskManager {
public:
    virtual ~IExploreTaskManager() = default;

    // The record of the map whose tasks are kept from now on.
    virtual void SetData(MapData& data) { (void)data; }
    // A new map's tasks, after its record's task list was zeroed.
    virtual void NewTask() {}
    // On every load: the tasks of the loaded map.
    virtual void InitTask() {}
    // Counts `num` towards the star task `id`.
    virtual void AddNum(int id, int num) { (void)id, (void)num; }
    // Some star can be claimed.
    virtual bool HasReward() const { return false; }
};

}  // namespace Mossvale
