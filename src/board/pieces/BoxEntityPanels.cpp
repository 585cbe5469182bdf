// The piece's side of the world panels: the countdown of timed work, the
// icon bubble, the build-or-remove offer and the arrow, each asked of the
// panel manager and handed back when the piece is done with it.
#include "board/grid/MapManager.h"
#include "board/panels/CountPanel.h"
#include "board/panels/InfoPanel.h"
#include "board/pieces/BoxEntity.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

void BoxEntity::ShowWui() {
    if (!wuiPanel) return;
    // The position is taken afresh on each show, since the piece may have moved while the panel
    // was hidden.
    wuiPanel->SetPos(GetTransform().Position(), wuiPanel->TopPos);
    wuiPanel->Show();
}

void BoxEntity::HideWui() {
    if (wuiPanel) wuiPanel->Hide();
}

void BoxEntity::ShowCountPanel(int seconds) {
    CountManager* counts = board ? board->Counts() : nullptr;
    if (!counts) return;
    // The countdown must exist before the panel is asked for, because SetCountPanel links the
    // panel only to a countdown already there.
    countDown = counts->CreateCount(seconds);
    countDown->DoneAction = [this] { CountDoneAction(); };
    board->Wui().ShowCountPanel(*this, seconds);
    // This status makes HoldsWorker true, which lets EndWork give the slot back.
    boxStatus = BoxStatus::CountDown;
}

void BoxEntity::SetCountPanel(CountPanel& panel) {
    countWanted = 0;
    wuiPanel = countPanel = &panel;
    // Registered under this piece as key, so HideCountPanel can remove it while the countdown runs
    // on.
    if (countDown) countDown->AddDownAction(this, [&panel](std::int32_t secondsLeft) { panel.SetCount(secondsLeft); });
    panel.DoneAction = [this] { DirctDone(); };
}

// A countdown that goes on without its panel stops feeding it, since the
// panel may already count for another piece.
void BoxEntity::HideCountPanel() {
    // A panel still loading becomes stale: after ticket 3 was asked for, WantsCountPanel(3) now
    // answers false.
    countWanted = 0;
    if (countDown) countDown->RemoveDownAction(this);
    if (countPanel && board) board->Wui().HideCountPanel(*countPanel);
    // Another panel that has taken over the world panel, such as a bubble, keeps following the
    // piece.
    if (wuiPanel == countPanel) wuiPanel = nullptr;
    countPanel = nullptr;
}

void BoxEntity::CountDoneAction() {
    FreeWork();
    // The countdown has ended by itself, so it is only forgotten, not removed, and HideCountPanel
    // then leaves it alone.
    countDown = nullptr;
    boxData->SetTime(0);
    HideCountPanel();
}

void BoxEntity::StopCount() {
    if (countDown && board && board->Counts()) board->Counts()->RemoveCount(countDown);
    // The slot is returned without asking HoldsWorker, unlike in EndWork, so this is for work that
    // took one.
    FreeWork();
    countDown = nullptr;
    boxData->SetTime(0);
    HideCountPanel();
}

void BoxEntity::EndWork() {
    if (!countDown) return;
    // HoldsWorker reads countDown, so it must be asked before the pointer is cleared.
    const bool worker = HoldsWorker();
    if (board && board->Counts()) board->Counts()->RemoveCount(countDown);
    countDown = nullptr;
    if (worker) FreeWork();
}

void BoxEntity::DirctDone() {
    // countDown is left set here; clearing it is the job of the done action.
    if (countDown && board && board->Counts()) board->Counts()->DoneCount(countDown);
}

void BoxEntity::CountDownClick() {
    // The limit itself counts as done: with 30 s, 31 left opens the form and 30 finishes the work
    // at once.
    if (countDown && countDown->LeftTime() > GameConstant::AdsTimeMin) {
        if (board) board->UI().OpenUIForm(static_cast<int>(UIFormId::SpeedForm), std::any(static_cast<BoxEntity*>(this)));
    } else {
        DirctDone();
    }
}

void BoxEntity::ShowInfoPanel(const std::string& sprite, int animType, BoxStatus status) {
    ShowInfoPanel(sprite, {0, 1.5f, 0}, animType, status);
}

void BoxEntity::ShowInfoPanel(const std::string& sprite, Engine::Vec3 pos, int animType, BoxStatus status) {
    if (board) board->Wui().ShowInfoPanel(*this, sprite, pos, animType);
    boxStatus = status;
}

void BoxEntity::SetInfoPanel(InfoPanel& panel) {
    infoWanted = 0;
    infoPanel = &panel;
    wuiPanel = &panel;
}

void BoxEntity::HideInfoPanel() {
    infoWanted = 0;
    if (infoPanel && board) board->Wui().HideInfoPanel(*infoPanel);
    if (wuiPanel == infoPanel) wuiPanel = nullptr;
    infoPanel = nullptr;
}

void BoxEntity::ShowPlantCutPanel(int time, int energy) {
    // A repeated call keeps the first offer's time and energy, which StartCutPlant later charges.
    if (isShowPlantCut) return;
    isShowPlantCut = true;
    cutTime = time;
    needEnergy = energy;
    if (board) board->Wui().ShowPlantCutPanel(*this, time, energy);
}

void BoxEntity::RemoveArrowPanel() {
    if (arrowPanel && board) board->Wui().HideArrowPanel(*arrowPanel);
    arrowPanel = nullptr;
}

}  // namespace Mossvale
