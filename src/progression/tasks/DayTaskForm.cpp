/*
 * Runs the daily task window from lookup to close. OnInit finds the parts once, and each OnOpen
 * subscribes to liveness changes, then fills the task rows from the task record in the order
 * RowOrder gives. A liveness event redraws the two chest rows only, so task rows keep their places
 * until the next opening. OnClose ends the subscription that OnOpen made.
 */
#include "progression/tasks/DayTaskForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/UserInfo.h"
#include "progression/LiveChangeEventArgs.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/DayTaskItem.h"
#include "progression/tasks/DayTaskReward.h"
#include "progression/tasks/TaskForms.h"
#include "progression/tasks/WeekTaskReward.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void DayTaskForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    dayTaskReward = WuiParts::Get<DayTaskReward>(root, "Panel/Bg/DayTaskReward");
    weekTaskReward = WuiParts::Get<WeekTaskReward>(root, "Panel/Bg/WeekTaskReward");
    if (Engine::GameObject* items = root.Find("Panel/Bg/Items")) items->GetComponentsInChildren(dayTaskItems, true);
    if (Engine::GameObject* target = root.Find("Panel/Bg/DayTaskReward/LiveText")) ActivityTrans = &target->GetTransform();
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (!dayTaskReward || !weekTaskReward || dayTaskItems.size() != TaskManager::DayTaskNum) {
        // Only a warning, since the code below checks for absent chest rows and works with
        // whatever number of task rows was found.
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its chest rows or twelve task rows.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    TaskForms::ShowHead(HeadImage);
}

// Sorts the indexes into three lists and joins them, which keeps index order within each group. A
// negative counter means claimed and is tested first, as it would otherwise count as running.
// Counters {3, -1, 5} with needs {5, 5, 5} give {2, 0, 1}. The loop ends at the shorter vector, so
// a returned index is valid in both.
std::vector<int> DayTaskForm::RowOrder(const std::vector<int>& counters, const std::vector<int>& needs) {
    std::vector<int> reached, running, claimed;
    for (size_t i = 0; i < counters.size() && i < needs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (counters[i] < 0) claimed.push_back(index);
        else if (counters[i] >= needs[i]) reached.push_back(index);
        else running.push_back(index);
    }
    reached.insert(reached.end(), running.begin(), running.end());
    reached.insert(reached.end(), claimed.begin(), claimed.end());
    return reached;
}

void DayTaskForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (auto* events = TovFramework::Game::Event) {
        // The handler captures this form, so the handle is kept for OnClose to remove it.
        liveChange = events->Subscribe<LiveChangeEventArgs>([this](const void*, LiveChangeEventArgs&) { Reflash(); });
    }
    const TaskManager* tasks = Mossvale::Mossvale::TaskManager;
    const TaskInfo& info = UserInfo::CurTaskInfo();
    if (tasks) {
        std::vector<int> needs;
        for (const DayTaskInfo& task : tasks->GetDayTaskInfos()) needs.push_back(task.NeedTime);
        const std::vector<int> order = RowOrder(info.DayTasks, needs);
        for (size_t row = 0; row < dayTaskItems.size(); ++row) {
            // Rows left over after the last task are hidden. Tasks beyond the last row are not
            // shown.
            const bool shown = row < order.size();
            dayTaskItems[row]->GetGameObject().SetActive(shown);
            if (!shown) continue;
            // The definition and the counter are picked by task index, not by row position, and
            // the row keeps that index for its claim.
            const auto index = static_cast<size_t>(order[row]);
            dayTaskItems[row]->Init(*this, tasks->GetDayTaskInfos()[index], order[row], info.DayTasks[index]);
        }
    }
    Reflash();
}

void DayTaskForm::Reflash() {
    if (dayTaskReward) dayTaskReward->Reflash();
    if (weekTaskReward) weekTaskReward->Reflash();
}

Engine::Vec3 DayTaskForm::ActivityPosition() const { return ActivityTrans ? ActivityTrans->Position() : Engine::Vec3{}; }

void DayTaskForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

void DayTaskForm::OnClose(bool isShutdown, const std::any& userData) {
    // Runs on shutdown as well, because the flag is not tested here.
    if (ShopManager* shop = Mossvale::Mossvale::ShopManager) shop->MoveBox();
    if (auto* events = TovFramework::Game::Event; events && liveChange) {
        events->Unsubscribe(LiveChangeEventArgs::EventId, liveChange);
    }
    // Zero stands for no subscription, so another close would not unsubscribe a second time.
    liveChange = 0;
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mossvale
