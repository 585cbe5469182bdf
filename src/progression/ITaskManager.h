// What the wallet, the pieces, the dialogues and the tutorial report to the
// task manager. The base answers as a task list that counts nothing: progress
// hooks never fail and a report that does not apply is ignored.
#pragma once

namespace Mossvale {

struct MainTaskInfo;

class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    // Daily progress; `type` is a DayTaskType.
    virtual void AddTaskNum(int type, int num) { (void)type, (void)num; }
    // Main-task progress; `type` is a MainTaskType.
    virtual void MainTaskDone(int type, int id, int num) { (void)type, (void)id, (void)num; }
    // Level `level` was reached: its level-up form is due.
    virtual void LevelUp(int level) { (void)level; }
    // The day check on every resume.
    virtual void CheckToday() {}
    // Puts a new main task into its slot (`type` a MainTaskType); none when
    // its chain is finished.
    virtual MainTaskInfo* AddNewMainTask(int type, int id, int num, bool save) {
        (void)type, (void)id, (void)num, (void)save;
        return nullptr;
    }
    // Puts a new main task into its slot and announces it with the new-task form.
    virtual void AddMainTask(int type, int id, int num) { (void)type, (void)id, (void)num; }
    // Opens the new-task form of the key or build slot, and lets task forms show again.
    virtual void ShowNewTask(int type) { (void)type; }
    // Holds task forms back while a dialogue or a palace unlock plays.
    virtual void NoShowMainTask() {}
    // Lets the held-back task forms show again (a dialogue has ended).
    virtual void SetCanShowMainTask(bool value) { (void)value; }
    // Lets the held-back task forms show again once a form or a palace's unlock is done.
    virtual void NewTaskDone() {}
};

}  // namespace Mossvale
