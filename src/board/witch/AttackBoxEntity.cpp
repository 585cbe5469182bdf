/*
 * Takes a ball from display to throw. OnShow and OnHide pass the glow to MagicBall, and Click
 * either opens the sell panel or throws the ball at the witch. The damage is fixed at the tap, but
 * it is dealt in Hit, when the throw calls back. IsFlying blocks a second tap or a sale in
 * between.
 */
#include "board/witch/AttackBoxEntity.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PieceSale.h"
#include "board/witch/WitchEntity.h"
#include "engine/core/GameObject.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void AttackBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (!boxData) return;
    ball.Shown(*this, boxData->Level());
    // A ball that glides in gets its jump from MoveEnd instead, once it has arrived.
    if (boxData->ShowType() != BoxData::ShowGlide) MagicBall::Jump(GetTransform());
}

void AttackBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    ball.Hidden(*this);
    BoxEntity::OnHide(isShutdown, userData);
}

void AttackBoxEntity::MoveEnd() {
    BoxEntity::MoveEnd();
    MagicBall::Jump(GetTransform());
}

// Reads boxData without a check, so it must be called only while the ball has its record; Click
// makes sure of that first.
int AttackBoxEntity::Damage() const {
    const auto& table = GameConstant::AttackDamage;
    const int level = std::clamp(boxData->Level(), 1, static_cast<int>(table.size()));
    // The bonus is a percentage with 100 as neutral. Multiplying before the whole-number division
    // keeps the precision, and the result rounds down: 15 at 110 percent gives 1650 / 100 = 16.
    return table[static_cast<size_t>(level - 1)] * (board ? board->GetAttackAdd() : 100) / 100;
}

void AttackBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board || ball.IsFlying()) return;
    board->Sound().PlaySound(SoundID::TileClick);
    // Once every area is open the ball has nothing left to open: it can
    // only be sold. With no witch on the board there is nobody to fly at.
    if (board->UnlockAllTile()) {
        board->Wui().ShowRemovePanel(*this);
        return;
    }
    WitchEntity* witch = board->GetWitchEntity();
    if (!witch) return;
    board->Guide().SetNoShowAttack();
    RemoveArrowPanel();
    const int damage = Damage();
    board->Sound().PlaySound(SoundID::Magic);
    if (auto* entities = TovFramework::Game::Entity; entities && Id() != 0) {
        EntityExtension::ShowEffectTrail(
            *entities, std::make_shared<EffectTrailData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectTrail, Id()));
    }
    // The witch's position is read once, at the tap, and both the camera and the ball are sent
    // there.
    const Engine::Vec3 target = witch->GetTransform().Position();
    board->CameraMoveTo(target, FlySeconds);
    ball.Throw(GetTransform(), target, [this, damage] { Hit(damage); });
}

// The hit on the witch is written with the ball gone from the board.
void AttackBoxEntity::Hit(int damage) {
    MapManager& map = *board;
    // The witch is looked up again because she may have gone during the flight; the ball is used
    // up either way.
    map.SaveWithBoard([&] {
        if (WitchEntity* witch = map.GetWitchEntity()) witch->Attacked(damage);
        map.RemoveBox(this);
    });
}

void AttackBoxEntity::RemoveAction() {
    // A ball in the air is removed by its own hit, so it must not be sold before that.
    if (board && !ball.IsFlying()) PieceSale::Sell(*this, *board);
}

void AttackBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
