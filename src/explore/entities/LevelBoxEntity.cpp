#include "explore/entities/LevelBoxEntity.h"

#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "explore/ExploreManager.h"
#include "frame/kits/EntityExtension.h"

namespace Mossvale {

void LevelBoxEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    pCollider2D = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
}

void LevelBoxEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<LevelBoxData*>(m_EntityData.get());
    if (!data) {
        Engine::Log::Error("Explore box entity " + std::to_string(Id()) + " shown without box data; it stays blank.");
        return;
    }
    SetSprite();
    if (pCollider2D) {
        pCollider2D->SetEnabled(true);
        const auto* points = manager ? manager->GetPoints(data->BoxId()) : nullptr;
        pCollider2D->SetPoints(points ? *points : std::vector<Engine::Vec2>{});
    }
    if (data->ShowType == BoxShowType::Move) MoveTo(data->MoveToPos);
}

void LevelBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    MapEntity::OnHide(isShutdown, userData);
    Engine::Tweens::Kill(GetTransform());
}

void LevelBoxEntity::SetSprite() { SetLevelSprite(spriteRenderer, data->Image()); }

void LevelBoxEntity::MoveTo(Engine::Vec3 pos) {
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Move(GetTransform(), pos, MoveSeconds)->OnComplete([this] { MoveEnd(); });
}

void LevelBoxEntity::MoveEnd() {
    if (!data || data->ShowType != BoxShowType::Move) return;
    data->ShowType = BoxShowType::Normal;
    auto* entities = manager ? manager->Entities() : nullptr;
    if (!entities) return;
    EntityExtension::ShowAperture(
        *entities, std::make_shared<ApertureData>(EntityExtension::GenerateSerialId(), EntityTypeId::Aperture, Id()));
}

}  // namespace Mossvale
