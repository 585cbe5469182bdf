/*
 * Turns the pick-up, drag and release of a board piece into changes of the grid. SetMoveBox must
 * come first: it sets curBox, and the drag and release calls return at once without it.
 * SetCurTouchPos then keeps curTouchTile and the merge group curSames up to date, and UpDoneBox,
 * or GuideDone in the tutorial, decides from them what happens. A dragged piece is taken off its
 * tiles at its first step, so a release has to write it into tiles again or give it up to a merge
 * or a palace. The rest places the camera.
 */
#include "board/grid/InputManager.h"

#include "progression/GuideStep.h"
#include "progression/IGuideManager.h"

#include <algorithm>

#include "board/pieces/BoxEntity.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/pieces/MoveEntity.h"
#include "board/grid/TouchController.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Tweens.h"
#include "engine/core/World.h"
#include "frame/kits/EntityExtension.h"
#include "frame/player/GameManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "tov/ui/EntityManager.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

MapManager* InputManager::Map() const {
    return links.mapManager ? links.mapManager : Mossvale::MapManager;
}

bool InputManager::Vip() const {
    const GameManager* wallet = links.gameManager ? links.gameManager : Mossvale::GameManager;
    return wallet && wallet->Vip();
}

void InputManager::PlaySound(int soundId) {
    ISoundExtension base;
    (links.sound ? *links.sound : base).PlaySound(soundId);
}

// A refused pick-up clears curBox, so the drag and release that follow it do nothing. An accepted
// one leaves the grid as it is until the finger reaches another tile.
void InputManager::SetMoveBox(BoxEntity* boxEntity) {
    if (!canTouchBox || !boxEntity || !boxEntity->Data() || !Map()) {
        press.isPress = false;
        curBox = nullptr;
        return;
    }
    curBox = boxEntity;
    initTile = curTouchTile = Map()->TileByRC(boxEntity->Row(), boxEntity->Col());
    isMoved = false;
    isFour = boxEntity->IsFour();
    fourTiles.clear();
    highlight.Show(isFour ? 0 : boxEntity->Id());
    // Only a subscriber's pick-up arms the long press.
    if (Vip()) press.Arm();
}

void InputManager::Update() {
    if (!curBox) return;
    press.Tick(GetWorld().GetTime().DeltaTime(), [this] { curBox->LongPressStart(); }, [this] { curBox->LongPress(); });
}

void InputManager::StopPress() {
    if (press.Stop() && curBox) curBox->LongPressCancel();
}

void InputManager::SetCurTouchPos(Engine::Vec3 pos) {
    if (!curBox || !Map()) return;
    // The stray distance is measured in the plane from the tile reached before this call, so it
    // has to be checked before curTouchTile changes.
    const Engine::Vec3 centre = curTouchTile->Pos;
    if ((Engine::Vec2{pos.x, pos.y} - Engine::Vec2{centre.x, centre.y}).Length() > LongPressTimer::Stray) StopPress();
    MapTile* t = Map()->GetTile(pos);
    // Off the grid or within the same tile nothing changes, so the last tile reached stays the
    // drop target.
    if (!t || t == curTouchTile) return;
    curTouchTile = t;
    if (!curBox->Data()->CanMove()) return;  // it stays; the release counts as a tap
    isMoved = true;
    SetInitTileNull();
    curBox->MoveToTile(*t, false);
    curBox->ShowCan(t->CanFill());

    // The old group must be reset before curSames is refilled, or its tiles would never get their
    // ResetBox.
    ResetSames();
    BoxEntity* under = t->Box;
    if (under && under != curBox && curBox->Data()->CanMerge() && under->Data()->CanMerge() &&
        under->BoxId() == curBox->BoxId() && Map()->HasMergeTarget(*curBox->Data())) {
        Map()->GetSameTile(t, curBox->BoxId(), curSames);
        // The held piece has already left its own tile, so two tiles here and the piece in hand
        // make three. A lone match is cleared, which lets a release read a filled curSames as a
        // merge.
        if (curSames.size() > 1) {
            for (MapTile* tile : curSames) tile->SharkBox(*t);
        } else {
            curSames.clear();
        }
    }
}

