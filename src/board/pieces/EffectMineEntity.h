// The sparkle that circles a resource while it is cut: once attached it
// runs round a closed smooth path beside its piece, one round a second,
// until the piece hides it.
#pragma once
#include <array>

#include "board/pieces/EffectEntity.h"
#include "engine/core/Math.h"

namespace Mossvale {

class EffectMineEntity : public EffectEntity {
public:
    static constexpr float RoundSeconds = 1.0f;

    bool AutoRemove() const override { return false; }

    void OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // The path's points beside the piece, after its start at the offset.
    std::array<Engine::Vec3, 3> ways{Engine::Vec3{0.5f, 0.5f, 0}, Engine::Vec3{0, 1, 0}, Engine::Vec3{-0.5f, 0.5f, 0}};
};

}  // namespace Mossvale
