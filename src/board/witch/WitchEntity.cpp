/*
 * Runs the witch as a small state machine: her hit points live in the saved MapInfo, her maximum
 * in the table row of its UnlockTile. Idle lines and taps work only in Stand; a tap or a hit
 * leaves it, and delayed calls lead back. A beating hit has no such call: with a board, Beaten
 * starts the flight and Arrived puts her on guard again. The panel may arrive long after the show,
 * so its users check the weak reference first. SetBoard has to precede OnShow, since the row,
 * sounds and panel are reached through the board.
 */
#include "board/witch/WitchEntity.h"

#include <algorithm>
#include <string>

#include "board/grid/MapManager.h"
#include "board/witch/WitchPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SkeletonAnimation.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRWitch.h"
#include "progression/ITaskManager.h"
#include "progression/MainTaskType.h"

namespace Mossvale {

namespace {

std::string LineKey(int line) { return "witch_dialog_" + std::to_string(line); }

}  // namespace

void WitchEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    armatureComponent = root.GetComponent<Engine::SkeletonAnimation>();
    FlyEffect = root.Find("P_star");
    AttackedEffect = root.Find("Attacked");
    if (FlyEffect) FlyEffect->SetActive(false);
    if (AttackedEffect) AttackedEffect->SetActive(false);
}

void WitchEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    witchData = dynamic_cast<WitchData*>(m_EntityData.get());
    if (!witchData) {
        Engine::Log::Error("Witch entity " + std::to_string(Id()) + " shown without witch data; she stays idle.");
        return;
    }
    if (board) board->SetWitchEntity(this);
    MapInfo& map = UserInfo::CurMapInfo();
    dRWitch = WitchRow(map.UnlockTile);
    // Without a row the maximum is 0, and the check of the saved hit points below then leaves the
    // save as it is.
    maxHp = dRWitch ? dRWitch->Hp() : 0;
    if (witchData->Level() <= 0) {
        // The tutorial's witch starts whole, and the save knows it at once.
        map.WitchHp = maxHp;
        UserInfo::SaveMap(true);
    } else {
        if (map.WitchHp <= 0 && maxHp > 0) {
            // A witch can never be left at nothing: a save that says so is damaged.
            Engine::Log::Error("The saved witch of stage " + std::to_string(map.UnlockTile) + " has " +
                               std::to_string(map.WitchHp) + " hit points; she starts whole at " +
                               std::to_string(maxHp) + ".");
            map.WitchHp = maxHp;
            UserInfo::SaveMap(true);
        }
        ShowPanel();
    }
    // The tutorial's witch waits in Lock for its end. Outside it she is on
    // guard from the first stage on: nothing else would ever stand her up.
    if (witchData->Level() >= 1) SetState(WitchState::Stand);
}

void WitchEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Another witch may have registered since, and her entry must stay.
    if (board && board->GetWitchEntity() == this) board->SetWitchEntity(nullptr);
    // The flight routine and the delayed calls use this witch, so they end before the base class
    // hides her.
    StopAllRoutines();
    CancelInvoke();
    Entity::OnHide(isShutdown, userData);
}

void WitchEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (wState != WitchState::Stand) return;
    dialogTime += elapseSeconds;
    if (dialogTime > static_cast<float>(nextDialogTime)) {
        Say(RandomRange(1, IdleLines));
        isShowedDialog = true;
        // This also sets dialogTime to zero, so the same counter next measures how long the bubble
        // has been up. With a wait of 20 the line comes just after 20 seconds and goes 5 seconds
        // later; the shortest wait, 15, is longer than that, so a bubble closes before the next
        // line is due.
        SetNextDialogTime();
    } else if (isShowedDialog && dialogTime > LineSeconds) {
        HideDialog();
    }
}

void WitchEntity::Clicked() {
    if (wState != WitchState::Stand) return;
    PlaySound(SoundID::WitchAttack);
    // Click blocks further taps until ClickDialog: 1.8 seconds of animation plus 3 of answer, 4.8
    // in all, unless a hit cuts it short.
    SetState(WitchState::Click);
    if (armatureComponent) armatureComponent->SetAnimation("fly2", false);
    Invoke("ClickBack", ClickBackSeconds, [this] { ClickBack(); });
}

void WitchEntity::ClickBack() {
    Stand();
    if (!panel) {
        // Without a panel there is no answer to give; she goes back on guard
        // rather than ignoring every later tap.
        SetState(WitchState::Stand);
        return;
    }
    int line = clickTime + FirstClickLine;
    if (line > LastClickLine) line = RandomRange(FirstClickLine, LastClickLine);
    Say(line);
    Invoke("ClickDialog", ClickDialogSeconds, [this] { ClickDialog(); });
    ++clickTime;
}

void WitchEntity::ClickDialog() {
    HideDialog();
    SetState(WitchState::Stand);
}

