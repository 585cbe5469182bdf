/*
 * Announces a new task with a timed pop-up and passes it to the main screen's column. OnOpen
 * copies the task, fills the row and runs one sequence: the panel grows, stays, hands the task
 * over, shrinks and closes itself. OnClose stops that sequence and releases the task manager's
 * hold on further task forms, and for key tasks it may go on to the rating page or an animal's
 * gift.
 */
#include "progression/tasks/TaskNewForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sequence.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/player/GameManager.h"
#include "progression/MainTaskType.h"
#include "progression/TaskManager.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/TaskView.h"
#include "store/LuckyManager.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void TaskNewForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    taskView = WuiParts::Get<TaskView>(root, "Bg/TaskView");
    TaskDes = WuiParts::Get<Engine::Text>(root, "Bg/TaskDes");
    if (Engine::GameObject* bg = root.Find("Bg")) BgTransform = &bg->GetTransform();
    if (!taskView || !BgTransform) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its task row or panel.");
}

void TaskNewForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = std::any_cast<MainTaskInfo>(&userData);
    args = given ? *given : MainTaskInfo{};
    if (!given) Engine::Log::Error("The new-task form was opened without a task; it shows an empty one.");
    if (taskView) {
        // The sequence hides the row at the hand-over, so a later opening has to show it again.
        taskView->GetGameObject().SetActive(true);
        taskView->Init(args, -1);
        // Has to follow Init, which writes the progress as "0/5"; this replaces it with "x5".
        taskView->ChangeNumNoNum();
    }
    if (TaskDes) TaskDes->SetText(WuiParts::Localised(TaskNames::Description(args)));
    // Without a panel there is nothing to animate, so the hand-over and the close happen at once.
    if (!BgTransform) {
        HandToColumn();
        Close();
        return;
    }
    BgTransform->SetLocalPosition({0, 0, 0});
    // Starts at nothing so that the first tween can grow the panel to full size.
    BgTransform->SetLocalScale({0, 0, 1});
    sequence = Engine::Tweens::NewSequence(GetWorld());
    sequence->Append(Engine::Tweens::Scale(*BgTransform, 1, PopSeconds)->SetEase(Engine::Ease::OutBack));
    sequence->AppendInterval(StaySeconds);
    sequence->AppendCallback([this] {
        // Reached 1 + 1.5 = 2.5 s after opening. The row leaves the panel as the column receives
        // the task, and the empty panel shrinks for another 0.5 s, 3 s in all.
        if (taskView) taskView->GetGameObject().SetActive(false);
        HandToColumn();
    });
    sequence->Append(Engine::Tweens::Scale(*BgTransform, 0, ShrinkSeconds));
    sequence->AppendCallback([this] { Close(); });
}

void TaskNewForm::HandToColumn() {
    if (GameManager* wallet = Mossvale::Mossvale::GameManager) wallet->ShowTask(args);
}

void TaskNewForm::OnClose(bool isShutdown, const std::any& userData) {
    // The callbacks hold this form, so none of them may run after the close.
    if (sequence) sequence->Kill();
    sequence.reset();
    UGuiForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    // Comes before the test for key tasks, because tasks of other kinds must let the queue go on
    // as well.
    if (TaskManager* tasks = Mossvale::Mossvale::TaskManager) tasks->SetCanShowMainTask(true);
    if (args.Type != static_cast<int>(MainTaskType::Key)) return;
    if (args.Id == RateKeyTask) {
        TovFramework::SDKComponent* sdk = TovFramework::Game::SDK;
        if (sdk && sdk->ShowRate()) sdk->GoRatePage();
        // Returns whether or not the rating page was opened, so this task never leads to a gift.
        return;
    }
    if (LuckyManager* lucky = Mossvale::Mossvale::LuckyManager) lucky->ShowAnimalGift(args.Id);
}

}  // namespace Mossvale
