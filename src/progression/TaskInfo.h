// The task progress saved under "UserInfo.TaskInfo": daily counters and
// liveness, the taken chests as bits, and the three main-task slots.
#pragma once
#include <cstdint>
#include <vector>

#include "progression/MainTaskInfo.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

struct TaskInfo {
    std::int64_t DayTime = 0;
    std::int64_t WeekTime = 0;
    std::int32_t WeekLiveness = 0;
    std::int32_t DayLiveness = 0;
    std::int32_t DayGetNum = 0;
    std::int32_t WeekGetNum = 0;
    // Indexed by daily task; -1 is claimed today.
    std::vector<std::int32_t> DayTasks;
    MainTaskInfo BuildTask;
    MainTaskInfo KeyTask;
    MainTaskInfo RandomTask;

    bool operator==(const TaskInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = TaskInfo;
        return std::tuple{MakeField("DayTime", &R::DayTime),           MakeField("WeekTime", &R::WeekTime),
                          MakeField("WeekLiveness", &R::WeekLiveness), MakeField("DayLiveness", &R::DayLiveness),
                          MakeField("DayGetNum", &R::DayGetNum),       MakeField("WeekGetNum", &R::WeekGetNum),
                          MakeField("DayTasks", &R::DayTasks),         MakeField("BuildTask", &R::BuildTask),
                          MakeField("KeyTask", &R::KeyTask),           MakeField("RandomTask", &R::RandomTask)};
    }
};

}  // namespace Mossvale
