// An alpha group: fades everything below it, and can make it ignore touches
// (blocksRaycasts false lets touches through to what lies behind) or make
// its controls non-interactable while still catching touches.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups = v; }

    // The product of the alphas of the groups on the object and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

    void Configure(const nlohmann::json& fields) override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
