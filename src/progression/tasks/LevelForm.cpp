/*
 * Shows a level-up and pays for it once. OnOpen settles the level and its reward, hides the hint
 * and schedules its return; the visible hint is what lets Click pay and close. OnClose then
 * releases the task queue and unlocks what belongs to the stored level, so the level must stay
 * unchanged while the window is open.
 */
#include "progression/tasks/LevelForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/UserInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/TaskForms.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void LevelForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    LevelText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/LevelText");
    RewardImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/RewardImage");
    RewardText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/RewardText");
    ExpImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/ExpImage");
    XpText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/XpText");
    ClickTextObj = root.Find("Panel/ClickText");
    if (!LevelText || !RewardImage || !ExpImage || !ClickTextObj) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its level, rewards or hint.");
    }
    WuiParts::OnClick(root, "Panel", [this] { Click(); });
}

void LevelForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the data is not an int, and
    // the user's current level is used then.
    const auto* given = std::any_cast<int>(&userData);
    level = given ? *given : UserInfo::CurUser().Level;
    paid = false;
    // Cleared first, so that without a task manager the amounts of an earlier opening cannot be
    // shown or paid.
    reward = {};
    if (const TaskManager* tasks = Mossvale::Mossvale::TaskManager) reward = tasks->GetLevelReward(level);
    if (LevelText) LevelText->SetText(std::to_string(level));
    // The reward packs two pairs: x and y are the type and amount of the first, width and height
    // those of the second.
    TaskForms::ShowNative(RewardImage, TaskForms::RewardIcon(reward.x));
    if (RewardText) RewardText->SetText(std::to_string(reward.y));
    TaskForms::ShowNative(ExpImage, TaskForms::RewardIcon(reward.width));
    if (XpText) XpText->SetText(std::to_string(reward.height));
    ISoundExtension().PlayUISound(SoundID::UI_LevelUp);
    if (ClickTextObj) ClickTextObj->SetActive(false);
    Invoke("ShowClick", ClickDelay, [this] {
        if (ClickTextObj) ClickTextObj->SetActive(true);
    });
}

bool LevelForm::ClickShown() const { return ClickTextObj && ClickTextObj->ActiveSelf(); }

void LevelForm::Click() {
    if (!ClickShown() || paid) return;
    // Set before paying, so further taps do nothing until the next OnOpen resets it.
    paid = true;
    if (GameManager* wallet = Mossvale::Mossvale::GameManager) {
        SaveBatch together;
        wallet->AddReward(reward.x, reward.y, TaskForms::PositionOf(RewardImage), false, false, RewardSource);
        // The type is fixed to energy here; reward.width only picks the icon.
        wallet->AddReward(static_cast<int>(RewardType::Energy), reward.height, TaskForms::PositionOf(ExpImage), false,
                          false, 0);
    }
    Close();
}

void LevelForm::OnClose(bool isShutdown, const std::any& userData) {
    // Stops a pending hint from appearing after the window has closed.
    CancelInvoke("ShowClick");
    UGuiForm::OnClose(isShutdown, userData);
    // A shutdown skips the follow-up steps, which would otherwise carry on with tasks and unlocks.
    if (isShutdown) return;
    if (TaskManager* tasks = Mossvale::Mossvale::TaskManager) tasks->NewTaskDone();
    if (GameManager* wallet = Mossvale::Mossvale::GameManager) wallet->UnlockMain(level);
}

}  // namespace Mossvale
