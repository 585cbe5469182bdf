/*
 * Alternates an explore box between a reward bubble and a timed wait. OnShow picks the phase from
 * the time word, Collect pays the reward and starts a wait, and WaitDone brings the bubble back.
 * The status decides what a tap does: ShowInfo collects, PlantWait shows the time left. The time
 * word keeps the end of the wait in the saved record, while the countdown only runs as long as the
 * piece is shown.
 */
#include "board/pieces/BoxExploreEntity.h"

#include <string>

#include "board/grid/MapManager.h"
#include "board/panels/InfoPanel.h"
#include "board/panels/TimePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

std::int64_t BoxExploreEntity::Now() const {
    // Without a clock the time word itself becomes the wait: 0 is still ready, and a stored finish
    // time looks far off.
    return board && board->Clock() ? TovFramework::TimeUtility::currentTimeMillis(*board->Clock()) : 0;
}

void BoxExploreEntity::OnShow(const std::any& userData) {
    timePanel = nullptr;
    BoxEntity::OnShow(userData);
    if (!boxData) return;
    if (spriteRenderer) {
        if (const AtlasComponent* atlas = Mossvale::Atlas) {
            // The base has already set a sprite by image name, which stays when the atlas has
            // none.
            if (auto sprite = atlas->GetLevel(boxData->Image())) spriteRenderer->SetSprite(*sprite);
        }
    }
    if (boxData->Lock()) return;
    // Both values are in milliseconds. A time word of 0 gives a negative wait and so shows the
    // bubble at once.
    const std::int64_t wait = boxData->Time() - Now();
    if (wait <= ReadyMs) {
        showInfo();
    } else {
        // The fraction is dropped: 90500 ms left becomes a countdown of 90 s.
        SetWait(static_cast<int>(wait / 1000));
    }
}

void BoxExploreEntity::SetWait(int time) {
    if (CountManager* counts = board ? board->Counts() : nullptr) {
        countDown = counts->CreateCount(time);
        countDown->DoneAction = [this] { WaitDone(); };
    }
    // HoldsWorker does not count this status, so EndWork returns no worker slot for a wait that
    // never took one. It is set even without a count manager, and Click then works from the time
    // word.
    boxStatus = BoxStatus::PlantWait;
}

void BoxExploreEntity::WaitDone() {
    countDown = nullptr;
    // A time word of 0 makes the box ready again when it is next loaded.
    boxData->SetTime(0);
    HideTimePanel();
    showInfo();
}

void BoxExploreEntity::showInfo() {
    const int kind = boxData->Table().RewardType();
    const auto& images = GameConstant::RewardImage;
    // With 5 pictures, kinds 0 to 4 are accepted. Any other kind logs a warning but still gets its
    // bubble and status, so the reward can be collected.
    const std::string sprite = kind >= 0 && kind < static_cast<int>(images.size()) ? std::string(images[static_cast<size_t>(kind)]) : "";
    if (sprite.empty()) Engine::Log::Warning("Explore box " + std::to_string(BoxId()) + " has no picture for reward kind " + std::to_string(kind) + ".");
    ShowInfoPanel(sprite, InfoOffset, 0, BoxStatus::ShowInfo);
}

void BoxExploreEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    if (boxStatus == BoxStatus::ShowInfo) {
        Collect();
    } else if (boxStatus == BoxStatus::PlantWait) {
        const int left = countDown ? countDown->LeftTime() : static_cast<int>((boxData->Time() - Now()) / 1000);
        board->Wui().ShowTimePanel(*this, [this](TimePanel& panel) { SetTimePanel(panel); }, left);
    }
}

void BoxExploreEntity::Collect() {
    GameManager* wallet = board->Wallet();
    if (!wallet) {
        // Taking the reward with nowhere to pay it would lose it.
        Engine::Log::Warning("Explore box " + std::to_string(BoxId()) + " tapped with no wallet; its reward waits.");
        return;
    }
    const DRBox& row = boxData->Table();
    MapManager& map = *board;
    // The payment and the new finish time belong to one save, so the record does not show a paid
    // box as still ready.
    map.SaveWithBoard([&] {
        wallet->AddReward(row.RewardType(), row.RewardNum(), GetTransform().Position() + RewardOffset, true, false,
                          RewardSource);
        HideInfoPanel();
        // The saved finish uses WaitHours and the countdown WaitSeconds, so the two must describe
        // the same span: 2 hours would need 7200. Otherwise the wait changes length on a reload.
        if (map.Clock()) boxData->SetTime(TovFramework::TimeUtility::HourLater(*map.Clock(), WaitHours));
        SetWait(WaitSeconds);
    });
}

void BoxExploreEntity::SetTimePanel(TimePanel& panel) {
    timePanel = &panel;
    wuiPanel = &panel;
    panel.SetPos(GetTransform().Position(), InfoOffset);
}

void BoxExploreEntity::HideTimePanel() {
    // The panel may by now be hidden or serve another box, and closing it then would take away a
    // panel that is not this one's.
    if (timePanel && board && timePanel->GetGameObject().ActiveSelf() && timePanel->Box.Get() == this) {
        board->Wui().HideBaseCut();
    }
}

void BoxExploreEntity::HideBaseCutPanel() {
    BoxEntity::HideBaseCutPanel();
    // The wait may have ended and put the bubble in wuiPanel, which must then stay.
    if (wuiPanel == timePanel) wuiPanel = nullptr;
    timePanel = nullptr;
}

// A box that glides in shows its bubble once it has landed.
void BoxExploreEntity::SetInfoPanel(InfoPanel& panel) {
    BoxEntity::SetInfoPanel(panel);
    if (boxData->ShowType() != BoxData::ShowGlide) return;
    HideWui();
    // OnShow starts the glide, which clears endShowWui, before it asks for the bubble, so this
    // request survives until landing. A box already standing still shows its bubble at once.
    OnEndShowWui();
}

}  // namespace Mossvale
