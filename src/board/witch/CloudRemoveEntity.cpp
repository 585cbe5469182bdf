/*
 * Counts frame time from zero at each show and asks the entity manager to hide this entity once
 * the count passes ShowSeconds.
 */
#include "board/witch/CloudRemoveEntity.h"

#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void CloudRemoveEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    time = 0;
}

void CloudRemoveEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    time += elapseSeconds;
    if (time <= ShowSeconds) return;
    if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
}

}  // namespace Mossvale
