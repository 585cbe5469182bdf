/*
 * Lists the star tasks and runs the score track with its reward cells. OnInit collects rows and
 * cells; OnOpen fills the rows and calls InitScore, which builds the track and picks the current
 * cell. GetScore adds a claimed star's score at once but leaves the track alone until the drop
 * effect lands, when ReflashScoreView moves the current cell on. Both track methods end in
 * ReflashFillAmount, which derives the bar and the scroll position from curRewardView and scores.
 */
#include "explore/tasks/ExploreTaskForm.h"

#include <algorithm>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "explore/ExploreManager.h"
#include "explore/tasks/ExploreTask.h"
#include "explore/tasks/ExploreTaskItem.h"
#include "explore/tasks/ExploreTaskManager.h"
#include "explore/tasks/ExploreTaskReward.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/Mossvale.h"
#include "progression/tasks/TaskForms.h"
#include "tov/core/Game.h"

namespace Mossvale {

namespace {

ExploreTaskManager* Tasks() {
    ExploreManager* explore = Mossvale::Mossvale::Explore;
    return explore ? &explore->Task() : nullptr;
}

// Looks at direct children and keeps their order, which later serves as the row or track index.
// Children without the part are skipped, so other objects may share the holder.
template <class T>
std::vector<T*> ChildrenWith(const Engine::GameObject& form, const char* path) {
    std::vector<T*> found;
    if (Engine::GameObject* holder = form.Find(path)) {
        for (const auto& child : holder->Children()) {
            if (auto* part = child->GetComponent<T>()) found.push_back(part);
        }
    }
    return found;
}

}  // namespace

void ExploreTaskForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    const Engine::GameObject& form = GetGameObject();
    HeadImage = WuiParts::Get<Engine::Image>(form, "Panel/Bg/HeadImage");
    TaskForms::ShowHead(HeadImage);
    taskItems = ChildrenWith<ExploreTaskItem>(form, "Panel/Bg/Tasks/Content");
    taskRewards = ChildrenWith<ExploreTaskReward>(form, "Panel/Bg/Track/Content");
    RewardImage = WuiParts::Get<Engine::Image>(form, "Panel/Bg/Track/Content/FillBg/Fill");
    if (Engine::GameObject* target = form.Find("Panel/Bg/ScoreTrans")) ScoreTrans = &target->GetTransform();
    RwardScroll = WuiParts::Get<Engine::ScrollRect>(form, "Panel/Bg/Track");
    // The track scrolls on the first opening already, before the view finds its content itself.
    if (Engine::GameObject* content = form.Find("Panel/Bg/Track/Content"); RwardScroll && content) {
        RwardScroll->SetContent(&Engine::RectTransform::Of(*content));
    }
    WuiParts::OnClick(form, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    if (taskItems.empty() || taskRewards.empty() || !RewardImage || !ScoreTrans) {
        Engine::Log::Warning("The explore task form lacks its rows, its track cells, its fill bar or its score mark.");
    }
}

void ExploreTaskForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    std::vector<ExploreTask*> waiting;
    std::vector<ExploreTask*> others;
    if (ExploreTaskManager* tasks = Tasks()) {
        // Tasks with a star to claim go first; within both groups the manager's order is kept.
        for (const auto& task : tasks->AllTasks()) (task->CheckClaim() ? waiting : others).push_back(task.get());
    }
    // Taken before the lists are joined, since it tells which leading rows are claimable: with 2
    // of 5 tasks waiting, rows 0 and 1.
    const size_t claimable = waiting.size();
    waiting.insert(waiting.end(), others.begin(), others.end());
    for (size_t i = 0; i < taskItems.size(); ++i) {
        ExploreTaskItem* row = taskItems[i];
        row->GetGameObject().SetActive(i < waiting.size());
        if (i < waiting.size()) row->Show(*this, *waiting[i], i < claimable);
    }
    if (waiting.size() > taskItems.size()) {
        Engine::Log::Warning("The explore task form has " + std::to_string(taskItems.size()) + " rows for " +
                             std::to_string(waiting.size()) + " tasks; the last ones are not shown.");
    }
    InitScore();
}

void ExploreTaskForm::InitScore() {
    // Without this reset the loop below would keep the old mark and choose no current cell for the
    // present score.
    curRewardView = nullptr;
    ExploreTaskManager* tasks = Tasks();
    scores = tasks ? tasks->Scores() : std::vector<Vector3Int>{};
    const int score = tasks ? tasks->CurScore() : 0;
    const size_t count = std::min(scores.size(), taskRewards.size());
    for (size_t i = 0; i < taskRewards.size(); ++i) taskRewards[i]->GetGameObject().SetActive(i < count);
    for (size_t i = 0; i < count; ++i) {
        bool current = false;
        // The current cell is the first whose score is not reached yet: with 10, 20 and 40 and a
        // score of 25, it is the third. If the whole table is reached, the last entry takes the
        // mark.
        if (!curRewardView && (scores[i].x > score || i + 1 == scores.size())) {
            curRewardView = taskRewards[i];
            current = true;
        }
        const bool claimed = tasks && tasks->GetData(static_cast<int>(i)).z >= 1;
        taskRewards[i]->Show(static_cast<int>(i), scores[i], score, claimed, current);
    }
    ReflashFillAmount();
}

