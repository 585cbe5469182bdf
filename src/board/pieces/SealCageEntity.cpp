/*
 * Shows a cage as a child of its animal piece and rattles it at random intervals. OnShow reads the
 * record and asks for the attachment; OnAttachTo then places the cage, takes a material from the
 * animal's board and starts the shake routine. OnHide stops that routine and the tweens. The
 * record, the board and the renderer can each be null, so the steps that need them check first.
 */
#include "board/pieces/SealCageEntity.h"

#include <string>

#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr float ShakeStrength = 10;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

}  // namespace

void SealCageEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void SealCageEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast gives null both for a missing record and for one of another type, so one check
    // below covers both.
    cageData = dynamic_cast<SealCageData*>(m_EntityData.get());
    auto* entities = TovFramework::Game::Entity;
    if (!cageData) Engine::Log::Error("Cage entity " + std::to_string(Id()) + " shown without cage data; it hides.");
    // A cage whose animal went while it loaded would stand alone.
    if (!cageData || !entities || !entities->AttachEntity(Id(), cageData->BoxId())) {
        if (entities) entities->HideEntity(Id());
    }
}

void SealCageEntity::OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                                const std::any& userData) {
    Entity::OnAttachTo(parent, parentTransform, userData);
    if (!cageData) return;
    Engine::Transform& t = GetTransform();
    if (cageData->ShowType() == SealCageData::DropIn) {
        // Starts one unit above its resting place and fully transparent; the fall and the fade
        // share DropSeconds, so they end together.
        t.SetLocalPosition(CageOffset + Engine::Vec3{0, 1, 0});
        Engine::Tweens::LocalMove(t, CageOffset, DropSeconds);
        if (spriteRenderer) {
            spriteRenderer->SetColor({1, 1, 1, 0});
            Engine::Tweens::Fade(*spriteRenderer, 1, DropSeconds);
        }
    } else {
        t.SetLocalPosition(CageOffset);
    }
    // A parent that is not a BoxEntity leaves board null, and the cage then keeps the material it
    // already has.
    const auto* animal = dynamic_cast<const BoxEntity*>(&parent);
    board = animal ? animal->Board() : nullptr;
    if (board && spriteRenderer) {
        spriteRenderer->SetMaterial(cageData->IsLock() ? board->GetGrayTransMat() : board->GetDefaultMat());
    }
    // Attaching again within one show would otherwise leave two shake loops running on the same
    // transform.
    if (shake) StopRoutine(shake);
    shake = StartRoutine(ShakeLoop());
}

void SealCageEntity::OnHide(bool isShutdown, const std::any& userData) {
    // ShakeLoop has no end of its own and must be stopped here. Stopped in the middle of a shake
    // it never reaches the line that clears shaking, so the flag is reset by hand.
    StopAllRoutines();
    shake = {};
    shaking = false;
    // The move and the shake run on the transform and the fade on the renderer, so each target
    // needs its own kill.
    Engine::Tweens::Kill(GetTransform());
    if (spriteRenderer) Engine::Tweens::Kill(GetWorld(), spriteRenderer);
    // A shake cut off halfway would leave the object tilted.
    GetTransform().SetLocalRotation(0);
    Entity::OnHide(isShutdown, userData);
}

void SealCageEntity::Unlock() {
    if (spriteRenderer && board) spriteRenderer->SetMaterial(board->GetDefaultMat());
}

void SealCageEntity::SetOrder(int order) {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(order);
}

// Rests first, then shakes, so a cage never rattles the moment it appears. With a rest of 10 to 20
// seconds and a shake of 3, one round takes 13 to 23 seconds.
Engine::Routine SealCageEntity::ShakeLoop() {
    while (true) {
        co_await Engine::WaitForSeconds(RandomRest());
        shaking = true;
        Engine::Tweens::ShakeRotation(GetTransform(), ShakeSeconds, ShakeStrength, ShakeVibrato, ShakeRandomness, true);
        co_await Engine::WaitForSeconds(ShakeSeconds);
        shaking = false;
    }
}

float SealCageEntity::RandomRest() {
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? hub->App().GetRandom().Range(MinRest, MaxRest) : MinRest;
}

}  // namespace Mossvale
