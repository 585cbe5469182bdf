#include "explore/entities/ObsEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"

namespace Mossvale {

void ObsEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    pCollider2D = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
}

void ObsEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<ObsData*>(m_EntityData.get());
    if (!data) {
        Engine::Log::Error("Obstacle entity " + std::to_string(Id()) + " shown without obstacle data; it stays blank.");
        return;
    }
    SetMat();
    SetLevelSprite(spriteRenderer, data->Image());
    if (pCollider2D) {
        pCollider2D->SetEnabled(true);
        const auto* points = manager ? manager->GetPoints(data->BoxId()) : nullptr;
        pCollider2D->SetPoints(points ? *points : std::vector<Engine::Vec2>{});
    }
}

void ObsEntity::SetMat() {
    if (data && data->Attr()->Time == ObsData::GreyTime) SetGrayMat();
    else SetDefaultMat();
}

void ObsEntity::SetGrayMat() {
    if (spriteRenderer && manager) spriteRenderer->SetMaterial(manager->GetMat("BoxGray"));
}

void ObsEntity::SetDefaultMat() {
    if (spriteRenderer && manager) spriteRenderer->SetMaterial(manager->GetMat("Box"));
}

}  // namespace Mossvale