void InputManager::ResetSames() {
    for (MapTile* tile : curSames) tile->ResetBox();
    curSames.clear();
}

void InputManager::SetInitTileNull() {
    // Only the first step away gets past this check: afterwards the start tile is empty, and
    // fourTiles keeps the tiles to refill on a return.
    if (!initTile || !initTile->Box) return;
    if (isFour) {
        fourTiles = Map()->GetFourTile(initTile, false);
        for (MapTile* tile : fourTiles) tile->Box = nullptr;
    } else {
        initTile->Box = nullptr;
    }
}

void InputManager::UpDoneBox(float delay) {
    if (!curBox || !Map()) return;
    StopPress();
    curBox->HideMoveBg();
    highlight.CancelLoading();
    // The drag is over once the finger lifts (a palace's upgrade hint goes with it).
    const bool moved = isMoved;
    isMoved = false;
    if (!moved) {
        // A release after 0.3 seconds is a click; one after 0.7 seconds on the same tile does
        // nothing more.
        if (delay < TapSeconds) curBox->Click();
        return;
    }
    // The piece was dragged away and back. It already glided here during the drag, so only the
    // tiles emptied at the first step need filling.
    if (curTouchTile == initTile) {
        if (isFour) {
            for (MapTile* tile : fourTiles) tile->Box = curBox;
        } else {
            initTile->Box = curBox;
        }
        curBox->OnEndShowWui();
        return;
    }
    if (curSames.size() > 1) {
        StartMerge();
        return;
    }
    PlaySound(SoundID::TileMove);
    if (isFour) {
        DropFour();
    } else if (!EatByPalace()) {
        DropSingle();
    }
}

void InputManager::StartMerge() {
    if (initTile->Box == curBox) initTile->Box = nullptr;
    // SetMoveBox refuses new pick-ups while this is off.
    canTouchBox = false;
    StartRoutine(Map()->MergeSame(curSames, curBox));
    curSames.clear();
    curBox = nullptr;  // merged away; nothing may reach it through here any more
}

// All or nothing: unless there are four tiles and each can be filled, the piece goes back before
// anything has changed.
void InputManager::DropFour() {
    std::vector<MapTile*> place = Map()->GetFourTile(curTouchTile, false);
    bool fits = place.size() == 4;
    for (MapTile* tile : place) fits = fits && tile->CanFill();
    if (!fits) {
        ReturnToStart();
        return;
    }
    curBox->SetRC(*curTouchTile);
    curBox->OnEndShowWui();
    std::vector<BoxEntity*> pushed;
    for (MapTile* tile : place) {
        // A piece that covers several of the four tiles is listed once, so it asks for one empty
        // tile only.
        if (tile->Box && tile->Box != curBox &&
            std::find(pushed.begin(), pushed.end(), tile->Box) == pushed.end()) {
            pushed.push_back(tile->Box);
        }
        tile->Box = curBox;
    }
    std::vector<MapTile*> empty;
    // The search runs after the four tiles are taken, so it can't offer one of them to a pushed
    // piece.
    Map()->GetEmptyTile(curTouchTile, empty, static_cast<int>(pushed.size()));
    for (size_t i = 0; i < pushed.size() && i < empty.size(); ++i) {
        pushed[i]->SetRC(*empty[i]);
        empty[i]->Box = pushed[i];
        pushed[i]->MoveToTile(*empty[i], true);
    }
}

// Takes a building with no cuts left into a palace of the same Index that still has some. On true
// curBox is null, so the caller must not use it again.
bool InputManager::EatByPalace() {
    BoxEntity* palace = curTouchTile->Box;
    const BoxData& building = *curBox->Data();
    if (!palace || palace == curBox || building.Type() != BoxType::Building || palace->BoxType() != BoxType::Palace) {
        return false;
    }
    const BoxData& home = *palace->Data();
    if (home.Index() != building.Index() || building.LeftCut() != 0 || home.LeftCut() <= 0) return false;
    palace->EatBuild(*curBox);
    curBox = nullptr;  // eaten
    return true;
}

