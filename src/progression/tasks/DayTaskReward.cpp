/*
 * Redraws the day's liveness, bar and chests from the task record, finding its parts on the first
 * Reflash.
 */
#include "progression/tasks/DayTaskReward.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/player/UserInfo.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/DayReward.h"

namespace Mossvale {

void DayTaskReward::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    LiveText = WuiParts::Get<Engine::Text>(root, "LiveText");
    LiveProgress = WuiParts::Get<Engine::Image>(root, "LiveProgress");
    root.GetComponentsInChildren(RewardImages, true);
}

void DayTaskReward::Reflash() {
    Bind();
    const TaskInfo& info = UserInfo::CurTaskInfo();
    if (LiveText) LiveText->SetText(std::to_string(info.DayLiveness));
    if (LiveProgress) {
        // The cast keeps the fraction, which integer division would drop: 45 of 100 fills 0.45 of
        // the bar.
        LiveProgress->SetFillAmount(static_cast<float>(info.DayLiveness) / TaskManager::DayLivenessMax);
    }
    canNum = TaskManager::DayChestsReached(info.DayLiveness);
    for (size_t i = 0; i < RewardImages.size(); ++i) {
        const int index = static_cast<int>(i);
        // With canNum at 2, chests 0 and 1 are reached. The taken bit is 2 for chest 0 and 4 for
        // chest 1, as DayReward::GetReward sets it.
        RewardImages[i]->Init(index, index < canNum, (info.DayGetNum & (2 << index)) != 0);
    }
}

float DayTaskReward::Progress() const { return LiveProgress ? LiveProgress->FillAmount() : 0; }

}  // namespace Mossvale
