/*
 * Shows a ground tile by turning its data's number into a level-atlas sprite name on each OnShow;
 * data of another type leaves the sprite as it was.
 */
#include "explore/entities/TileEntity.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Mossvale {

void TileEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void TileEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<const TileData*>(m_EntityData.get());
    if (data) SetLevelSprite(spriteRenderer, SpriteName(data->BoxId()));
}

}  // namespace Mossvale
