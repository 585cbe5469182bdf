// Scales a root canvas to the screen: a constant factor, or from a reference
// resolution (the game's is 1080 x 1920 portrait), matching width (0),
// height (1) or a blend in log space between them.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode GetScaleMode() const { return mode; }
    void SetScaleMode(ScaleMode m) { mode = m; }
    Vec2 ReferenceResolution() const { return reference; }
    void SetReferenceResolution(Vec2 r) { reference = r; }
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float m) { match = m < 0 ? 0 : (m > 1 ? 1 : m); }
    float ConstantScaleFactor() const { return constantFactor; }
    void SetConstantScaleFactor(float f) { constantFactor = f; }

    float ScaleFactorFor(Vec2 screen) const;
    static float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match);

    void Configure(const nlohmann::json& fields) override;

private:
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vec2 reference{1080, 1920};
    float match = 0;
    float constantFactor = 1;
};

}  // namespace Engine
