// The task manager's start-up, its day and week rollover, the daily tasks
// with their liveness and red dot, and the form queue. The main-task slots
// and their chains are in TaskManagerMain.cpp.
#include "progression/TaskManager.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "progression/DayTaskType.h"
#include "progression/IGuideManager.h"
#include "progression/TaskInfo.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/UITaskArgs.h"
#include "services/IEventSDKController.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int DailyDot = 0;  // the red-dot slot of the daily tasks
constexpr int WeekDays = 6;  // a weekly period is its first day and the six after it

using Day = DayTaskType;
int Index(Day type) { return static_cast<int>(type); }

// The twelve daily tasks, in index order.
std::array<DayTaskInfo, TaskManager::DayTaskNum> Definitions() {
    // AddTaskNum, TaskDone and ReflashDailyReward pair each definition with the saved counter at
    // the same position, so the rows must stay in the order of the DayTaskType values.
    return {{
        {Index(Day::OpenGame), 1, 5, 1, 5, "UI_icon_dailySignin", "OpenGame"},
        {Index(Day::MakeAnyMerge), 9, 5, 1, 5, "UI_icon_merge1", "MakeAnyMerges"},
        {Index(Day::MakeFiveMerge), 5, 10, 1, 5, "UI_icon_merge2", "MergeFiveObjects"},
        {Index(Day::UseMagic), 10, 5, 1, 5, "UI_icon_mine", "UseMagicStick"},
        {Index(Day::CollectFood), 9, 5, 1, 10, "UI_icon_food", "CollectFoods"},
        {Index(Day::CompleteOrder), 5, 10, 1, 10, "UI_icon_dailyorder", "CompleteOrder"},
        {Index(Day::OpenChest), 5, 10, 1, 10, "UI_icon_treasure", "OpenChests"},
        {Index(Day::CollectGold), 200, 15, 2, 1, "UI_icon_gold", "CollectGolds"},
        {Index(Day::SpendGold), 300, 15, 2, 1, "UI_icon_gold", "SpendGold"},
        {Index(Day::BuyEnergy), 2, 20, 2, 2, "UI_icon_power", "BuyEnergy"},
        {Index(Day::WatchAds), 1, 15, 2, 3, "UI_Icon_advert", "WatchAds"},
        {Index(Day::SpendDiamond), 25, 20, 1, 15, "UI_icon_Diamonds", "SpendDiamond"},
    }};
}

}  // namespace

// Only the event pool and the UI manager fall back to the framework's own, read once at this
// moment. The other links stay null, and the methods below cope with that where they use them.
void TaskManager::SetLinks(Links value) {
    links = value;
    if (!links.events) links.events = TovFramework::Game::Event;
    if (!links.ui) links.ui = TovFramework::Game::UI;
}

TaskInfo& TaskManager::Record() const { return UserInfo::CurTaskInfo(); }

std::int64_t TaskManager::Now() const {
    // Without a clock the time is 0, the start of 1970.
    return links.clock ? TovFramework::TimeUtility::currentTimeMillis(*links.clock) : 0;
}

bool TaskManager::IsGuide() const {
    if (links.guideManager) return links.guideManager->IsGuide();
    // With no guide manager linked, a default-constructed one answers.
    return IGuideManager().IsGuide();
}

IEventSDKController& TaskManager::Analytics() const {
    // One shared default controller stands in for a missing link, so callers can report without a
    // null check.
    static IEventSDKController none;
    return links.analytics ? *links.analytics : none;
}

void TaskManager::FireTip(bool show) {
    if (links.events) links.events->Fire(this, TipChangeEventArgs::Create(*links.events, DailyDot, show));
}

// ---- Start-up and the day ----

