/*
 * Gives a ball its glow, either at once from the template registry or later from a load whose
 * callback fills that registry. The counter `shows` links the two ends: Shown and Hidden both
 * raise it, so an answer to an earlier show no longer matches. Jump and Throw move the ball by
 * tweens, and Throw ends the bob before it starts the flight.
 */
#include "board/witch/MagicBall.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Tweens.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"

namespace Mossvale {

void MagicBall::Shown(Engine::Component& ball, int level) {
    flying = false;
    const int show = ++shows;
    if (effect) return;
    const std::string name = "Magicball_" + std::to_string(level);
    AtlasComponent* registry = Mossvale::Atlas;
    if (registry && registry->HasPrefabs(name)) {
        if (auto glow = registry->GetPrefabs(name)) SetEffect(ball, *glow);
        return;
    }
    auto* resources = TovFramework::Game::Resource;
    if (!resources) return;
    TovFramework::LoadAssetCallbacks callbacks;
    callbacks.success = [self = Engine::WeakRef<Engine::Component>(&ball), magic = this, show, name](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        const Engine::ObjectTemplate* glow = asset ? asset->Template() : nullptr;
        if (!glow) return;
        // The template is kept even when this show is already over, so the next ball of the level
        // needs no load.
        if (AtlasComponent* atlas = Mossvale::Atlas; atlas && !atlas->HasPrefabs(name)) {
            // The pointer aims at the template but shares ownership of the whole asset, which
            // keeps the asset loaded as long as the registry holds the entry.
            atlas->SetPrefabs(name, std::shared_ptr<const Engine::ObjectTemplate>(asset, glow));
        }
        Engine::Component* owner = self.Get();
        // The ball is checked before `magic` is touched, because this object lives inside the ball
        // and goes with it.
        if (!owner || magic->shows != show || magic->effect) return;
        magic->SetEffect(*owner, *glow);
    };
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs(name), TovFramework::AssetType::Template,
                         GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void MagicBall::SetEffect(Engine::Component& ball, const Engine::ObjectTemplate& glow) {
    effect = glow.Instantiate(ball.GetWorld(), &ball.GetGameObject());
    if (effect) effect->GetTransform().SetLocalPosition({});
}

void MagicBall::Hidden(Engine::Component& ball) {
    flying = false;
    // A load still under way now carries an old number, so its glow is dropped.
    ++shows;
    if (effect) ball.GetWorld().Destroy(effect);
    effect = nullptr;
}

void MagicBall::Jump(Engine::Transform& ball) {
    // One way takes JumpSeconds, so a ball resting at 0.5 is at 0.6 after one second and back
    // after two.
    Engine::Tweens::LocalMoveY(ball, ball.LocalPosition().y + JumpHeight, JumpSeconds)->SetLoops(-1, Engine::LoopType::Yoyo);
}

void MagicBall::Throw(Engine::Transform& ball, Engine::Vec3 target, std::function<void()> arrive) {
    flying = true;
    // The endless bob would otherwise go on writing the ball's y during the flight.
    Engine::Tweens::Kill(ball);
    Engine::Tweens::Move(ball, target, FlySeconds)->OnComplete([this, arrive = std::move(arrive)] {
        flying = false;
        if (arrive) arrive();
    });
}

}  // namespace Mossvale
