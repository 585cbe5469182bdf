// The piece's side of the board effects: the landing ring after a glide,
// the gather effect of a long press and the highlight under a dragged piece.
#include "board/BoxEntity.h"

namespace Mossvale {

void BoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                           const std::any& userData) {
    Entity::OnAttached(child, parentTransform, userData);
}

void BoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    Entity::OnDetached(child, userData);
}

void BoxEntity::ShowAperture() {}

void BoxEntity::LongPressStart() {}

void BoxEntity::LongPressCancel() {}

void BoxEntity::HideGatherEffect() {}

void BoxEntity::HideMoveBg() {}

void BoxEntity::ShowCan(bool can) { (void)can; }

}  // namespace Mossvale
