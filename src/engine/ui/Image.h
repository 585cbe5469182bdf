// A UI image: a sprite drawn into its rect, whole (simple) or filled part
// way (fill amount 0..1 by a fill method: horizontal, vertical or radial).
#pragma once
#include <string>

#include "engine/render/ArtLibrary.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string name) {
        sprite = std::move(name);
        art.Forget();
    }
    Type GetType() const { return type; }
    void SetType(Type t) { type = t; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod m) { fillMethod = m; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
    // 1 right, 2 top, 3 left (where the filled part starts).
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int o) { fillOrigin = o; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool v) { fillClockwise = v; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool v) { preserveAspect = v; }

    // The part of the rect that shows, for the straight fill methods; the
    // whole rect for radial fills and non-filled images.
    Engine::Rect VisibleRect(Engine::Rect full) const;
    // Sizes the rect to the sprite's art size.
    void SetNativeSize();

    void AppendDraw(const DrawCommand& base, DrawList& out) const override;
    void Configure(const nlohmann::json& fields) override;

private:
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    ArtRef art;
};

}  // namespace Engine
