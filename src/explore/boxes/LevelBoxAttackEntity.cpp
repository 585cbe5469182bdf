/*
 * Runs a box that the player throws at the enemy with a click. Click starts the flight and Hit
 * runs at its end, when the enemy may already be gone; only then is the box used up or sent home.
 * Without an enemy a click offers the sale instead.
 */
#include "explore/boxes/LevelBoxAttackEntity.h"

#include <algorithm>
#include <memory>

#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreManager.h"
#include "explore/LevelTile.h"
#include "explore/entities/EnemyEntity.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

void LevelBoxAttackEntity::OnShow(const std::any& userData) {
    LevelBoxEntity::OnShow(userData);
    if (!data) return;
    ball.Shown(*this, data->Level());
    // A ball gliding in bobs once it lands.
    if (data->ShowType != BoxShowType::Move) MagicBall::Jump(GetTransform());
}

void LevelBoxAttackEntity::OnHide(bool isShutdown, const std::any& userData) {
    ball.Hidden(*this);
    LevelBoxEntity::OnHide(isShutdown, userData);
}

void LevelBoxAttackEntity::MoveEnd() {
    LevelBoxEntity::MoveEnd();
    MagicBall::Jump(GetTransform());
}

// Levels count from 1 and the table from 0. A missing box counts as level 1, and a level past the
// table takes the last entry: with five entries, level 7 reads index 4.
int LevelBoxAttackEntity::Damage() const {
    const auto& table = GameConstant::AttackDamage;
    const int level = std::clamp(data ? data->Level() : 1, 1, static_cast<int>(table.size()));
    return table[static_cast<size_t>(level - 1)];
}

void LevelBoxAttackEntity::Click() {
    // A ball in flight ignores clicks, so one box cannot be thrown twice.
    if (!manager || !data || ball.IsFlying()) return;
    EnemyEntity* enemy = manager->GetEnemyEntity();
    if (!enemy) {
        ShowSellForm();
        return;
    }
    // Read before the throw and carried by value, so the hit does not depend on the box data at
    // landing.
    const int damage = Damage();
    manager->Sound().PlaySound(SoundID::Magic);
    if (auto* entities = manager->Entities()) {
        EntityExtension::ShowEffectTrail(
            *entities, std::make_shared<EffectTrailData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectTrail, Id()));
    }
    const Engine::Vec3 target = enemy->GetTransform().Position();
    manager->MoveCamera(target, MagicBall::FlySeconds);
    ball.Throw(GetTransform(), target, [this, damage] { Hit(damage); });
}

// The ball leaves the stored map before the monster's hit writes it, in one
// write of the settings file: a restart never replays the hit.
void LevelBoxAttackEntity::Hit(int damage) {
    ExploreManager& explore = *manager;
    if (!explore.GetEnemyEntity()) {
        // Another ball opened the last area while this one flew.
        if (LevelTile* home = explore.GetTile(Row(), Col())) MoveToTile(*home);
        return;
    }
    // Must exist before the first save and lives to the end of the method, so it spans the removal
    // and the hit. After RemoveLevelBox only the local reference and the parameter are used, no
    // member of this entity.
    SaveBatch together;
    explore.RemoveLevelBox(this);
    explore.SaveMapData(false);
    explore.Enemy().Attacked(damage);
}

}  // namespace Mossvale
