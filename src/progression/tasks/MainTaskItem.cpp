/*
 * Shows one main task with its rewards and leads the player to it. Init copies the type and id out
 * of the given view, so the find button needs only those two numbers afterwards. FindArrows turns
 * them into a list of places to point at, best first, and FindBtnClick opens the first one that
 * works.
 */
#include "progression/tasks/MainTaskItem.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MainTaskType.h"
#include "progression/TaskManager.h"
#include "progression/tasks/MainTaskForm.h"
#include "progression/tasks/TaskForms.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/TaskView.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// These three are compared with or added to the part of an id below 1000; the thousands are the
// island.
constexpr int ResPiece = 401;
constexpr int AnimalPiece = 101;
constexpr int PalacePiece = 701;
constexpr int PlantToFood = 3;  // a crop task's id is its plant three levels above the one to merge

}  // namespace

void MainTaskItem::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "FindBtn", [this] { FindBtnClick(); });
}

void MainTaskItem::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    DesText = WuiParts::Get<Engine::Text>(root, "DesText");
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardImage");
    ExpImage = WuiParts::Get<Engine::Image>(root, "ExpImage");
    RewardText = WuiParts::Get<Engine::Text>(root, "RewardText");
    XpText = WuiParts::Get<Engine::Text>(root, "XpText");
    taskView = WuiParts::Get<TaskView>(root, "TaskView");
}

void MainTaskItem::Init(MainTaskForm& form, const TaskView& view) {
    Bind();
    taskForm = &form;
    const MainTaskInfo& task = view.Info();
    curType = task.Type;
    curId = task.Id;
    TaskReward reward;
    if (const TaskManager* tasks = Mossvale::Mossvale::TaskManager) reward = tasks->GetRewardGold(curType, curId);
    if (taskView) taskView->InitView(view);
    if (DesText) DesText->SetText(WuiParts::Localised(TaskNames::Description(task)));
    // Palace and animal tasks show fixed icons, 1 (gold) and 2 (diamonds), while the amounts still
    // come from the reward.
    const bool special = TaskNames::IsPalace(task) || TaskNames::IsAnimal(task);
    TaskForms::ShowNative(RewardImage, TaskForms::RewardIcon(special ? 1 : reward.x));
    TaskForms::ShowNative(ExpImage, TaskForms::RewardIcon(special ? 2 : reward.width));
    if (RewardText) RewardText->SetText(std::to_string(reward.y));
    if (XpText) XpText->SetText(std::to_string(reward.height));
}

// Later entries are fallbacks for earlier ones. An unlisted type gives an empty list.
std::vector<MainTaskItem::Arrow> MainTaskItem::FindArrows(int type, int id) {
    const int island = id / 1000;
    const int res = island * 1000 + ResPiece;
    switch (static_cast<MainTaskType>(type)) {
        case MainTaskType::Build:
            // Build task 2703 tries piece 2702 first and then resource 2401. Task 2701 goes
            // straight to 2401, with no attempt at a piece before it.
            if (id % 1000 == PalacePiece) return {{ArrowTipType::Res, res}};
            return {{ArrowTipType::Build, id - 1}, {ArrowTipType::Res, res}};
        case MainTaskType::Key:
            // The same pattern for keys: 2103 tries key 2102 and then resource id 0, while 2101
            // has only the latter.
            if (id % 1000 == AnimalPiece) return {{ArrowTipType::Res, 0}};
            return {{ArrowTipType::Key, id - 1}, {ArrowTipType::Res, 0}};
        // Task id 1205 points at plant 1202.
        case MainTaskType::MergePlant: return {{ArrowTipType::Plant, id - PlantToFood}};
        case MainTaskType::Feed: return {{ArrowTipType::Animal, id}};
        case MainTaskType::AttackWitch: return {{ArrowTipType::Attack, 0}};
        case MainTaskType::CutRes: return {{ArrowTipType::Res, id}};
        case MainTaskType::OpenBox: return {{ArrowTipType::Treasure, 0}};
        case MainTaskType::SuperMerge: return {{ArrowTipType::Merge, 0}};
        case MainTaskType::GetFood: return {{ArrowTipType::Food, id}};
        case MainTaskType::GetGold: return {{ArrowTipType::Gold, 0}};
        default: return {};
    }
}

void MainTaskItem::FindBtnClick() {
    if (taskForm) taskForm->Close();
    for (const Arrow& arrow : FindArrows(curType, curId)) {
        // A false result means this arrow could not be opened, so the next candidate gets its
        // turn; the first success ends the search.
        if (TaskForms::OpenArrowTip(arrow.kind, arrow.id)) return;
    }
}

}  // namespace Mossvale