void ExploreTaskForm::GetScore(ExploreTask& task, Engine::Image* icon) {
    ExploreTaskManager* tasks = Tasks();
    if (!tasks) return;
    const int before = tasks->CurScore();
    if (!tasks->AddScore(task)) return;
    // The effect shows the difference between the totals, which is what AddScore really added.
    const int added = tasks->CurScore() - before;
    auto* ui = TovFramework::Game::UI;
    // The effect may outlast this form, so the callback holds a weak reference and does nothing
    // once the form is gone or not available.
    auto landed = [self = Engine::WeakRef<ExploreTaskForm>(this)] {
        if (ExploreTaskForm* form = self.Get(); form && form->Available()) form->ReflashScoreView();
    };
    const std::string sprite = icon ? icon->Sprite() : std::string();
    // Without a UI manager, or if the effect does not open, the callback runs here, so the track
    // still catches up with the score already added.
    if (!ui || !UIExtension::OpenDropEffectForm(*ui, sprite, added, TaskForms::PositionOf(icon),
                                                ScoreTrans ? ScoreTrans->Position() : Engine::Vec3{}, false, landed)) {
        landed();
    }
}

void ExploreTaskForm::ReflashScoreView() {
    ExploreTaskManager* tasks = Tasks();
    const int score = tasks ? tasks->CurScore() : 0;
    // A claim may pass more than one cell: the current mark moves past all it reached.
    while (curRewardView) {
        // Starting on the first of 10, 20 and 40 with a score of 25, the loop marks two cells
        // claimable and stops at the third, which takes the new score.
        if (score < curRewardView->NeedScore()) {
            curRewardView->ReflashScore(score);
            break;
        }
        curRewardView->CanCliamView();
        const size_t next = static_cast<size_t>(curRewardView->Index()) + 1;
        // At the end of the track the mark stays on the last cell, the same choice InitScore
        // makes.
        if (next >= taskRewards.size() || next >= scores.size()) break;
        curRewardView = taskRewards[next];
        curRewardView->SetCurView(score);
    }
    ReflashFillAmount();
}

// A cell stands for a tenth of the bar, filled from the previous threshold to its own. With
// thresholds 10 and 30, a score of 20 and current 1 give 0.5 * 0.1 + 0.1 = 0.15. An index outside
// the table gives a full bar.
float ExploreTaskForm::FillFor(int score, int current, const std::vector<Vector3Int>& table) {
    if (current < 0 || static_cast<size_t>(current) >= table.size()) return 1;
    const int before = current > 0 ? table[static_cast<size_t>(current) - 1].x : 0;
    const int need = table[static_cast<size_t>(current)].x;
    // A threshold that does not rise above the one before counts as a finished cell, which also
    // avoids a division by zero.
    const float part = need > before ? static_cast<float>(score - before) / static_cast<float>(need - before) : 1.0f;
    return std::clamp(part * 0.1f + static_cast<float>(current) * 0.1f, 0.0f, 1.0f);
}

// The first cell gives 0, the start of the track, and later ones move on by a cell's width until
// the clamp holds them at the end. A negative index, meaning no current cell, gives the end too.
float ExploreTaskForm::ScrollFor(int current) {
    if (current < 0) return 1;
    return std::clamp(static_cast<float>(current) * CellWidth / ScrollWidth, 0.0f, 1.0f);
}

void ExploreTaskForm::ReflashFillAmount() {
    ExploreTaskManager* tasks = Tasks();
    const int current = curRewardView ? curRewardView->Index() : -1;
    if (RewardImage) RewardImage->SetFillAmount(FillFor(tasks ? tasks->CurScore() : 0, current, scores));
    if (RwardScroll) RwardScroll->SetHorizontalNormalizedPosition(ScrollFor(current));
}

float ExploreTaskForm::Fill() const { return RewardImage ? RewardImage->FillAmount() : 0; }

float ExploreTaskForm::ScrollPosition() const { return RwardScroll ? RwardScroll->HorizontalNormalizedPosition() : 0; }

void ExploreTaskForm::CloseBtnClick() {
    ExploreManager* explore = Mossvale::Mossvale::Explore;
    // Without an explore manager the closing sound goes through this shared instance, built at the
    // first call.
    static ISoundExtension base;
    (explore ? explore->Sound() : base).PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
