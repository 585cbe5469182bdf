/*
 * Runs one puff's drift as a single tween on its transform. OnShow works out the speed and starts
 * the drift, KillMove halts it, ReMove starts it again from the present spot, and arrival hides
 * the entity. OnHide ends the tween and clears dropData, after which Move and ReMove do nothing
 * until the next OnShow.
 */
#include "board/grid/DropEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/player/GameManager.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

// The puff's picture for the season skin, from the interface atlas; the
// plain puff when the atlas does not know the season's.
std::string PuffSprite(bool ads) {
    const std::string plain(GameConstant::UIDropImage[0]);
    std::string wanted = ads ? std::string(DropEntity::AdvertSprite) : plain;
    if (!ads && Mossvale::GameManager) {
        const auto season = static_cast<size_t>(Mossvale::GameManager->DataTimeType);
        // A season beyond the end of UIDropImage keeps the plain name.
        if (season < GameConstant::UIDropImage.size()) wanted = std::string(GameConstant::UIDropImage[season]);
    }
    const AtlasComponent* atlas = Mossvale::Atlas;
    if (!atlas) return wanted;
    if (auto sprite = atlas->GetUI(wanted)) return *sprite;
    return atlas->GetUI(plain).value_or(plain);
}

}  // namespace

void DropEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    Effect = GetGameObject().Find("Effect");
}

void DropEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    isKill = false;
    dropData = dynamic_cast<DropData*>(m_EntityData.get());
    if (!dropData) {
        Engine::Log::Error("Pickup entity " + std::to_string(Id()) + " shown without its pickup data; it goes.");
        HideSelf();
        return;
    }
    // The speed is set once from the full path, so ReMove can keep the pace after a drag: 36 units
    // in 180 s is 0.2 a second, and 10 units left then take 50 s.
    speed = Engine::Vec3::Distance(dropData->Position(), dropData->Target) / DriftSeconds;
    if (spriteRenderer) spriteRenderer->SetSprite(PuffSprite(dropData->Ads));
    if (Effect) Effect->SetActive(dropData->Ads);
    Move(time);
}

void DropEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    Engine::Tweens::Kill(GetTransform());
    drift.reset();
    dropData = nullptr;
}

void DropEntity::Move(float t) {
    if (!dropData) return;
    // The old tween goes first so that two never pull the transform at once, and isKill is cleared
    // so KillMove can stop the new one.
    Engine::Tweens::Kill(GetTransform());
    isKill = false;
    drift = Engine::Tweens::Move(GetTransform(), dropData->Target, t);
    drift->SetEase(Engine::Ease::Linear)->OnComplete([this] { HideSelf(); });
}

void DropEntity::ReMove() {
    if (!dropData) return;
    const float left = Engine::Vec3::Distance(GetTransform().Position(), dropData->Target);
    // A start equal to the target gives speed 0, and the test keeps it out of the division.
    Move(speed > 0 ? left / speed : 0);
}

void DropEntity::KillMove() {
    if (isKill) return;
    isKill = true;
    Engine::Tweens::Kill(GetTransform());
    drift.reset();
}

void DropEntity::HideSelf() {
    if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
}

}  // namespace Mossvale