void TaskManager::Init() {
    if (!links.clock) Engine::Log::Warning("TaskManager: no wall clock; the daily tasks reset as on 1970-01-01");
    TaskInfo& info = Record();
    if (!info.DayTasks.empty() && info.DayTasks.size() != DayTaskNum) {
        Engine::Log::Warning("Saved daily tasks hold " + std::to_string(info.DayTasks.size()) +
                             " counters instead of 12; the missing ones start at 0 and extra ones are dropped");
        // Only a non-empty list of the wrong size is mended here, which keeps the counters already
        // saved. An empty one is left to CheckToday.
        info.DayTasks.resize(DayTaskNum, 0);
    }
    // The rollover comes before OpenGame is counted. The other way round, the first start of a new
    // day would have its count wiped by FillDayTasks.
    CheckToday();
    canShowMainTask = true;
    // The definitions must be in place before the next two calls, because both compare counters
    // with NeedTime.
    dayTaskInfos = Definitions();
    AddTaskNum(Index(Day::OpenGame), 1);
    ReflashDailyReward(false);
    // The tutorial hands out its own tasks.
    if (IsGuide()) {
        // Id 0 empties a slot: MainTaskDone counts nothing for it and CanProgress answers false.
        info.BuildTask.Id = 0;
        info.KeyTask.Id = 0;
        info.RandomTask.Id = 0;
    }
    UserInfo::SaveTaskInfo();
}

void TaskManager::FillDayTasks() { Record().DayTasks.assign(DayTaskNum, 0); }

// Resets the day's counters, liveness and claimed chests once the saved DayTime is no longer
// today. The week is looked at only on such a day change, so a second call on the same day does
// nothing.
void TaskManager::CheckToday() {
    if (!links.clock) {
        // With no clock no day can end, so progress is kept and only a list of the wrong size is
        // replaced.
        if (Record().DayTasks.size() != DayTaskNum) FillDayTasks();
        return;
    }
    TaskInfo& info = Record();
    if (TovFramework::TimeUtility::IsToday(*links.clock, info.DayTime)) return;
    info.DayTime = Now();
    info.DayLiveness = 0;
    info.DayGetNum = 0;
    FillDayTasks();
    // WeekTime holds the last day of the running period, and 0 means none has begun. A new period
    // starts on the day the player returns, not on a fixed weekday.
    if (info.WeekTime == 0 || TovFramework::TimeUtility::SmallToday(*links.clock, info.WeekTime)) {
        info.WeekTime = TovFramework::TimeUtility::DayLater(*links.clock, WeekDays);
        info.WeekGetNum = 0;
        info.WeekLiveness = 0;
    }
}

// ---- Daily tasks ----

void TaskManager::AddTaskNum(int type, int num) {
    TaskInfo& info = Record();
    if (type < 0 || type >= DayTaskNum || static_cast<int>(info.DayTasks.size()) != DayTaskNum) return;
    int& counter = info.DayTasks[static_cast<size_t>(type)];
    const int need = dayTaskInfos[static_cast<size_t>(type)].NeedTime;
    // A counter below 0 is a claimed task and one at its need is finished and waiting for its
    // claim. Neither moves again until the next day, so the tip and the report below happen once
    // per task.
    if (counter < 0 || counter >= need) return;
    counter += num;
    UserInfo::SaveTaskInfo();
    // The counter is not cut to the need: with a need of 9, a report of 5 on top of 7 leaves 12,
    // which still reads as finished.
    if (counter < need) return;
    hasDailyReward = true;
    FireTip(true);
    Analytics().DayTaskDone(TaskNames::DayTask(type), 1);
}

void TaskManager::TaskDone(int index) {
    TaskInfo& info = Record();
    if (index < 0 || index >= DayTaskNum || static_cast<int>(info.DayTasks.size()) != DayTaskNum) return;
    AddLive(dayTaskInfos[static_cast<size_t>(index)].LiveNum);
    // The mark -1 stops AddTaskNum from counting further and keeps ReflashDailyReward from finding
    // the task again. Liveness and mark are both set before the save below, so they are stored
    // together.
    info.DayTasks[static_cast<size_t>(index)] = -1;
    Analytics().DayTaskDone(TaskNames::DayTask(index), 2);
    UserInfo::SaveTaskInfo();
    // The dot is worked out afresh rather than cleared, since another task may be waiting or the
    // new liveness may have reached a chest.
    ReflashDailyReward(true);
}

