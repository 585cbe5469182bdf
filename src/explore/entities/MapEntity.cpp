/*
 * Caches the global explore manager once at init and resolves sprite names through it; with no
 * manager the bare name goes straight to the renderer.
 */
#include "explore/entities/MapEntity.h"

#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void MapEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    manager = Mossvale::Explore;
}

void MapEntity::SetLevelSprite(Engine::SpriteRenderer* renderer, const std::string& name) const {
    if (!renderer) return;
    renderer->SetSprite(manager ? manager->LevelSprite(name) : name);
}

}  // namespace Mossvale
