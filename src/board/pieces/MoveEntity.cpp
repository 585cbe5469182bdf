#include "board/pieces/MoveEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "frame/kits/AtlasComponent.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"
// Last: inside the namespace the registry's class hides the namespace's name.
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void MoveEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    // The template names the sprite too, so the highlight draws even where
    // no atlas has been loaded.
    const AtlasComponent* atlas = Mossvale::Atlas;
    if (auto sprite = atlas ? atlas->GetSprite(SpriteName) : std::nullopt; sprite && spriteRenderer) {
        spriteRenderer->SetSprite(*sprite);
    }
}

void MoveEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    moveData = dynamic_cast<MoveData*>(m_EntityData.get());
    canColor.a = 0;
    notColor.a = 0;
    if (spriteRenderer) spriteRenderer->SetColor(canColor);
    isCan = isNotCan = false;
    auto* entities = TovFramework::Game::Entity;
    if (!moveData) Engine::Log::Error("Drag highlight " + std::to_string(Id()) + " shown without its data; it hides.");
    stranded = !moveData || !entities || !entities->AttachEntity(Id(), moveData->BoxId());
}

void MoveEntity::OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                            const std::any& userData) {
    Entity::OnAttachTo(parent, parentTransform, userData);
    GetTransform().SetLocalPosition({0, 0, 0});
}

void MoveEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (spriteRenderer) Engine::Tweens::Kill(GetWorld(), spriteRenderer);
    Entity::OnHide(isShutdown, userData);
}

void MoveEntity::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (stranded) {
        if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
    }
}

void MoveEntity::ShowCan() {
    if (isCan) return;
    isCan = true;
    isNotCan = false;
    Switch(canColor);
}

void MoveEntity::ShowNot() {
    if (isNotCan) return;
    isNotCan = true;
    isCan = false;
    Switch(notColor);
}

void MoveEntity::Switch(Engine::Color color) {
    if (!spriteRenderer) return;
    spriteRenderer->SetColor(color);
    // The earlier fade is left running: the newer one is applied after it
    // each frame, so it is the one that shows.
    Engine::Tweens::Fade(*spriteRenderer, 1, FadeSeconds)->SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Mossvale
