/*
 * Moves a thrown attack to the witch's position and deals its damage on arrival. The board has to
 * be set before OnShow, which looks up the witch there and starts the flight; the end of the
 * flight runs Arrive, and that hides the entity.
 */
#include "board/witch/AttackEntity.h"

#include <string>

#include "board/grid/MapManager.h"
#include "board/witch/WitchEntity.h"
#include "engine/core/Log.h"
#include "engine/render/Tweens.h"
#include "frame/player/UserInfo.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void AttackEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    attackData = dynamic_cast<AttackData*>(m_EntityData.get());
    WitchEntity* witch = board ? board->GetWitchEntity() : nullptr;
    if (!attackData || !witch) {
        Engine::Log::Warning("Attack " + std::to_string(Id()) + " has " + (attackData ? "no witch to hit" : "no attack data") +
                             "; it is taken away.");
        HideSelf();
        return;
    }
    const Engine::Vec3 target = witch->GetTransform().Position();
    // Damage equal to her remaining health already counts as a win: against 30 health a throw of
    // 30 moves the camera, one of 29 does not.
    if (attackData->Damage() >= UserInfo::CurMapInfo().WitchHp) board->CameraMoveTo(target, FlySeconds);
    Engine::Tweens::Move(GetTransform(), target, FlySeconds)->OnComplete([this] { Arrive(); });
}

void AttackEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The tween's callback holds a bare pointer to this entity, so the flight must not outlast the
    // show.
    Engine::Tweens::Kill(GetTransform());
    Entity::OnHide(isShutdown, userData);
}

void AttackEntity::Arrive() {
    // The witch may have gone with the board while the attack was in the air.
    if (WitchEntity* witch = board ? board->GetWitchEntity() : nullptr) witch->Attacked(attackData->Damage());
    // Runs with or without a hit, so the attack never stays behind on the board.
    HideSelf();
}

void AttackEntity::HideSelf() {
    if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
}

}  // namespace Mossvale
