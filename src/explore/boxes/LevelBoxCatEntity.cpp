/*
 * Swaps a box's still picture for an animated figure and keeps that figure idling. Each show
 * switches the sprite off and asks for the figure's template; once loaded, it becomes a child
 * object and Stand starts its first round. The end of each queued clip calls Stand again, so the
 * idling sustains itself. The show counter, raised on both show and hide, ties a load to the show
 * that asked for it.
 */
#include "explore/boxes/LevelBoxCatEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"

namespace Mossvale {

void LevelBoxCatEntity::OnShow(const std::any& userData) {
    ++shows;
    LevelBoxEntity::OnShow(userData);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    ShowEffect();
}

void LevelBoxCatEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Raising the count here too makes a load still under way stale at once; a load begun at count
    // 1 finds 2 and is dropped.
    ++shows;
    LevelBoxEntity::OnHide(isShutdown, userData);
    if (animalObj) GetWorld().Destroy(animalObj);
    animalObj = nullptr;
    animalSA = nullptr;
}

void LevelBoxCatEntity::ShowEffect() {
    auto* resources = TovFramework::Game::Resource;
    if (!resources || animalObj) return;
    TovFramework::LoadAssetCallbacks callbacks;
    callbacks.success = [self = Engine::WeakRef<LevelBoxCatEntity>(this), show = shows](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        LevelBoxCatEntity* cat = self.Get();
        const Engine::ObjectTemplate* figure = asset ? asset->Template() : nullptr;
        // A late or repeated load stops here, so one show never gets two figures.
        if (!cat || cat->shows != show || cat->animalObj || !figure) return;
        cat->animalObj = figure->Instantiate(cat->GetWorld(), &cat->GetGameObject());
        if (!cat->animalObj) return;
        cat->animalObj->GetTransform().SetLocalPosition({});
        cat->animalSA = cat->animalObj->GetComponent<Engine::SkeletonAnimation>();
        if (!cat->animalSA) {
            Engine::Log::Error(std::string("The cat's figure '") + FigureAsset + "' has no skeletal animation; it stands still.");
            return;
        }
        // Only the queued clip's end starts a new round; completions of other clips, such as
        // "stand1", are passed over.
        cat->animalSA->OnComplete().AddListener([self](const std::string& clip) {
            LevelBoxCatEntity* done = self.Get();
            if (done && clip == done->nextStand) done->Stand();
        });
        cat->Stand();
    };
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs(FigureAsset), TovFramework::AssetType::Template,
                         GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void LevelBoxCatEntity::Stand() {
    if (!animalSA) return;
    Engine::Random* random = nullptr;
    if (Engine::Presentation* hub = Engine::Presentation::Of(GetWorld())) random = &hub->App().GetRandom();
    // The upper bound is excluded, giving 2 or 3; without a random source it is "stand2" after 20
    // seconds.
    const int variant = random ? random->Range(2, 4) : 2;
    const float wait = random ? random->Range(MinWait, MaxWait) : MinWait;
    nextStand = "stand" + std::to_string(variant);
    animalSA->SetAnimation("stand1", true);
    animalSA->AddAnimation(nextStand, false, wait);
}

void LevelBoxCatEntity::Click() {
    if (manager) manager->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreOrderForm), {});
}

}  // namespace Mossvale
