/*
 * Runs a monster's life on the map: its look and panel when shown, the damage it takes, and its
 * flight to the next post. Hit points live in the map record, not here, so they are saved with the
 * map; this class holds only the maximum. Attacked(int) settles the damage and then plays the hit
 * through Attacked(bool), which ends in HitDone. The flying flag keeps the panel hidden from a
 * winning hit until the landing clears it.
 */
#include "explore/entities/EnemyEntity.h"

#include <algorithm>

#include "board/panels/IWuiManager.h"
#include "board/witch/CloudRemoveData.h"
#include "board/witch/CloudRemoveEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/Tweens.h"
#include "explore/ExploreManager.h"
#include "explore/MapData.h"
#include "explore/entities/EnemyHelper.h"
#include "explore/panels/EnemyPanel.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void EnemyEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    enemySA = GetGameObject().GetComponent<Engine::SkeletonAnimation>();
    enemyHelper = GetGameObject().GetComponent<EnemyHelper>();
    flyEffect = GetGameObject().Find("P_star");
    attackedEffect = GetGameObject().Find("Attacked");
    if (flyEffect) flyEffect->SetActive(false);
    if (attackedEffect) attackedEffect->SetActive(false);
    if (enemySA) {
        // Subscribed once at init, not at each show, so a hit clip's end calls HitDone once.
        hitSubscription = enemySA->OnComplete().AddListener([this](const std::string& clip) {
            if (clip == AttackedClip) HitDone(removeAfterHit);
        });
    }
}

void EnemyEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<EnemyData*>(m_EntityData.get());
    flying = false;
    removeAfterHit = false;
    if (!data) {
        Engine::Log::Error("Monster entity " + std::to_string(Id()) + " shown without its record; it stays idle.");
        return;
    }
    if (enemySA && enemyHelper && !enemyHelper->LevelAsset.empty()) {
        // Keeps the index on the list: with 3 looks, 5 becomes 2 and -1 becomes 0.
        const size_t look = static_cast<size_t>(std::clamp<int>(data->EId(), 0, static_cast<int>(enemyHelper->LevelAsset.size()) - 1));
        if (look != static_cast<size_t>(data->EId())) {
            Engine::Log::Warning("Monster look " + std::to_string(data->EId()) + " is not on its template; look " +
                                 std::to_string(look) + " stands in.");
        }
        enemySA->SetSkeletonData(enemyHelper->LevelAsset[look].model, enemyHelper->LevelAsset[look].clips);
    }
    if (enemySA) enemySA->SetAnimation(StandClip, true);
    maxHp = HpOf(data->Level());
    if (manager) {
        MapData& record = manager->CurMapData();
        // Only the first area's monster fills an empty record; later ones had theirs written by
        // the hit that beat the one before.
        if (data->Level() == 1 && record.WitchHp == 0) record.WitchHp = maxHp;
        manager->Wui().ShowEnemyPanel(*this, [self = Engine::WeakRef<EnemyEntity>(this)](BaseWuiPanel& shown) {
            auto* enemyPanel = dynamic_cast<EnemyPanel*>(&shown);
            if (EnemyEntity* enemy = self.Get(); enemy && enemyPanel) enemy->SetPanel(*enemyPanel);
        });
    }
}

void EnemyEntity::OnHide(bool isShutdown, const std::any& userData) {
    MapEntity::OnHide(isShutdown, userData);
    Engine::Tweens::Kill(GetTransform());
    StopAllRoutines();
    // Hidden before the reference is dropped, since HidePanel reaches the panel through it.
    HidePanel();
    panel = {};
}

int EnemyEntity::HpOf(int area) const {
    const auto& hps = manager ? manager->CurLevelInfo().EnemyHP : std::vector<std::int32_t>{};
    if (hps.empty()) return 1;
    // Areas count from 1: with {50, 120}, area 2 reads 120, and area 3 falls through to the same
    // 120 with a warning.
    if (area >= 1 && area <= static_cast<int>(hps.size())) return hps[area - 1];
    Engine::Log::Warning("The monster of area " + std::to_string(area) + " has no hit points in the level's list; " +
                         std::to_string(hps.back()) + " stand in.");
    return hps.back();
}

void EnemyEntity::SetPanel(EnemyPanel& value) {
    panel = &value;
    ShowPanel();
}

