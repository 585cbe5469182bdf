/*
 * Runs an endless path tween on the sparkle from attaching until hiding.
 */
#include "board/pieces/EffectMineEntity.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void EffectMineEntity::OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                                  const std::any& userData) {
    EffectEntity::OnAttachTo(parent, parentTransform, userData);
    // Started after the base has set the offset, because the path begins where the sparkle stands;
    // closing it makes each restart join up without a jump.
    Engine::Tweens::LocalPath(GetTransform(), std::vector<Engine::Vec3>(ways.begin(), ways.end()), RoundSeconds,
                              Engine::PathType::CatmullRom, true)
        ->SetEase(Engine::Ease::Linear)
        ->SetLoops(-1, Engine::LoopType::Restart);
}

void EffectMineEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The tween never ends by itself and would go on moving the transform after the hide.
    Engine::Tweens::Kill(GetTransform());
    EffectEntity::OnHide(isShutdown, userData);
}

}  // namespace Mossvale
