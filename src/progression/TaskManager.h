// The player's short goals: twelve daily tasks that pay gold or diamonds and
// liveness points, five day and three week liveness chests, and three
// main-task slots (the build chain, the key chain and a random task). Pieces,
// the wallet, orders and the store report to it; it saves "UserInfo.TaskInfo"
// at every change and, while the island is shown, opens the task-complete
// and level-up forms one at a time (completions first, then one level-up
// form per level reached, lowest first).
#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "progression/ITaskManager.h"
#include "progression/MainTaskInfo.h"
#include "progression/tasks/DayTaskInfo.h"
#include "progression/tasks/TaskReward.h"
#include "tov/data/DataTable.h"

namespace Engine {
class Random;
class WallClock;
}  // namespace Engine
namespace TovFramework {
class EventPool;
class UIManager;
}  // namespace TovFramework

namespace Mossvale {

class DRBox;
class DRLevel;
class GameManager;
class IEventSDKController;
class IGuideManager;
class UITaskArgs;
struct TaskInfo;

class TaskManager : public Engine::Component, public ITaskManager {
public:
    static constexpr int DayTaskNum = 12;
    static constexpr int DayChestNum = 5;
    static constexpr int DayChestStep = 20;   // day liveness per day chest
    static constexpr int DayLivenessMax = 100;  // the fifth day chest
    static constexpr std::array<int, 3> WeekNums = {200, 400, 700};
    // Gold for a random task, by MainTaskType - 3 (MergePlant .. GetGold).
    static constexpr std::array<int, 8> rewardGold = {10, 10, 5, 5, 15, 10, 5, 15};
    // The island whose resource a random cut task asks for, by open areas - 1.
    static constexpr std::array<int, 35> ResTileLevels = {1, 1, 1, 1, 2, 2,  2,  3,  3,  3,  4,  4,
                                                          4, 5, 5, 5, 6, 6,  6,  7,  7,  7,  7,  8,
                                                          8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11};

    // What the tasks stand on; an empty link is taken from the registry or,
    // for the clock and the random source, leaves the day at 1970 and every
    // draw at its first island (logged once at Init).
    struct Links {
        const Engine::WallClock* clock = nullptr;
        Engine::Random* random = nullptr;
        TovFramework::EventPool* events = nullptr;
        TovFramework::UIManager* ui = nullptr;
        GameManager* gameManager = nullptr;
        IGuideManager* guideManager = nullptr;
        IEventSDKController* analytics = nullptr;
        const TovFramework::DataTable<DRBox>* boxTable = nullptr;
        const TovFramework::DataTable<DRLevel>* levelTable = nullptr;
    };
    void SetLinks(Links value);

    // Start-up, after the save store has loaded: the day check, OpenGame
    // counted, the red dot set, the record saved.
    void Init();
    // The main island is shown (true) or left: forms wait while it is not.
    void GameStart() { gameStart = true; }
    void GamePause() { gameStart = false; }

    // Reports.
    void AddTaskNum(int type, int num) override;
    void MainTaskDone(int type, int id, int num) override;
    void LevelUp(int level) override;
    void CheckToday() override;

    // Main-task slots.
    MainTaskInfo* AddNewMainTask(int type, int id, int num, bool save) override;
    void AddMainTask(int type, int id, int num) override;
    void ShowNewTask(int type) override;
    void NoShowMainTask() override { canShowMainTask = false; }
    void SetCanShowMainTask(bool value) override { canShowMainTask = value; }
    void NewTaskDone() override { canShowMainTask = true; }
    bool CanShowMainTask() const { return canShowMainTask; }

    // The daily task form's side: a claim (after the form has paid the
    // task's reward) and the red dot.
    void TaskDone(int index);
    void ReflashDailyReward(bool fire);
    bool HasDailyReward() const { return hasDailyReward; }
    const std::array<DayTaskInfo, DayTaskNum>& GetDayTaskInfos() const { return dayTaskInfos; }
    // Day chests reached: DayLiveness / 20, at most 5.
    static int DayChestsReached(int dayLiveness);

    // Rewards: of a main task (Build and Key from the piece's row, the rest
    // gold by kind and experience by level), and of reaching `level`.
    TaskReward GetRewardGold(int type, int id) const;
    TaskReward GetLevelReward(int level) const;
    // Whether a chain task's island is past the last one: stored, never shown.
    static bool ChainFinished(const MainTaskInfo& task);
    // A task in its slot that can still advance: not empty, its chain not
    // past the last island, not a witch task once every area is open.
    static bool CanProgress(const MainTaskInfo& task);

    // The forms waiting for their turn.
    std::size_t WaitingCompletions() const { return mainTaskArgs.size(); }
    // The finished task queued `index`-th (0 the oldest), or none.
    const UITaskArgs* WaitingCompletion(std::size_t index) const {
        return index < mainTaskArgs.size() ? mainTaskArgs[index].get() : nullptr;
    }
    std::size_t WaitingLevels() const { return levelUps.size(); }

protected:
    // The form queue.
    void Update() override;

private:
    TaskInfo& Record() const;
    std::int64_t Now() const;
    bool IsGuide() const;
    IEventSDKController& Analytics() const;
    void FireTip(bool show);
    void FireMainTask(int type, int num);
    bool OpenForm(int formId, std::any userData);

    MainTaskInfo& SlotOf(int type) const;
    // The follow-up of a finished task, already put into its slot; none past the chain's end.
    std::optional<MainTaskInfo> NextMainTask(int type, int id);
    std::optional<MainTaskInfo> NewRandomTask(int type);
    // Liveness points gained (written with the next save).
    void AddLive(int num);
    void FillDayTasks();

    Links links;
    std::array<DayTaskInfo, DayTaskNum> dayTaskInfos{};
    std::deque<std::shared_ptr<UITaskArgs>> mainTaskArgs;
    std::deque<int> levelUps;
    bool canShowMainTask = false;
    bool hasDailyReward = false;
    bool gameStart = false;
};

}  // namespace Mossvale
