/*
 * Adds up the update times since the burst was shown and hides it once they exceed BurstSeconds; a
 * sum of exactly 1.0 still stays.
 */
#include "board/pieces/EffectMergeEntity.h"

#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void EffectMergeEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    time = 0;
}

void EffectMergeEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    time += elapseSeconds;
    if (time > BurstSeconds) {
        if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
    }
}

}  // namespace Mossvale
