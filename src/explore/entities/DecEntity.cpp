/*
 * Shows a decoration from its record, setting its picture and sorting order. The renderer is
 * looked up once at init and reused by each show.
 */
#include "explore/entities/DecEntity.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Mossvale {

void DecEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void DecEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<const DecData*>(m_EntityData.get());
    // A record of another type leaves the renderer untouched.
    if (!data) return;
    SetLevelSprite(spriteRenderer, data->DecAttr().Image);
    if (spriteRenderer) spriteRenderer->SetSortingOrder(data->Sort());
}

}  // namespace Mossvale
