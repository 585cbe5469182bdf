/*
 * Keeps the star tasks on top of a map record that holds the actual numbers, with each task tied
 * to its entry by index. SetData has to come first, since NewTask does nothing without a record
 * and InitTask then builds no tasks. Counts arrive through AddNum and claims through AddScore, and
 * both keep hasReward in step, firing an event when it flips. Claimed stars and track rewards are
 * saved at once.
 */
#include "explore/tasks/ExploreTaskManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/ExploreTipChangeEventArgs.h"
#include "explore/MapData.h"
#include "tov/core/Game.h"

namespace Mossvale {

void ExploreTaskManager::SetData(MapData& data) {
    // Tasks built for another record are dropped together with byId, which points into them.
    // Binding the same record again keeps them.
    if (dataMap != &data) {
        tasks.clear();
        byId.clear();
        hasReward = false;
    }
    dataMap = &data;
}

void ExploreTaskManager::NewTask() {
    if (!dataMap) return;
    dataMap->TaskNum = 0;
    dataMap->Tasks.assign(ExploreMapHelper::AllTasks().size(), Vector3Int{});
}

// Destroys the earlier task objects, so pointers obtained from Find or AllTasks before this call
// are no longer valid. The track's scores are loaded before the early returns and are there even
// when no tasks are built.
void ExploreTaskManager::InitTask() {
    tasks.clear();
    byId.clear();
    hasReward = false;
    taskScores = ExploreMapHelper::TaskScores();
    if (!dataMap) return;
    const std::string map = "Explore level " + std::to_string(owner.Id()) + ": ";
    const auto& allNums = ExploreMapHelper::TaskNums();
    auto level = allNums.find(owner.Id());
    if (level == allNums.end()) {
        Engine::Log::Error(map + "has no star task thresholds; its tasks are not counted");
        return;
    }
    const auto& kinds = ExploreMapHelper::AllTasks();
    const auto& rewards = ExploreMapHelper::TaskRewards();
    // The four lists are matched by position, so the shortest sets the limit: a record with 17
    // entries against 19 kinds gives 17 tasks.
    const size_t count = std::min({dataMap->Tasks.size(), kinds.size(), level->second.size(), rewards.size()});
    for (size_t i = 0; i < count; ++i) {
        Vector3Int& entry = dataMap->Tasks[i];
        const ExploreTaskInfo& kind = kinds[i];
        // For a kind with 3 stars, a saved (-2, 5, 1) becomes (0, 3, 1). The entry is a reference,
        // so the record itself is corrected, though nothing is saved here.
        if (entry.x < 0 || entry.y < 0 || entry.y > kind.Star || entry.z < 0 || entry.z > 1) {
            Engine::Log::Warning(map + "star task " + std::to_string(kind.Id) + " was saved as (" +
                                 std::to_string(entry.x) + ", " + std::to_string(entry.y) + ", " +
                                 std::to_string(entry.z) + "); it is taken within its bounds");
            entry.x = std::max(entry.x, 0);
            entry.y = std::clamp(entry.y, 0, kind.Star);
            entry.z = std::clamp(entry.z, 0, 1);
        }
        auto task = std::make_unique<ExploreTask>(*this, static_cast<int>(i), kind, level->second[i], rewards[i]);
        if (task->CheckClaim()) hasReward = true;
        // The pointer is taken before the move empties `task`. The object stays where it is when
        // the vector grows, so byId remains valid.
        byId.emplace(kind.Id, task.get());
        tasks.push_back(std::move(task));
    }
}

ExploreTask* ExploreTaskManager::Find(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

void ExploreTaskManager::AddNum(int id, int num) {
    ExploreTask* task = Find(id);
    if (!task) return;
    AddDataNum(task->Index(), num);
    // Checked after the count has been added, and skipped while the flag is up, so further
    // progress does not fire the event again.
    if (!hasReward && task->CheckClaim()) SetHasReward(true);
}

Vector3Int ExploreTaskManager::AddDataNum(int i, int num) {
    if (!dataMap || i < 0 || static_cast<size_t>(i) >= dataMap->Tasks.size()) return {};
    Vector3Int& entry = dataMap->Tasks[static_cast<size_t>(i)];
    entry.x += num;
    return entry;
}

bool ExploreTaskManager::AddScore(ExploreTask& task) {
    if (!dataMap || !task.CheckClaim()) return false;
    // The reward is read while y still counts only the earlier stars. Raising y comes next, and
    // CheckCanClaim runs last so that it judges the tasks after this claim.
    dataMap->TaskNum += task.CurReward();
    dataMap->Tasks[static_cast<size_t>(task.Index())].y += 1;
    SaveMap();
    CheckCanClaim();
    return true;
}

// Only ever lowers the flag; raising it is left to AddNum and InitTask.
void ExploreTaskManager::CheckCanClaim() {
    const bool waiting = std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->CheckClaim(); });
    if (!waiting && hasReward) SetHasReward(false);
}

bool ExploreTaskManager::GetReward(int i) {
    if (!dataMap || i < 0 || static_cast<size_t>(i) >= taskScores.size() ||
        static_cast<size_t>(i) >= dataMap->Tasks.size()) {
        return false;
    }
    // Here `i` is a track position, not a task: z of entry i records the claim of track cell i,
    // while x and y of the same entry belong to task i.
    Vector3Int& entry = dataMap->Tasks[static_cast<size_t>(i)];
    if (entry.z >= 1) return false;
    entry.z += 1;
    SaveMap();
    return true;
}

int ExploreTaskManager::CurScore() const { return dataMap ? dataMap->TaskNum : 0; }

Vector3Int ExploreTaskManager::GetData(int i) const {
    if (!dataMap || i < 0 || static_cast<size_t>(i) >= dataMap->Tasks.size()) return {};
    return dataMap->Tasks[static_cast<size_t>(i)];
}

void ExploreTaskManager::SetHasReward(bool value) {
    // Stored before the event fires, so a handler that asks HasReward gets the new value.
    hasReward = value;
    if (auto* events = TovFramework::Game::Event) {
        events->Fire(this, ExploreTipChangeEventArgs::Create(*events, ExploreTipChangeEventArgs::TaskIndex, value));
    }
}

void ExploreTaskManager::SaveMap() { owner.SaveMapData(false); }

}  // namespace Mossvale
