// What the wallet and the pieces report to the task manager. The base answers
// as a task list that counts nothing: progress hooks never fail and a report
// that does not apply is ignored.
#pragma once

namespace Mossvale {

class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    // Daily progress; `type` is a DayTaskType.
    virtual void AddTaskNum(int type, int num) { (void)type, (void)num; }
    // Main-task progress; `type` is a MainTaskType.
    virtual void MainTaskDone(int type, int id, int num) { (void)type, (void)id, (void)num; }
    // A level was gained: the level-up form is due.
    virtual void LevelUp() {}
    // The day check on every resume.
    virtual void CheckToday() {}
};

}  // namespace Mossvale