void InputManager::DropSingle() {
    if (!curTouchTile->CanFill()) {
        ReturnToStart();
        return;
    }
    curBox->SetRC(*curTouchTile);
    curBox->OnEndShowWui();
    if (BoxEntity* other = curTouchTile->Box; other && other != curBox) {
        std::vector<MapTile*> empty;
        Map()->GetEmptyTile(curTouchTile, empty, 1);
        if (!empty.empty()) {
            other->SetRC(*empty.front());
            empty.front()->Box = other;
            other->MoveToTile(*empty.front(), true);
        }
    }
    // Written last, because the piece pushed aside is read from this tile first.
    curTouchTile->Box = curBox;
}

// Row and column need no repair, since SetRC is called only once a drop is accepted.
void InputManager::ReturnToStart() {
    if (isFour) {
        for (MapTile* tile : fourTiles) tile->Box = curBox;
    } else {
        initTile->Box = curBox;
    }
    curBox->MoveToTile(*initTile, true);
}

void InputManager::GuideDone(float /*delay*/) {
    if (!curBox || !Map()) return;
    StopPress();
    curBox->HideMoveBg();
    highlight.CancelLoading();
    isMoved = false;
    PlaySound(SoundID::TileMove);
    IGuideManager& guide = Map()->Guide();
    // There is no tap here: a release without a group, even one that never left its tile, puts the
    // piece back and asks for the guiding hand again.
    if (curSames.size() < 2 || !curTouchTile) {
        ResetSames();
        ReturnToStart();
        guide.DelayShowHand();
        return;
    }
    const int row = curTouchTile->Row, col = curTouchTile->Col;
    StartMerge();
    switch (guide.CurStep()) {
        case static_cast<int>(GuideStep::MergeKey): guide.UnlockAnimal(row, col); break;
        case static_cast<int>(GuideStep::MergePaddy1): guide.MergePaddy1(row, col); break;
        case static_cast<int>(GuideStep::MergePaddy2): guide.MergePaddy2(row, col); break;
        case static_cast<int>(GuideStep::MergePaddy3): guide.MergePaddy3(row, col); break;
        default: break;
    }
}

void InputManager::SetCanTouch(bool enable) {
    canTouch = enable;
    canTouchBox = enable;
}

void InputManager::SetTouchController(TouchController* touch) {
    touchController = touch;
    mCamera = touch ? touch->Camera : nullptr;
    // A position set before the camera existed is applied now, and only once.
    if (mCamera && pendingCameraPos) mCamera->GetTransform().SetPosition(*pendingCameraPos);
    pendingCameraPos.reset();
}

void InputManager::SetZoom(float size, float time) {
    if (touchController) touchController->SetZoom(size, time);
}

void InputManager::CameraMoveTo(Engine::Vec3 pos, float time) {
    if (!mCamera || !touchController) return;
    canTouch = false;
    const Engine::Vec3 to = touchController->GetSafePos(pos.x, pos.y);
    // An earlier glide is killed first so that two tweens don't pull at the same camera.
    // Completion turns canTouch on whatever it was before the glide; canTouchBox is left alone.
    Engine::Tweens::Kill(mCamera->GetTransform());
    Engine::Tweens::Move(mCamera->GetTransform(), to, time)->OnComplete([this] { canTouch = true; });
}

void InputManager::SetCurCameraPos() {
    if (mCamera) curCameraPos = mCamera->GetTransform().Position();
}

void InputManager::ResetCameraPos() {
    if (mCamera) mCamera->GetTransform().SetPosition(curCameraPos);
}

void InputManager::SetCameraPos(float x, float y) {
    if (mCamera) {
        mCamera->GetTransform().SetPosition({x, y, 0});
    } else {
        pendingCameraPos = Engine::Vec3{x, y, 0};  // the island's camera starts a frame after the game does
    }
}

// Without a camera this is the position last saved by SetCurCameraPos, or the origin if none was.
Engine::Vec3 InputManager::CameraPos() const {
    return mCamera ? mCamera->GetTransform().Position() : curCameraPos;
}

}  // namespace Mossvale
