// One star task of the explore map loaded last: its kind, the level's three
// thresholds and star scores, and its saved vector (x counted, y stars
// claimed, z the score reward of the same track position claimed).
#pragma once
#include "explore/ExploreTaskInfo.h"
#include "explore/VectorInt.h"

namespace Mossvale {

class ExploreTaskManager;

class ExploreTask {
public:
    ExploreTask(ExploreTaskManager& manager, int index, const ExploreTaskInfo& info, Vector3Int nums, Vector3Int rewards)
        : manager(manager), index(index), taskInfo(info), nums(nums), rewards(rewards) {}

    int Index() const { return index; }
    const ExploreTaskInfo& Info() const { return taskInfo; }
    // The task's entry of the map's record.
    Vector3Int GetData() const;
    Vector3Int Nums() const { return nums; }
    Vector3Int Rewards() const { return rewards; }

    // A star is waiting: not all claimed and the count reached its threshold.
    bool CheckClaim() const;
    // The threshold of the next star, the last one's once all are claimed.
    int GetNeed() const;
    // The score of the next star, the last one's once all are claimed.
    int CurReward() const;
    bool AllDone() const;
    // Counts towards this task through the manager.
    void AddNum(int num);

    // Star k (0 to 2) of a triple.
    static int At(Vector3Int v, int k) { return k <= 0 ? v.x : (k == 1 ? v.y : v.z); }

private:
    // The star whose threshold and score count now.
    int Step() const;

    ExploreTaskManager& manager;
    int index;
    const ExploreTaskInfo& taskInfo;
    Vector3Int nums;
    Vector3Int rewards;
};

}  // namespace Mossvale
