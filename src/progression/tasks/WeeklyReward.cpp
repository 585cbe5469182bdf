/*
 * Shows one chest from the two flags its owner passes in, and claims it on a tap. Init binds the
 * parts, stores the index and hands the flags to Reflash, which sets both the look and the state
 * that Click tests. A successful claim goes through Reflash again, so the look and the state
 * change together.
 */
#include "progression/tasks/WeeklyReward.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"
#include "progression/tasks/ChestClaim.h"
#include "progression/tasks/TaskForms.h"
#include "services/EventSDKController.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void WeeklyReward::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "RewardImage", [this] { Click(); });
}

void WeeklyReward::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardImage");
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    // Taken once, before Reflash can put the grey material on, so the normal look can be restored.
    if (RewardImage) ownMaterial = RewardImage->GetMaterial();
}

void WeeklyReward::Init(int index, int num, bool reached, bool taken) {
    Bind();
    mIndex = index;
    if (NumText) NumText->SetText(std::to_string(num));
    Reflash(reached, taken);
}

void WeeklyReward::Reflash(bool reached, bool taken) {
    mCanGet = reached;
    mIsGet = taken;
    GetGameObject().SetActive(!taken);
    if (!RewardImage) return;
    RewardImage->SetMaterial(reached ? ownMaterial : TaskForms::GreyMaterial());
}

void WeeklyReward::Click() {
    if (!mCanGet || mIsGet || mIndex < 0 || mIndex >= static_cast<int>(GameConstant::WeeklyRewards.size())) return;
    const int item = GameConstant::WeeklyRewards[static_cast<size_t>(mIndex)];
    // The mask matches the bit the row tests: index 1 gives 4. When Take answers false, the chest
    // stays as it was and can be tapped again.
    if (!ChestClaim::Take(true, 2 << mIndex, item, RewardImage ? RewardImage->Sprite() : std::string(),
                          TaskForms::PositionOf(RewardImage))) {
        return;
    }
    // Clears mCanGet and hides the chest, so a second tap is refused.
    Reflash(false, true);
    if (auto* analytics = Mossvale::Mossvale::EventSDKController) {
        // Reported counting from one: index 0 becomes "WeekReward_1".
        analytics->DayTaskDone("WeekReward_" + std::to_string(mIndex + 1), 2);
    }
}

bool WeeklyReward::Grey() const { return RewardImage && RewardImage->GetMaterial().GrayScale() > 0; }

}  // namespace Mossvale
