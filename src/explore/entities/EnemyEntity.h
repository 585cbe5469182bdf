// The area monster standing guard at the edge of the open land: its look
// (one of the template's looks by the level's monster index), its
// hit-point panel below it, and the hits of magic balls. A hit that beats
// it opens the next area, carries the damage left over to the next
// monster (which keeps at least 1), bursts the clouds and sends it flying
// to its next post; on the last area it is removed after the hit.
#pragma once
#include "engine/core/Liveness.h"
#include "engine/core/Routine.h"
#include "explore/entities/EnemyData.h"
#include "explore/entities/MapEntity.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Mossvale {

class EnemyHelper;
class EnemyPanel;

class EnemyEntity : public MapEntity {
public:
    static constexpr const char* StandClip = "1Stand_1";
    static constexpr const char* AttackedClip = "2Attacked";
    static constexpr Engine::Vec3 PanelDrop{0, -1, 0};
    static constexpr float FlyDelay = 0.5f;
    static constexpr float FlySeconds = 1;
    static constexpr int AttackTask = 7;
    static constexpr int TalkBase = 2000001;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // A magic ball's hit.
    void Attacked(int damage);
    // The hit's animation; `dead` removes the monster once it has played.
    void Attacked(bool dead);
    void SetPanel(EnemyPanel& value);
    void ShowPanel();
    void HidePanel();
    // The dialogue of an area: level id x 1000 + area x 10 + 2000001.
    int TaskId(int area) const;

    EnemyData* Data() const { return data; }
    int MaxHp() const { return maxHp; }
    EnemyPanel* Panel() const { return panel.Get(); }
    Engine::SkeletonAnimation* Animation() const { return enemySA; }
    Engine::GameObject* FlyEffect() const { return flyEffect; }
    Engine::GameObject* AttackedEffect() const { return attackedEffect; }
    bool Flying() const { return flying; }

private:
    // The full hit points of the monster guarding `area`; the list's last
    // entry (logged) for an area the level's list does not reach.
    int HpOf(int area) const;
    Engine::Routine FlyToNext(int next);
    void HitDone(bool dead);

    EnemyData* data = nullptr;
    Engine::SkeletonAnimation* enemySA = nullptr;
    int maxHp = 0;
    Engine::WeakRef<EnemyPanel> panel;
    Engine::GameObject* flyEffect = nullptr;
    Engine::GameObject* attackedEffect = nullptr;
    EnemyHelper* enemyHelper = nullptr;
    bool flying = false;
    bool removeAfterHit = false;
    int hitSubscription = 0;
};

}  // namespace Mossvale
