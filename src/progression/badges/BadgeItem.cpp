/*
 * Shows one badge with its progress and reward, and pays out when its claim button is clicked.
 * Init picks the badge and draws its fixed parts, then Refresh draws what depends on level and
 * count. A click pays the reward Refresh last stored, raises the badge through the manager and
 * refreshes again.
 */
#include "progression/badges/BadgeItem.h"

#include <algorithm>
#include <string>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/GameConstant.h"
#include "progression/BadgeManager.h"
#include "progression/tasks/TaskForms.h"
#include "services/EventSDKController.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int ClaimSource = 0;      // the wallet's analytics source of the claim
constexpr int DiamondSource = 5;    // the badge form, in the diamond report

}  // namespace

void BadgeItem::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "ClaimBtnObj", [this] { ClaimBtnClick(); });
}

void BadgeItem::Bind() {
    // Awake, Init and Refresh all come through here, so the parts are found whichever runs first,
    // and only once.
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    Icon = WuiParts::Get<Engine::Image>(root, "Icon");
    DesText = WuiParts::Get<Engine::Text>(root, "DesText");
    ProgressText = WuiParts::Get<Engine::Text>(root, "ProgressText");
    RewardNumText = WuiParts::Get<Engine::Text>(root, "RewardImage/RewardNumText");
    ProgressImage = WuiParts::Get<Engine::Image>(root, "ProgressBg/ProgressImage");
    if (Engine::GameObject* reward = root.Find("RewardImage")) RewardImage = &reward->GetTransform();
    ClaimBtnObj = root.Find("ClaimBtnObj");
}

void BadgeItem::Init(int index) {
    Bind();
    curIndex = index;
    if (index < 0 || index >= BadgeManager::BadgeMax) return;
    const auto i = static_cast<size_t>(index);
    if (DesText) DesText->SetText(WuiParts::Localised(std::string(GameConstant::BadgeTaskDes[i])));
    TaskForms::ShowNative(Icon, std::string(GameConstant::BadgeImage[i]));
    const BadgeManager* badges = Mossvale::BadgeManager;
    // Description and icon are already set by now; without a saved entry for this badge, only the
    // progress is left undrawn.
    if (!badges || static_cast<size_t>(index) >= badges->GetAllBadges().size()) return;
    Refresh(badges->GetAllBadges()[i]);
}

void BadgeItem::Refresh(const BadgeItemInfo& info) {
    Bind();
    const BadgeManager* badges = Mossvale::BadgeManager;
    // Without a manager the static overload supplies the need and the reward.
    const auto [need, reward] =
        badges ? badges->GetNeedNum(curIndex, info.Level) : BadgeManager::GetNeedNum(curIndex, info.Level, false);
    if (ClaimBtnObj) ClaimBtnObj->SetActive(BadgeManager::CanReward(curIndex, info, need));
    if (ProgressText) ProgressText->SetText(std::to_string(info.Num) + "/" + std::to_string(need));
    if (RewardNumText) RewardNumText->SetText(std::to_string(reward));
    if (ProgressImage) {
        // The bar stops at full: 3 of 4 fills 0.75 and 12 of 10 fills 1. A need of 0 shows a full
        // bar and avoids the division.
        ProgressImage->SetFillAmount(need > 0 ? std::min(static_cast<float>(info.Num) / static_cast<float>(need), 1.0f)
                                              : 1.0f);
    }
    // Kept for ClaimBtnClick, which pays this amount.
    rewardNum = reward;
    if (RewardImage) RewardImage->GetGameObject().SetActive(!BadgeManager::MaxLevel(curIndex, info.Level));
}

void BadgeItem::ClaimBtnClick() {
    BadgeManager* badges = Mossvale::BadgeManager;
    if (!badges || !ClaimShown()) return;
    // Declared outside the block so that the refresh runs after the batch has ended.
    const BadgeItemInfo* claimed = nullptr;
    {
        // The diamonds and the claimed level reach the settings file together.
        SaveBatch together;
        const std::vector<BadgeItemInfo>& all = badges->GetAllBadges();
        const auto& current = all[static_cast<size_t>(curIndex)];
        // The button may show an older state, so the claim is checked again against the manager's
        // current numbers before anything is paid.
        if (!BadgeManager::CanReward(curIndex, current, badges->RewardNum()[static_cast<size_t>(curIndex)].first)) {
            return;
        }
        if (GameManager* wallet = Mossvale::GameManager) {
            wallet->AddReward(static_cast<int>(RewardType::Diamond), rewardNum, RewardImage ? RewardImage->Position() : Engine::Vec3{},
                              false, false, ClaimSource);
        }
        if (auto* analytics = Mossvale::EventSDKController) analytics->DiamondGet(DiamondSource, rewardNum);
        // Comes after the payment, and stays null on the early return above, where nothing is
        // redrawn.
        claimed = badges->GetReward(curIndex);
    }
    if (claimed) Refresh(*claimed);
}

bool BadgeItem::ClaimShown() const { return ClaimBtnObj && ClaimBtnObj->ActiveSelf(); }
bool BadgeItem::RewardShown() const { return RewardImage && RewardImage->GetGameObject().ActiveSelf(); }

}  // namespace Mossvale
