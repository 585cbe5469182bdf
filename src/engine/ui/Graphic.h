// Something a canvas draws in its rect transform: colour with alpha, a
// material, and whether touches stop on it (raycastTarget).
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool v) { raycastTarget = v; }
    const Material& GetMaterial() const { return material; }
    Material& GetMaterial() { return material; }
    void SetMaterial(Material m) { material = std::move(m); }
    // A multiplier a control puts on the colour (pressed, disabled).
    Color Tint() const { return tint; }
    void SetTint(Color c) { tint = c; }

    Canvas* GetCanvas() const;
    RectTransform& Rect() const;

    // Adds this graphic's commands; `base` already holds the screen rect,
    // rotation, clip, source and the colour with tint and group alpha.
    virtual void AppendDraw(const DrawCommand& base, DrawList& out) const = 0;

    void Configure(const nlohmann::json& fields) override;

protected:
    // Every graphic lives in a rect; one is added when the object has none.
    void Awake() override;

    Color color = Color::White();
    Material material;
    bool raycastTarget = true;
    Color tint = Color::White();
};

// Clips the drawing and the touches of everything below it to its rect.
class RectMask2D final : public Component {};

}  // namespace Engine
