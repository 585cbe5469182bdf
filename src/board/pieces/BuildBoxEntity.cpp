/*
 * Carries a building from unbuilt to built, with LeftCut 1 as the saved mark of an unbuilt one.
 * OnShow picks up the saved state: no running time leads to NeedCut with the hint, a running time
 * to the countdown, a finished one straight to ToNormal. From NeedCut a tap opens the cut panel;
 * CountDoneAction then finishes the building, while StopCount puts it back to NeedCut. The hint is
 * asked for through ShowTipPanel and arrives through SetTipPanel, with isShowingTip set in
 * between.
 */
#include "board/pieces/BuildBoxEntity.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/panels/TipPanel.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

// A work with this many milliseconds or fewer left when the piece is shown counts as finished: 800
// left is built at once, 2500 left goes on counting.
constexpr std::int64_t RunningMs = 1000;

}  // namespace

// A grey building still under its cloud waits for its area to open before
// its hint shows; a tap after that offers the build all the same.
void BuildBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (!boxData || boxData->LeftCut() != 1 || !board) return;
    const std::int64_t now = board->Clock() ? TovFramework::TimeUtility::currentTimeMillis(*board->Clock()) : 0;
    if (boxData->Time() <= 0) {
        boxStatus = BoxStatus::NeedCut;
        SetGray(true);
        if (!boxData->Lock()) ShowTipPanel();
    } else if (boxData->Time() - now <= RunningMs) {
        boxData->SetTime(0);
        ToNormal();
    } else {
        SetGray(true);
        SetWork();
        // More than 1000 ms are left here, so the whole seconds passed on are at least 1; 2500 ms
        // gives 2.
        ShowCountPanel(static_cast<int>((boxData->Time() - now) / 1000));
    }
}

void BuildBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    HideTipPanel();
    BoxEntity::OnHide(isShutdown, userData);
}

void BuildBoxEntity::SetGray(bool gray) {
    if (spriteRenderer && board) spriteRenderer->SetMaterial(gray ? board->GetGrayMat() : board->GetDefaultMat());
}

void BuildBoxEntity::SetWork() {
    if (board && board->Wallet()) board->Wallet()->InitUseWork();
}

// Needs boxData. The LeftCut test lets UnlockObject run once per building; a repeated call only
// sets the status and colour again.
void BuildBoxEntity::ToNormal() {
    if (boxData->LeftCut() == 1) {
        boxData->SetLeftCut(0);
        boxData->UnlockObject();
    }
    boxStatus = BoxStatus::Normal;
    SetGray(false);
}

void BuildBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    PunchScale();
    switch (boxStatus) {
        case BoxStatus::Normal:
            board->UI().OpenUIForm(static_cast<int>(UIFormId::TipMergeForm), static_cast<std::int32_t>(BoxId()));
            break;
        case BoxStatus::CountDown:
            CountDownClick();
            break;
        case BoxStatus::NeedCut: {
            HideTipPanel();
            const auto& times = GameConstant::BuildUnlockTime;
            // Levels count from 1 and the table from 0; a level beyond the table takes its last
            // time. The table must not be empty, or the clamp's bounds would cross.
            const int level = std::clamp(boxData->Level(), 1, static_cast<int>(times.size()));
            ShowPlantCutPanel(times[static_cast<size_t>(level - 1)], 0);
            break;
        }
        default: break;
    }
}

void BuildBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

// The tap that opened the cut panel took the hint away, so it comes back if the work has still not
// started.
void BuildBoxEntity::HideBaseCutPanel() {
    isShowPlantCut = false;
    if (Available() && boxStatus == BoxStatus::NeedCut) ShowTipPanel();
}

void BuildBoxEntity::CountDoneAction() {
    BoxEntity::CountDoneAction();
    ToNormal();
}

void BuildBoxEntity::StopCount() {
    BoxEntity::StopCount();
    boxStatus = BoxStatus::NeedCut;
    ShowTipPanel();
}

// One hint at a time: asking again replaces the one shown.
void BuildBoxEntity::ShowTipPanel() {
    HideTipPanel();
    if (!board) return;
    // Set before the request, so a panel handed over during the call can still clear it.
    isShowingTip = true;
    board->Wui().ShowTipPanel(*this);
}

void BuildBoxEntity::SetTipPanel(TipPanel& panel) {
    isShowingTip = false;
    wuiPanel = tipPanel = &panel;
    if (boxData && boxData->ShowType() == BoxData::ShowGlide) {
        HideWui();
        endShowWui = true;
        if (!isMoving) ShowWui();
    }
}

void BuildBoxEntity::HideTipPanel() {
    isShowingTip = false;
    if (tipPanel && board) board->Wui().HideTipPanel(*tipPanel);
    // Another panel may have taken wuiPanel since; it is cleared only while it still points at the
    // hint.
    if (wuiPanel == tipPanel) wuiPanel = nullptr;
    tipPanel = nullptr;
}

}  // namespace Mossvale
