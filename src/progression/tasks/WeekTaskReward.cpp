/*
 * Binds the liveness text and the chests once, then pushes the current task record into them on
 * each refresh, so the chests receive their state from here.
 */
#include "progression/tasks/WeekTaskReward.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/player/UserInfo.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/WeeklyReward.h"

namespace Mossvale {

void WeekTaskReward::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    CurLiveText = WuiParts::Get<Engine::Text>(root, "CurLiveText");
    root.GetComponentsInChildren(RewardImages, true);
}

void WeekTaskReward::Reflash() {
    Bind();
    const TaskInfo& info = UserInfo::CurTaskInfo();
    if (CurLiveText) CurLiveText->SetText(std::to_string(info.WeekLiveness));
    // The shorter of the two lists sets the end, so a surplus chest or threshold is ignored.
    for (size_t k = 0; k < RewardImages.size() && k < TaskManager::WeekNums.size(); ++k) {
        const int need = TaskManager::WeekNums[k];
        // Chest k is marked by bit 2 << k, giving 2, 4 and 8 for the first three; a WeekGetNum of
        // 6 means the first two are taken.
        RewardImages[k]->Init(static_cast<int>(k), need, info.WeekLiveness >= need,
                              (info.WeekGetNum & (2 << k)) != 0);
    }
}

}  // namespace Mossvale
