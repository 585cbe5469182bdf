/*
 * Shows one day chest and pays it out on a tap. Init stores the index and the two flags it is
 * given, and Reflash turns them into the picture. GetReward tests the same flags, lets ChestClaim
 * record the take, and changes them only once that succeeds.
 */
#include "progression/tasks/DayReward.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"
#include "progression/TaskManager.h"
#include "progression/tasks/ChestClaim.h"
#include "progression/tasks/TaskForms.h"
#include "services/EventSDKController.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void DayReward::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "RewardImage", [this] { GetReward(); });
}

void DayReward::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    OnObject = root.Find("OnObject");
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardImage");
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    // Kept before Reflash can put the grey material on, so that a reached chest can get its own
    // look back.
    if (RewardImage) ownMaterial = RewardImage->GetMaterial();
}

void DayReward::Init(int index, bool reached, bool taken) {
    Bind();
    mIndex = index;
    canGet = reached;
    isGot = taken;
    // Index 0 shows one step and index 2 shows three steps.
    if (NumText) NumText->SetText(std::to_string(index * TaskManager::DayChestStep + TaskManager::DayChestStep));
    if (OnObject) OnObject->SetActive(reached);
    Reflash();
}

void DayReward::Reflash() {
    if (!RewardImage) return;
    RewardImage->GetGameObject().SetActive(!isGot);
    RewardImage->SetMaterial(canGet ? ownMaterial : TaskForms::GreyMaterial());
}

void DayReward::GetReward() {
    if (!canGet || isGot || mIndex < 0 || mIndex >= static_cast<int>(GameConstant::DailyRewards.size())) return;
    const int item = GameConstant::DailyRewards[static_cast<size_t>(mIndex)];
    // Chest 0 uses bit 2 and chest 1 uses bit 4. DayTaskReward::Reflash tests the same shift, so
    // the two must change together.
    if (!ChestClaim::Take(false, 2 << mIndex, item, RewardImage ? RewardImage->Sprite() : std::string(),
                          TaskForms::PositionOf(RewardImage))) {
        return;
    }
    isGot = true;
    canGet = false;
    Reflash();
    // Reported chests count from 1, so index 0 is sent as "DayReward_1".
    if (auto* analytics = Mossvale::Mossvale::EventSDKController) {
        analytics->DayTaskDone("DayReward_" + std::to_string(mIndex + 1), 2);
    }
}

bool DayReward::Glows() const { return OnObject && OnObject->ActiveSelf(); }
bool DayReward::Grey() const { return RewardImage && RewardImage->GetMaterial().GrayScale() > 0; }

}  // namespace Mossvale
