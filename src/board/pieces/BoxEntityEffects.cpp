// The piece's side of the board effects: the landing ring after a glide,
// the gather effect of a long press and the highlight under a dragged piece.
#include <memory>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/MoveEntity.h"
#include "frame/kits/EntityExtension.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

// The gather effect sits just in front of its piece.
constexpr Engine::Vec3 GatherOffset{0, 0, -0.009f};

// Effects attach under the piece's entity; a piece the entity manager did
// not show (id 0) has none to attach to.
TovFramework::EntityManager* EffectsFor(const BoxEntity& piece) {
    return piece.Id() != 0 ? TovFramework::Game::Entity : nullptr;
}

}  // namespace

void BoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                           const std::any& userData) {
    Entity::OnAttached(child, parentTransform, userData);
    if (auto* highlight = dynamic_cast<MoveEntity*>(&child)) moveBg = highlight;
    gatherEntity.Attached(child);
}

void BoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    Entity::OnDetached(child, userData);
    if (&child == moveBg) moveBg = nullptr;
    gatherEntity.Detached(child);
}

void BoxEntity::ShowAperture() {
    if (auto* entities = EffectsFor(*this)) {
        EntityExtension::ShowAperture(
            *entities, std::make_shared<ApertureData>(EntityExtension::GenerateSerialId(), EntityTypeId::Aperture, Id()));
    }
}

void BoxEntity::LongPressStart() {
    if (!boxData || boxData->Lock() || !EffectsFor(*this)) return;
    auto data = std::make_shared<EffectGatherData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectGather, Id());
    data->SetPosition(GatherOffset);
    gatherEntity.Show(Id(), std::move(data), [](TovFramework::EntityManager& entities, auto glow) {
        EntityExtension::ShowEffectGather(entities, std::move(glow));
    });
}

void BoxEntity::LongPressCancel() {
    if (boxData && !boxData->Lock()) HideGatherEffect();
}

// A press cancelled before its effect has loaded cancels the load too.
void BoxEntity::HideGatherEffect() { gatherEntity.Hide(); }

void BoxEntity::HideMoveBg() {
    auto* entities = TovFramework::Game::Entity;
    if (moveBg && entities) entities->HideEntity(moveBg->Id());
}

void BoxEntity::ShowCan(bool can) {
    if (!moveBg) return;
    if (can) moveBg->ShowCan();
    else moveBg->ShowNot();
}

}  // namespace Mossvale
