#include "progression/MainForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "progression/MainTaskDoneEventArgs.h"
#include "progression/tasks/TaskViewController.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void MainForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    MainTaskView = WuiParts::Get<TaskViewController>(GetGameObject(), "TaskColumn");
    if (!MainTaskView) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its task column 'TaskColumn'.");
}

void MainForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (GameManager* wallet = Mossvale::Mossvale::GameManager) wallet->MainForm = this;
    if (MainTaskView) MainTaskView->Init();
    if (auto* events = TovFramework::Game::Event) {
        taskDone = events->Subscribe<MainTaskDoneEventArgs>([this](const void*, MainTaskDoneEventArgs& e) {
            if (MainTaskView) MainTaskView->ChangeNum(e.TaskType, e.Num);
        });
    }
}

void MainForm::OnClose(bool isShutdown, const std::any& userData) {
    if (auto* events = TovFramework::Game::Event; events && taskDone) {
        events->Unsubscribe(MainTaskDoneEventArgs::EventId, taskDone);
    }
    taskDone = 0;
    if (GameManager* wallet = Mossvale::Mossvale::GameManager; wallet && wallet->MainForm == this) {
        wallet->MainForm = nullptr;
    }
    UGuiForm::OnClose(isShutdown, userData);
}

void MainForm::ShowTask(const MainTaskInfo& info) {
    if (MainTaskView) MainTaskView->ShowInfo(info);
}

void MainForm::HideTask(int type) {
    if (MainTaskView) MainTaskView->Hide(type);
}

}  // namespace Mossvale