void TaskManager::AddLive(int num) {
    TaskInfo& info = Record();
    const int oldDay = info.DayLiveness, oldWeek = info.WeekLiveness;
    info.DayLiveness += num;
    info.WeekLiveness += num;
    // A chest is reached when the whole number of steps grows: going from 18 to 23 turns 0 into 1
    // and reports DayReward_1. At 100 and above nothing more is reported.
    if (oldDay < DayLivenessMax && info.DayLiveness / DayChestStep > oldDay / DayChestStep) {
        Analytics().DayTaskDone("DayReward_" + std::to_string(oldDay / DayChestStep + 1), 1);
    }
    const int weekStep = WeekNums[0];
    // The first two week chests lie 200 apart, so division finds them: 395 to 405 turns 1 into 2
    // and reports WeekReward_2. The third, at 700, is off that grid and is compared directly
    // below.
    if (oldWeek < WeekNums[1] && info.WeekLiveness / weekStep > oldWeek / weekStep) {
        Analytics().DayTaskDone("WeekReward_" + std::to_string(oldWeek / weekStep + 1), 1);
    } else if (oldWeek >= WeekNums[1] && oldWeek < WeekNums[2] && info.WeekLiveness >= WeekNums[2]) {
        Analytics().DayTaskDone("WeekReward_3", 1);
    }
}

int TaskManager::DayChestsReached(int dayLiveness) {
    const int reached = dayLiveness / DayChestStep;
    // Kept within 0 to 5: a liveness of 45 gives 2, and 130 gives 5 instead of 6.
    return reached < 0 ? 0 : (reached > DayChestNum ? DayChestNum : reached);
}

// Looks for anything left to claim, in turn a finished task, a day chest and a week chest, and
// stops at the first find. With `fire` false only the flag changes and no event goes out.
void TaskManager::ReflashDailyReward(bool fire) {
    const TaskInfo& info = Record();
    bool found = false;
    for (size_t i = 0; i < info.DayTasks.size() && i < dayTaskInfos.size() && !found; ++i) {
        found = info.DayTasks[i] >= dayTaskInfos[i].NeedTime;
    }
    for (int i = 0; i < DayChestsReached(info.DayLiveness) && !found; ++i) {
        // Chest i has the bit 2 << i, so the first chest is 2 and the second 4. With a liveness of
        // 45 and DayGetNum 2, the second chest is unclaimed and lights the dot.
        found = (info.DayGetNum & (2 << i)) == 0;
    }
    // The loop ends at the first threshold not reached, which relies on WeekNums being in rising
    // order.
    for (size_t k = 0; k < WeekNums.size() && info.WeekLiveness >= WeekNums[k] && !found; ++k) {
        found = (info.WeekGetNum & (2 << k)) == 0;
    }
    hasDailyReward = found;
    if (fire) FireTip(hasDailyReward);
}

// ---- The form queue ----

void TaskManager::LevelUp(int level) { levelUps.push_back(level); }

bool TaskManager::OpenForm(int formId, std::any userData) {
    if (links.ui && UIExtension::OpenUIForm(*links.ui, formId, std::move(userData))) return true;
    Engine::Log::Error("Task form " + std::to_string(formId) + " could not be opened; the task queue goes on without it.");
    return false;
}

void TaskManager::Update() {
    if (!gameStart || !canShowMainTask) return;
    if (!mainTaskArgs.empty()) {
        std::shared_ptr<UITaskArgs> args = std::move(mainTaskArgs.front());
        // The entry leaves the queue before its form is opened, so a form that fails is dropped
        // and not tried again at every update.
        mainTaskArgs.pop_front();
        if (links.gameManager) links.gameManager->HideTask(args->TaskInfo.Type);
        // An opened form shuts the gate until NewTaskDone, ShowNewTask or SetCanShowMainTask opens
        // it again. A failed one leaves it open, and the next update takes the next entry.
        canShowMainTask = !OpenForm(static_cast<int>(UIFormId::TaskCompleteForm), args);
        return;
    }
    if (levelUps.empty()) return;
    const int level = levelUps.front();
    levelUps.pop_front();
    canShowMainTask = !OpenForm(static_cast<int>(UIFormId::LevelForm), level);
}

}  // namespace Mossvale
