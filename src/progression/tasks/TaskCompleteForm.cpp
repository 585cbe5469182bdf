/*
 * Shows a finished task with its rewards, pays them once on a tap and leads on to what follows.
 * OnOpen takes the shared task arguments, looks up the reward pair and picks either the plain row
 * or the celebration panel; paying, sorting and closing later rely on those stored choices. A tap
 * is refused until the delayed hint is active, so the hint's own active flag serves as the gate.
 * Click pays before it closes, because OnClose gives up the arguments and hands them to LeadOn,
 * which opens the next form or tells the task manager to go on.
 */
#include "progression/tasks/TaskCompleteForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/player/SaveBatch.h"
#include "progression/GuideManager.h"
#include "progression/GuideStep.h"
#include "progression/MainTaskType.h"
#include "progression/TalkArgs.h"
#include "progression/TaskManager.h"
#include "progression/tasks/TaskCompleteSpecial.h"
#include "progression/tasks/TaskForms.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/TaskView.h"
#include "progression/tasks/UITaskArgs.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Island 1, piece 701: 1701 / 1000 = 1 and 1701 % 1000 = 701.
constexpr int FirstPalace = 1701;
constexpr int PalaceTalks = 10000;  // palace i's dialogue is i x 10000
constexpr int AnimalTalks = 100;    // animal i's dialogue is i x 100

// Falls back to a default IGuideManager, so callers need no null check; being static, it outlives
// the call that returns a reference to it.
IGuideManager& Guide() {
    static IGuideManager none;
    if (auto* guide = Mossvale::Mossvale::GuideManager) return *guide;
    return none;
}

}  // namespace

void TaskCompleteForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    NormalPanel = root.Find("Panel/NormalPanel");
    TaskItemView = WuiParts::Get<TaskView>(root, "Panel/NormalPanel/TaskView");
    RewardImage = WuiParts::Get<Engine::Image>(root, "Panel/NormalPanel/RewardImage");
    RewardText = WuiParts::Get<Engine::Text>(root, "Panel/NormalPanel/RewardText");
    ExpImage = WuiParts::Get<Engine::Image>(root, "Panel/NormalPanel/ExpImage");
    XpText = WuiParts::Get<Engine::Text>(root, "Panel/NormalPanel/XpText");
    SpecialPanel = WuiParts::Get<TaskCompleteSpecial>(root, "Panel/SpecialPanel");
    ClickTextObj = root.Find("Panel/ClickText");
    if (!NormalPanel || !TaskItemView || !SpecialPanel || !ClickTextObj) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its normal or special panel or its hint.");
    }
    WuiParts::OnClick(root, "Panel", [this] { Click(); });
}

void TaskCompleteForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = std::any_cast<std::shared_ptr<UITaskArgs>>(&userData);
    // Shares ownership, so the task stays alive while the form is open even if the opener lets go
    // of it.
    args = given ? *given : nullptr;
    // Clears what an earlier showing left behind; a paid flag still true would make Click refuse
    // this task.
    paid = false;
    reward = {};
    special = false;
    if (ClickTextObj) ClickTextObj->SetActive(false);
    if (!args) {
        Engine::Log::Error("The task-complete form was opened without a finished task; it shows nothing.");
        return;
    }
    const MainTaskInfo& task = args->TaskInfo;
    // Without a task manager the reward stays all zeros, and the form shows amounts of 0.
    if (const TaskManager* tasks = Mossvale::Mossvale::TaskManager) reward = tasks->GetRewardGold(task.Type, task.Id);
    special = TaskNames::IsPalace(task) || TaskNames::IsAnimal(task);
    if (NormalPanel) NormalPanel->SetActive(!special);
    if (SpecialPanel) SpecialPanel->GetGameObject().SetActive(special);
    if (special && SpecialPanel) {
        // Show must come before SortAbove, which looks for the active celebration that Show has
        // just chosen.
        SpecialPanel->Show(task.Type, task.Id, reward);
        SpecialPanel->SortAbove(Depth());
    } else {
        ShowNormal();
    }
    Invoke("ShowClick", ClickDelay, [this] {
        if (ClickTextObj) ClickTextObj->SetActive(true);
    });
}

void TaskCompleteForm::ShowNormal() {
    if (TaskItemView) TaskItemView->Init(args->TaskInfo, -1);
    TaskForms::ShowNative(RewardImage, TaskForms::RewardIcon(reward.x));
    if (RewardText) RewardText->SetText(std::to_string(reward.y));
    TaskForms::ShowNative(ExpImage, TaskForms::RewardIcon(reward.width));
    if (XpText) XpText->SetText(std::to_string(reward.height));
    ISoundExtension().PlayUISound(SoundID::UI_TaskDone);
}