void EnemyEntity::ShowPanel() {
    EnemyPanel* shown = panel.Get();
    // Also called by hits landing during a flight, when the panel must stay hidden.
    if (!shown || !data || !manager || flying) return;
    shown->Show();
    shown->SetPos(GetTransform().Position(), PanelDrop);
    shown->Init(manager->CurMapData().WitchHp, maxHp, data->Level());
}

void EnemyEntity::HidePanel() {
    if (EnemyPanel* shown = panel.Get()) shown->Hide();
}

// Level 3, area 2 gives 3000 + 20 + 2000001 = 2003021.
int EnemyEntity::TaskId(int area) const { return (manager ? manager->Id() : 0) * 1000 + area * 10 + TalkBase; }

// After the last area's monster there is none whose hit points could be
// read: the record keeps 0.
void EnemyEntity::Attacked(int damage) {
    if (!manager || !data) return;
    MapData& record = manager->CurMapData();
    // Damage equal to the hit points left already beats the monster.
    if (damage < record.WitchHp) {
        record.WitchHp -= damage;
        manager->SaveMapData(false);
        ShowPanel();
        // The bool argument picks the animation overload; an int would count as another hit.
        Attacked(false);
        manager->Sound().PlaySound(SoundID::WitchShock);
    } else {
        HidePanel();
        // Both values are read before the unlock and the new hit points change the record.
        const int old = record.WitchHp;
        const int next = record.UnlockArea + 1;
        data->ChangeLevel(next);
        manager->UnlockNextMap();
        const bool last = manager->UnlockAll();
        if (last) {
            record.WitchHp = 0;
        } else {
            maxHp = HpOf(next);
            // With 30 left, a hit of 90 carries 60 over: a next monster of 200 starts at 140, one
            // of 50 at 1 instead of -10.
            record.WitchHp = std::max(1, maxHp - (damage - old));
        }
        manager->SaveMapData(false);
        if (auto* entities = manager->Entities()) {
            auto burst = std::make_shared<CloudRemoveData>(EntityExtension::GenerateSerialId(), EntityTypeId::CloudRemove);
            burst->SetPosition(GetTransform().Position());
            EntityExtension::ShowCloudRemove(*entities, std::move(burst));
        }
        manager->Sound().PlaySound(SoundID::WitchShock);
        if (last) {
            Attacked(true);
        } else {
            Attacked(false);
            if (flyEffect) flyEffect->SetActive(true);
            flying = true;
            // A new win can come while an earlier flight is still waiting or moving; both are
            // stopped so that one flight heads for the newest post.
            StopAllRoutines();
            Engine::Tweens::Kill(GetTransform());
            StartRoutine(FlyToNext(next));
        }
    }
    // Each hit counts once for the task, whether or not it beat the monster.
    manager->Task().AddNum(AttackTask, 1);
}

Engine::Routine EnemyEntity::FlyToNext(int next) {
    co_await Engine::WaitForSeconds(FlyDelay);
    if (!manager) co_return;
    Engine::Vec3 to = manager->EnemyPos(next);
    Engine::Tweens::Move(GetTransform(), to, FlySeconds)->OnComplete([self = Engine::WeakRef<EnemyEntity>(this), next] {
        EnemyEntity* enemy = self.Get();
        if (!enemy || !enemy->manager) return;
        if (enemy->flyEffect) enemy->flyEffect->SetActive(false);
        // Must be cleared before ShowPanel, which returns early while the flag is set.
        enemy->flying = false;
        enemy->ShowPanel();
        enemy->manager->UI().OpenTalkForm(enemy->TaskId(next), nullptr);
    });
}

void EnemyEntity::Attacked(bool dead) {
    // Once set, the flag lasts until the next show, so another hit restarting the clip does not
    // cancel the removal.
    removeAfterHit = removeAfterHit || dead;
    if (attackedEffect) attackedEffect->SetActive(true);
    if (enemySA && enemySA->HasClip(AttackedClip)) {
        enemySA->SetAnimation(AttackedClip, false);
        return;
    }
    // Without the clip no completion would arrive, so the hit is finished at once.
    HitDone(removeAfterHit);
}

void EnemyEntity::HitDone(bool dead) {
    if (attackedEffect) attackedEffect->SetActive(false);
    if (enemySA) enemySA->SetAnimation(StandClip, true);
    if (dead && manager) manager->RemoveEnemy();
}

}  // namespace Mossvale
