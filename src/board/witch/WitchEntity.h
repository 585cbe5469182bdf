// The witch who guards the next area: she stands at the current stage's
// point with her hit-point panel, says idle lines, answers taps, takes the
// hits of attack pieces and, once beaten, opens the next area, bursts its
// clouds and flies on to guard the one after it.
#pragma once
#include <any>
#include <string>

#include "board/witch/WitchData.h"
#include "board/witch/WitchState.h"
#include "engine/core/Liveness.h"
#include "engine/core/Routine.h"
#include "frame/kits/Entity.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Mossvale {

class DRWitch;
class MapManager;
class WitchPanel;

class WitchEntity : public Entity {
public:
    static constexpr float WitchZ = -1.1f;
    static constexpr float PanelDrop = 1;  // the panel hangs this far below her
    static constexpr int MinDialogSeconds = 15;
    static constexpr int MaxDialogSeconds = 39;
    static constexpr float LineSeconds = 5;
    static constexpr int IdleLines = 15;
    static constexpr int FirstClickLine = 16;
    static constexpr int LastClickLine = 18;
    static constexpr float ClickBackSeconds = 1.8f;
    static constexpr float ClickDialogSeconds = 3;
    static constexpr float HitSeconds = 0.6f;
    static constexpr float FlySeconds = 1;
    // Beating the witch of stage 2 or 3 opens area 3 or 4, which the game
    // follows with a pointer at the first palace or the key chain.
    static constexpr int PalaceArea = 3;
    static constexpr int KeyArea = 4;
    static constexpr int GrayPalaceBox = 1701;
    static constexpr int KeyTaskBox = 2502;
    static constexpr int KeyTaskCount = 4;
    static constexpr int KeyArrowBox = 2501;
    static constexpr float KeyArrowSeconds = 4;

    // The board she guards; a witch shown without one only animates.
    void SetBoard(MapManager* value) { board = value; }

    void OnInit(const std::any& userData) override;
    // The record must be a witch's; anything else is logged and she stays idle.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // A tap on her; she answers only while standing guard.
    void Clicked();
    // A hit from an attack piece, in any state.
    void Attacked(int damage);
    // Takes the current stage's row again and shows her panel.
    void Reflash();
    // Puts her on guard (the end of the tutorial); the flag is not consulted.
    void SetCanDialog(bool enable);
    void Fly();
    void Stand();
    void ShowPanel();
    void HidePanel();
    // The panel manager hands over her panel once its template is made.
    void SetPanel(WitchPanel& value);
    void InitPanel();
    void HideDialog();
    void SetNextDialogTime();
    void SetState(WitchState s);
    void WaitForStand();
    void ClickBack();
    void ClickDialog();

    WitchState State() const { return wState; }
    int Level() const { return witchData ? witchData->Level() : 0; }
    int MaxHp() const { return maxHp; }
    int ClickTime() const { return clickTime; }
    bool IsShowedDialog() const { return isShowedDialog; }
    int NextDialogTime() const { return nextDialogTime; }
    WitchPanel* Panel() const { return panel.Get(); }
    Engine::SkeletonAnimation* Armature() const { return armatureComponent; }
    Engine::GameObject* FlyEffectObject() const { return FlyEffect; }
    Engine::GameObject* AttackedEffectObject() const { return AttackedEffect; }

private:
    // WitchEntityAttack.cpp: the hit that beats her and the flight on.
    void Beaten(int damage);
    Engine::Routine FlyToNext(int talk, int next);
    void TalkDone(int next);
    void Arrived();

    void PlayHit();
    void PlaySound(int soundId);
    void Say(int line);
    // The Witch row of a stage; none (logged) for a stage the table lacks.
    const DRWitch* WitchRow(int stage);
    // A whole number from minValue to maxValue, both included.
    int RandomRange(int minValue, int maxValue);

    MapManager* board = nullptr;
    Engine::WeakRef<WitchPanel> panel;
    bool panelAsked = false;
    WitchData* witchData = nullptr;
    const DRWitch* dRWitch = nullptr;
    int maxHp = 0;
    Engine::SkeletonAnimation* armatureComponent = nullptr;
    Engine::GameObject* FlyEffect = nullptr;
    float dialogTime = 0;
    int nextDialogTime = MinDialogSeconds;
    bool isShowedDialog = false;
    Engine::GameObject* AttackedEffect = nullptr;
    int clickTime = 0;
    WitchState wState = WitchState::Lock;
    Engine::RoutineHandle flight{};
};

}  // namespace Mossvale