bool TaskCompleteForm::ClickShown() const { return ClickTextObj && ClickTextObj->ActiveSelf(); }

void TaskCompleteForm::Click() {
    // The paid check keeps a second tap from paying the same task twice.
    if (!ClickShown() || !args || paid) return;
    Pay();
    Close();
}

// Every reward of the task reaches the settings file in one write.
void TaskCompleteForm::Pay() {
    paid = true;
    GameManager* wallet = Mossvale::Mossvale::GameManager;
    if (!wallet) return;
    // A named local lives until Pay returns, by either path, and so spans each AddReward below; an
    // unnamed temporary would end on this line.
    SaveBatch together;
    if (special && SpecialPanel) {
        const int type = SpecialPanel->type;
        // The celebration pays fixed kinds, gold from y and diamonds from height, and does not
        // read x or width. The last argument varies with the task type: type 1 gives 12 - 1 = 11
        // here and 11 - 1 = 10 for the diamonds, type 2 gives 10 and 9.
        wallet->AddReward(static_cast<int>(RewardType::Gold), reward.y, TaskForms::PositionOf(SpecialPanel->GoldImage),
                          false, false, 12 - type);
        wallet->AddReward(static_cast<int>(RewardType::Diamond), reward.height,
                          TaskForms::PositionOf(SpecialPanel->DiamondImage), false, false, 11 - type);
        // Energy is not in the reward pair; Show looked it up by island and left it in
        // RewardEnergy.
        wallet->AddReward(static_cast<int>(RewardType::Energy), SpecialPanel->RewardEnergy,
                          TaskForms::PositionOf(SpecialPanel->EnergyImage), false, false, 0);
        return;
    }
    wallet->AddReward(reward.x, reward.y, TaskForms::PositionOf(RewardImage), false, false, NormalSource);
    wallet->AddReward(reward.width, reward.height, TaskForms::PositionOf(ExpImage), false, false, 0);
}

void TaskCompleteForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The celebration's canvas and particles have sorting orders of their own, so they are set
    // again whenever the form's depth moves.
    if (special && SpecialPanel) SpecialPanel->SortAbove(Depth());
}

void TaskCompleteForm::OnClose(bool isShutdown, const std::any& userData) {
    CancelInvoke("ShowClick");
    if (SpecialPanel) SpecialPanel->Stop();
    // Moved into a local so that LeadOn can still read the task after the base close, when the
    // form itself no longer holds one.
    std::shared_ptr<UITaskArgs> finished = std::move(args);
    args.reset();
    UGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown && finished) LeadOn(*finished);
}

void TaskCompleteForm::LeadOn(const UITaskArgs& finished) {
    // A running guide takes over the next step, so neither a dialogue nor a new-task form opens
    // from here.
    if (Guide().IsGuide()) {
        Guide().GuideTaskDone();
        return;
    }
    TaskManager* tasks = Mossvale::Mossvale::TaskManager;
    auto* ui = TovFramework::Game::UI;
    const MainTaskInfo& task = finished.TaskInfo;
    const int island = task.Id / 1000;
    if (TaskNames::IsPalace(task) && task.Id == FirstPalace) {
        // The first palace is the tutorial's last word: its overlay's tip 5,
        // whose close announces the next build task.
        if (ui && UIExtension::OpenUIForm(*ui, UIFormId::NewbieForm, GuideStep::ShowTip5)) return;
        if (tasks) tasks->ShowNewTask(task.Type);
        return;
    }
    if (TaskNames::IsPalace(task) || TaskNames::IsAnimal(task)) {
        // Id 2701 gives island 2 and dialogue 20000; id 3101 gives island 3 and dialogue 300.
        const int talk = TaskNames::IsPalace(task) ? island * PalaceTalks : island * AnimalTalks;
        if (ui && UIExtension::OpenUIForm(*ui, UIFormId::TalkForm, TalkArgs::Create(talk, nullptr))) return;
        // Without the dialogue its end comes at once.
        if (tasks) tasks->ShowNewTask(task.Type);
        return;
    }
    // With no follow-up, or when its form does not open, the task manager is told directly so that
    // the chain still moves on.
    if (finished.NextInfo && ui && UIExtension::OpenUIForm(*ui, UIFormId::TaskNewForm, *finished.NextInfo)) return;
    if (tasks) tasks->NewTaskDone();
}

}  // namespace Mossvale
