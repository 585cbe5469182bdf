/*
 * Works out the current star, its threshold and its score from progress held by the task manager,
 * so a task keeps no count of its own.
 */
#include "explore/tasks/ExploreTask.h"

#include <algorithm>

#include "explore/tasks/ExploreTaskManager.h"

namespace Mossvale {

Vector3Int ExploreTask::GetData() const { return manager.GetData(index); }

// With 3 stars, 1 claimed gives index 1 and 3 claimed give 2. The inner max keeps the upper bound
// from falling below 0, which std::clamp requires.
int ExploreTask::Step() const { return std::clamp(GetData().y, 0, std::max(taskInfo.Star - 1, 0)); }

bool ExploreTask::CheckClaim() const {
    const Vector3Int data = GetData();
    return data.y < taskInfo.Star && data.x >= At(nums, data.y);
}

int ExploreTask::GetNeed() const { return At(nums, Step()); }

int ExploreTask::CurReward() const { return At(rewards, Step()); }

bool ExploreTask::AllDone() const { return GetData().y >= taskInfo.Star; }

void ExploreTask::AddNum(int num) { manager.AddNum(taskInfo.Id, num); }

}  // namespace Mossvale
