/*
 * Works out a canvas's scale factor from the screen size, either as a fixed number or by comparing
 * the screen with a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/JsonFields.h"

namespace Engine {

float CanvasScaler::ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match) {
    // Keeps zero or negative sizes away from the division and the logarithm.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float w = std::log2(screen.x / reference.x);
    const float h = std::log2(screen.y / reference.y);
    // For 1080 x 2400 against 1080 x 1920, w is 0 and h is log2(1.25), so match 0 gives 1, match 1
    // gives 1.25 and 0.5 gives about 1.118.
    return std::pow(2.0f, w + (h - w) * match);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (mode == ScaleMode::ConstantPixelSize) return constantFactor;
    return ScaleWithScreenSize(screen, reference, match);
}

void CanvasScaler::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    const std::string m = ReadString(fields, "uiScaleMode", "");
    if (m == "ConstantPixelSize") mode = ScaleMode::ConstantPixelSize;
    else if (m == "ScaleWithScreenSize") mode = ScaleMode::ScaleWithScreenSize;
    reference = ReadVec2(fields, "referenceResolution", reference);
    SetMatchWidthOrHeight(ReadFloat(fields, "matchWidthOrHeight", match));
    constantFactor = ReadFloat(fields, "scaleFactor", constantFactor);
}

}  // namespace Engine