void WitchEntity::Attacked(int damage) {
    // Comes first because leaving Click cancels the tap's delayed calls, which could otherwise end
    // the hit early.
    SetState(WitchState::Attacked);
    MapInfo& map = UserInfo::CurMapInfo();
    // Once every area is open there is no area left to open: a ball still in
    // the air then only hurts her, and she keeps a hit point.
    if (damage < map.WitchHp || (board && board->UnlockAllTile())) {
        // With 30 points left a hit of 12 leaves 18. The floor of 1 matters only when all areas
        // are open: 10 points and a hit of 25 leave 1.
        map.WitchHp = std::max(1, map.WitchHp - damage);
        UserInfo::SaveMap(true);
        InitPanel();
        PlaySound(SoundID::WitchAttacked);
        PlaySound(SoundID::WitchShock);
        PlayHit();
        Invoke("WaitForStand", HitSeconds, [this] { WaitForStand(); });
    } else {
        // A hit equal to her remaining points is enough. What it has to spare is taken from the
        // next witch: 10 left, a hit of 25 and a next maximum of 100 start that one at 85.
        Beaten(damage);
    }
    // Counts the beating hit as well as the ordinary ones, and comes after the save has changed.
    if (board) board->Tasks().MainTaskDone(static_cast<int>(MainTaskType::AttackWitch), 5, 1);
}

void WitchEntity::WaitForStand() {
    if (AttackedEffect) AttackedEffect->SetActive(false);
    Stand();
    SetState(WitchState::Stand);
}

// Needed after UnlockTile has changed, as the row is otherwise kept from the last show or beating.
// The saved hit points are not touched.
void WitchEntity::Reflash() {
    dRWitch = WitchRow(UserInfo::CurMapInfo().UnlockTile);
    maxHp = dRWitch ? dRWitch->Hp() : 0;
    ShowPanel();
}

void WitchEntity::SetCanDialog(bool /*enable*/) { SetState(WitchState::Stand); }

void WitchEntity::Fly() {
    if (armatureComponent) armatureComponent->SetAnimation("fly", true);
    if (FlyEffect) FlyEffect->SetActive(true);
}

void WitchEntity::Stand() {
    if (armatureComponent) armatureComponent->SetAnimation("Stand", true);
    if (FlyEffect) FlyEffect->SetActive(false);
}

void WitchEntity::PlayHit() {
    if (armatureComponent) armatureComponent->SetAnimation("Attacked", true);
    if (AttackedEffect) AttackedEffect->SetActive(true);
}

void WitchEntity::ShowPanel() {
    if (WitchPanel* shown = panel.Get()) {
        shown->GetGameObject().SetActive(true);
        InitPanel();
        return;
    }
    // The panel's template loads once; asking again while it loads would make a second panel.
    if (panelAsked || !board) return;
    // Set before the request, so a repeated call cannot ask twice. The answer comes through
    // SetPanel, which fills the panel in.
    panelAsked = true;
    board->Wui().ShowWitchPanel(*this);
}

void WitchEntity::HidePanel() {
    if (WitchPanel* shown = panel.Get()) shown->GetGameObject().SetActive(false);
}

void WitchEntity::SetPanel(WitchPanel& value) {
    panel = Engine::WeakRef<WitchPanel>(&value);
    InitPanel();
}

// Draws the panel afresh from the save and moves it under her present position, so it has to run
// after each change of hit points or place. It restarts the wait for an idle line even when there
// is no panel yet.
void WitchEntity::InitPanel() {
    SetNextDialogTime();
    WitchPanel* shown = panel.Get();
    if (!shown) return;
    Engine::Vec3 at = GetTransform().Position();
    at.y -= PanelDrop;
    shown->GetTransform().SetPosition(at);
    const MapInfo& map = UserInfo::CurMapInfo();
    shown->Init(map.WitchHp, maxHp, map.UnlockTile);
}

void WitchEntity::HideDialog() {
    isShowedDialog = false;
    if (WitchPanel* shown = panel.Get()) shown->HideDialog();
}

void WitchEntity::SetNextDialogTime() {
    dialogTime = 0;
    nextDialogTime = RandomRange(MinDialogSeconds, MaxDialogSeconds);
}

void WitchEntity::SetState(WitchState s) {
    // Entering the present state again does nothing, so a second call for Stand does not restart
    // the idle wait.
    if (s == wState) return;
    if (s == WitchState::Click) HideDialog();
    if (s == WitchState::Attacked) {
        HideDialog();
        // Click covers both steps of the answer and either may be pending, so both are cancelled.
        // Left alone, they would put her back in Stand while she is still reeling.
        if (wState == WitchState::Click) {
            CancelInvoke("ClickBack");
            CancelInvoke("ClickDialog");
        }
    }
    if (s == WitchState::Stand) SetNextDialogTime();
    wState = s;
}

void WitchEntity::Say(int line) {
    if (WitchPanel* shown = panel.Get()) shown->ShowDialog(LineKey(line));
}

void WitchEntity::PlaySound(int soundId) {
    if (board) board->Sound().PlaySound(soundId);
}

const DRWitch* WitchEntity::WitchRow(int stage) {
    const auto* table = board ? board->WitchTable() : nullptr;
    const DRWitch* row = table ? table->GetDataRow(stage) : nullptr;
    if (!row) Engine::Log::Error("The Witch table has no row for stage " + std::to_string(stage) + "; she has no hit points.");
    return row;
}

int WitchEntity::RandomRange(int minValue, int maxValue) {
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? hub->App().GetRandom().Range(minValue, maxValue + 1) : minValue;
}

}  // namespace Mossvale
