/*
 * Deals a fixed set of rows out to the tasks that can progress and keeps each pairing under a slot
 * key, so that later calls find a row by task type. showIndex is the next free row: Init restarts
 * it at 0 and hides the rows beyond the last one dealt, and ShowInfo may deal one more. Places are
 * recorded once after each Init, either a frame later or sooner if ShowInfo needs them. ShowInfo
 * then moves the row to the centre and tweens it back to its recorded place.
 */
#include "progression/tasks/TaskViewController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/UserInfo.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/TaskView.h"

namespace Mossvale {

void TaskViewController::Bind() {
    if (taskViews.empty()) GetGameObject().GetComponentsInChildren(taskViews, true);
}

void TaskViewController::Init() {
    Bind();
    viewDict.clear();
    InitPosition.clear();
    // The rows stand in their places once the screen has been laid out.
    StartRoutine(TakePositionsLater());
    showIndex = 0;
    const TaskInfo& info = UserInfo::CurTaskInfo();
    for (const MainTaskInfo* task : {&info.BuildTask, &info.KeyTask, &info.RandomTask}) {
        if (TaskManager::CanProgress(*task)) HandOut(*task);
    }
    // With two tasks dealt out showIndex is 2, so the loop starts at taskViews[2] and leaves the
    // first two rows visible.
    for (size_t i = static_cast<size_t>(showIndex); i < taskViews.size(); ++i) taskViews[i]->GetGameObject().SetActive(false);
}

Engine::Routine TaskViewController::TakePositionsLater() {
    co_await Engine::NextFrame{};
    TakePositions();
}

void TaskViewController::TakePositions() {
    // The first caller wins. If ShowInfo has already started a flight, the delayed routine must
    // not record a moving row's position as its place.
    if (!InitPosition.empty()) return;
    for (TaskView* view : taskViews) {
        // A hidden row is laid out here, so its place is known before it first shows.
        Engine::RectTransform::Of(view->GetGameObject()).AnchoredPosition();
        InitPosition.push_back(view->GetTransform().Position());
    }
}

void TaskViewController::HandOut(const MainTaskInfo& task) {
    // With no row left the task is dropped and gets no entry in viewDict, so ViewOf answers null
    // for it unless its slot key is already there.
    if (showIndex >= static_cast<int>(taskViews.size())) return;
    TaskView* view = taskViews[static_cast<size_t>(showIndex)];
    view->GetGameObject().SetActive(true);
    view->Init(task, showIndex);
    viewDict.emplace_back(TaskNames::SlotKey(task.Type), view);
    ++showIndex;
}

TaskView* TaskViewController::ViewOf(int type) const {
    const int key = TaskNames::SlotKey(type);
    for (const auto& [slot, view] : viewDict) {
        if (slot == key) return view;
    }
    return nullptr;
}

std::vector<TaskView*> TaskViewController::GetAllView() const {
    std::vector<TaskView*> views;
    for (const auto& entry : viewDict) views.push_back(entry.second);
    return views;
}

Engine::Vec3 TaskViewController::ScreenCentre() const {
    auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? Engine::RectTransform::Of(root->GetGameObject()).WorldCenter() : Engine::Vec3{};
}

void TaskViewController::ShowInfo(const MainTaskInfo& info) {
    Bind();
    // Must run before the row is moved below, or the screen's centre would be recorded as its
    // place.
    TakePositions();
    TaskView* view = ViewOf(info.Type);
    if (view) {
        // A slot that already has a row keeps its index, and so its place.
        view->Init(info, view->Index);
    } else {
        if (showIndex >= static_cast<int>(taskViews.size()) || showIndex >= static_cast<int>(InitPosition.size())) return;
        view = taskViews[static_cast<size_t>(showIndex)];
        viewDict.emplace_back(TaskNames::SlotKey(info.Type), view);
        view->Init(info, showIndex);
        ++showIndex;
    }
    if (view->Index < 0 || view->Index >= static_cast<int>(InitPosition.size())) return;
    Engine::GameObject& row = view->GetGameObject();
    row.SetActive(true);
    Engine::Transform& transform = row.GetTransform();
    // An earlier flight still running would fight the new start position.
    Engine::Tweens::Kill(transform);
    transform.SetPosition(ScreenCentre());
    transform.SetLocalScale({1, 1, 1});
    Engine::Tweens::Move(transform, InitPosition[static_cast<size_t>(view->Index)], FlySeconds);
    Engine::Tweens::Scale(transform, RowScale, FlySeconds);
}

void TaskViewController::ChangeNum(int type, int num) {
    if (TaskView* view = ViewOf(type)) view->ChangeNum(num);
}

void TaskViewController::Hide(int type) {
    // The pairing stays, so a later ShowInfo of this type brings back the same row.
    if (TaskView* view = ViewOf(type)) view->GetGameObject().SetActive(false);
}

}  // namespace Mossvale
