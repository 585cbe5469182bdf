// The nineteen star tasks of the explore map loaded last, over its record:
// the counts of the map's deeds, the stars claimed into the map's score and
// the score rewards of the track claimed. It raises the explore screen's
// task dot (2) when a star first becomes claimable and clears it when the
// last waiting star is claimed; at a load the dot is set silently.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "explore/VectorInt.h"
#include "explore/tasks/ExploreTask.h"

namespace Mossvale {

class ExploreManager;
struct MapData;

class ExploreTaskManager {
public:
    explicit ExploreTaskManager(ExploreManager& owner) : owner(owner) {}
    ExploreTaskManager(const ExploreTaskManager&) = delete;
    ExploreTaskManager& operator=(const ExploreTaskManager&) = delete;

    // The record whose tasks are kept from now on; its tasks are built by InitTask.
    void SetData(MapData& data);
    // A new map: score 0 and one zero entry per task kind.
    void NewTask();
    // On every load: the tasks of the bound record with the level's thresholds.
    void InitTask();
    // Counts `num` towards the task `id`; an id the map lacks is ignored.
    // Nothing is written: the count reaches the disk with the map's next write.
    void AddNum(int id, int num);
    // Adds `num` to the count of entry `i`; the entry after.
    Vector3Int AddDataNum(int i, int num);
    // Claims the task's next star into the score, stored. False, and
    // nothing changes, when no star of it is waiting.
    bool AddScore(ExploreTask& task);
    // Clears the dot when no star is waiting any more.
    void CheckCanClaim();
    // Marks the score reward at track position `i` claimed, stored. False,
    // and nothing changes, outside the track or when it was claimed before.
    bool GetReward(int i);

    int CurScore() const;
    // Entry `i` of the record's list; zero outside it.
    Vector3Int GetData(int i) const;
    bool HasReward() const { return hasReward; }
    // The tasks in the order of the kinds' table.
    const std::vector<std::unique_ptr<ExploreTask>>& AllTasks() const { return tasks; }
    ExploreTask* Find(int id) const;
    // The score track: (score needed, reward kind, count).
    const std::vector<Vector3Int>& Scores() const { return taskScores; }

private:
    void SetHasReward(bool value);
    void SaveMap();

    ExploreManager& owner;
    MapData* dataMap = nullptr;
    std::vector<std::unique_ptr<ExploreTask>> tasks;
    std::map<int, ExploreTask*> byId;
    std::vector<Vector3Int> taskScores;
    bool hasReward = false;
};

}  // namespace Mossvale
