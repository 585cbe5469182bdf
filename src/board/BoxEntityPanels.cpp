// The piece's side of the world panels: the countdown of timed work, the
// icon bubble, the build-or-remove offer and the arrow, each asked of the
// panel manager and handed back when the piece is done with it.
#include "board/BoxEntity.h"
#include "board/MapManager.h"
#include "frame/CountManager.h"

namespace Mossvale {

void BoxEntity::ShowWui() {}

void BoxEntity::HideWui() {}

void BoxEntity::ShowCountPanel(int seconds) {
    // Without a board or a count manager nothing starts and the status stays as it was.
    CountManager* counts = board ? board->Counts() : nullptr;
    if (!counts) return;
    countDown = counts->CreateCount(seconds);
    // The callback holds a bare pointer to the piece, so the count must end or be removed before
    // the piece goes away.
    countDown->DoneAction = [this] { CountDoneAction(); };
    board->Wui().ShowCountPanel(*this, seconds);
    boxStatus = BoxStatus::CountDown;
}

// Keeps the panel's address, without owning it, so that HideCountPanel can hand the same panel
// back.
void BoxEntity::SetCountPanel(CountPanel& panel) {
    countPanel = &panel;
}

void BoxEntity::HideCountPanel() {
    if (countPanel && board) board->Wui().HideCountPanel(*countPanel);
    countPanel = nullptr;
    wuiPanel = nullptr;
}

// The end of a count that ran out. The count itself calls this, so it is just forgotten here,
// while StopCount has to remove it from the manager.
void BoxEntity::CountDoneAction() {
    FreeWork();
    countDown = nullptr;
    boxData->SetTime(0);
    HideCountPanel();
}

void BoxEntity::StopCount() {
    if (countDown && board && board->Counts()) board->Counts()->RemoveCount(countDown);
    FreeWork();
    countDown = nullptr;
    boxData->SetTime(0);
    HideCountPanel();
}

// Clears nothing here; the piece's own state is reset in CountDoneAction, the count's DoneAction.
void BoxEntity::DirctDone() {
    if (countDown && board && board->Counts()) board->Counts()->DoneCount(countDown);
}

void BoxEntity::ShowInfoPanel(const std::string& sprite, int animType, BoxStatus status) {
    // The default place is 1.5 up the y axis.
    ShowInfoPanel(sprite, {0, 1.5f, 0}, animType, status);
}

void BoxEntity::ShowInfoPanel(const std::string& sprite, Engine::Vec3 pos, int animType, BoxStatus status) {
    if (board) board->Wui().ShowInfoPanel(*this, sprite, pos, animType);
    // Set even without a board, unlike in ShowCountPanel.
    boxStatus = status;
}

void BoxEntity::SetInfoPanel(InfoPanel& panel) { infoPanel = &panel; }

void BoxEntity::HideInfoPanel() {
    if (infoPanel && board) board->Wui().HideInfoPanel(*infoPanel);
    infoPanel = nullptr;
    wuiPanel = nullptr;
}

void BoxEntity::ShowPlantCutPanel(int time, int energy) {
    // While the flag is set, further calls change nothing: after (10, 2), a call with (20, 5)
    // leaves cutTime at 10 and needEnergy at 2.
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
