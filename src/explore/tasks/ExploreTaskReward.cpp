/*
 * Shows one cell of the score track and pays its reward on a tap. Show sets the whole state, and
 * the smaller methods later change just the score text or the claim marks as the map's score
 * grows. The canClaim flag is worked out in advance and decides whether a tap does anything, so it
 * has to be updated whenever the score passes the cell.
 */
#include "explore/tasks/ExploreTaskReward.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/tasks/ExploreTaskManager.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/startup/Mossvale.h"
#include "progression/tasks/TaskForms.h"

namespace Mossvale {

void ExploreTaskReward::Awake() {
    Bind();
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { Click(); });
}

void ExploreTaskReward::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    RewardText = WuiParts::Get<Engine::Text>(root, "RewardObj/RewardText");
    ScoreText = WuiParts::Get<Engine::Text>(root, "ScoreText");
    DoneObj = root.Find("DoneObj");
    RewardObj = root.Find("RewardObj");
    RewardEffect = root.Find("RewardEffect");
    RewardGift = WuiParts::Get<Engine::Image>(root, "RewardGift");
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardObj/RewardImage");
}

void ExploreTaskReward::Show(int position, Vector3Int row, int mapScore, bool isClaimed, bool current) {
    Bind();
    index = position;
    value = row;
    score = mapScore;
    claimed = isClaimed;
    curScore = current;
    // In the row, x is the score needed, y the reward kind and z the count. Reaching the score
    // exactly is enough: 50 against a need of 50 is claimable.
    canClaim = !claimed && score >= value.x;
    if (RewardText) RewardText->SetText(std::to_string(value.z));
    TaskForms::ShowNative(RewardImage, TaskForms::RewardIcon(value.y));
    // Gift pictures are numbered from 1, so position 0 uses the one ending in 1.
    TaskForms::ShowNative(RewardGift, "UI_icon_BarrierGift_" + std::to_string(index + 1));
    ShowScoreText();
    ClaimView();
}

void ExploreTaskReward::ShowScoreText() {
    if (!ScoreText) return;
    // At score 30 with 50 needed, the current cell reads "30/50" and another cell just "50".
    ScoreText->SetText(curScore ? std::to_string(score) + "/" + std::to_string(value.x) : std::to_string(value.x));
}

void ExploreTaskReward::ClaimView() {
    if (RewardEffect) RewardEffect->SetActive(canClaim);
    if (DoneObj) DoneObj->SetActive(claimed);
    if (RewardObj) RewardObj->SetActive(!claimed);
}

// Does not compare scores; the caller must know that the cell has been reached. A claimed cell
// stays unclaimable.
void ExploreTaskReward::CanCliamView() {
    curScore = false;
    canClaim = !claimed;
    ShowScoreText();
    ClaimView();
}

// Changes the text only. Whether the cell can be claimed is left as it was, which SetCanClaim
// updates.
void ExploreTaskReward::ReflashScore(int mapScore) {
    score = mapScore;
    ShowScoreText();
}

void ExploreTaskReward::SetCurView(int mapScore) {
    curScore = true;
    ReflashScore(mapScore);
}

// The counterpart of ReflashScore: updates the claim marks and leaves the text alone.
void ExploreTaskReward::SetCanClaim(int mapScore) {
    score = mapScore;
    canClaim = !claimed && score >= value.x;
    ClaimView();
}

void ExploreTaskReward::Click() {
    if (!canClaim) return;
    ExploreManager* explore = Mossvale::Mossvale::Explore;
    // The claim and its pay reach the file together.
    SaveBatch together;
    // GetReward marks the cell in the record before anything is paid and refuses one already
    // marked, so a cell with an outdated flag pays nothing.
    if (!explore || !explore->Task().GetReward(index)) return;
    canClaim = false;
    claimed = true;
    if (GameManager* wallet = Mossvale::Mossvale::GameManager) {
        wallet->AddReward(value.y, value.z, TaskForms::PositionOf(RewardImage), false, false, RewardSource);
    }
    ClaimView();
}

bool ExploreTaskReward::Glows() const { return RewardEffect && RewardEffect->ActiveSelf(); }

bool ExploreTaskReward::DoneShown() const { return DoneObj && DoneObj->ActiveSelf(); }

}  // namespace Mossvale
