/*
 * Turns an image's settings into a single draw command. AppendDraw copies the prepared base
 * command, chooses a plain fill or a sprite, fits the rect to the sprite's proportions when asked,
 * and adds the fill settings. Sprite sizes come from the art library, reached through the world's
 * Presentation.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Presentation.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A 200 wide rect at x 10 filled to 0.25 leaves 50 units, starting at 10, or at 160 when the
// origin is 1. Radial fills return the full rect, as their shape is not a rectangle.
Engine::Rect Image::VisibleRect(Engine::Rect full) const {
    if (type != Type::Filled) return full;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = full.width * fillAmount;
        return {fillOrigin == 1 ? full.x + full.width - w : full.x, full.y, w, full.height};
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = full.height * fillAmount;
        return {full.x, fillOrigin == 1 ? full.y + full.height - h : full.y, full.width, h};
    }
    return full;
}

void Image::SetNativeSize() {
    // This size stays when the world has no Presentation to ask.
    Vec2 size{100, 100};
    if (const Presentation* hub = Presentation::Of(GetWorld())) size = art.Recipe(hub->Art(), sprite).size;
    Rect().SetSizeDelta(size);
}

void Image::AppendDraw(const DrawCommand& base, DrawList& out) const {
    if (sprite.empty() && color.a <= 0) return;
    DrawCommand c = base;
    c.kind = sprite.empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    c.grayScale = material.GrayScale();
    if (preserveAspect && !sprite.empty()) {
        if (const Presentation* hub = Presentation::Of(GetWorld())) {
            const Vec2 native = art.Recipe(hub->Art(), sprite).size;
            // The smaller ratio keeps the whole sprite inside: 100 x 50 in a 200 x 200 rect scales
            // by 2 to 200 x 100, centred with 50 above and below.
            const float scale = std::min(c.screenRect.width / native.x, c.screenRect.height / native.y);
            const float w = native.x * scale, h = native.y * scale;
            c.screenRect = {c.screenRect.x + (c.screenRect.width - w) / 2, c.screenRect.y + (c.screenRect.height - h) / 2,
                            w, h};
        }
    }
    if (type == Type::Filled) {
        if (fillAmount <= 0) return;
        // The rect is not cut here; the command carries the amount and direction instead.
        c.fill = fillAmount;
        c.fillMethod = static_cast<int>(fillMethod);
        c.fillOrigin = fillOrigin;
        c.fillClockwise = fillClockwise;
    }
    out.commands.push_back(std::move(c));
}

void Image::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    Graphic::Configure(fields);
    SetSprite(ReadString(fields, "sprite", sprite));
    static const char* types[] = {"Simple", "Sliced", "Tiled", "Filled"};
    static const char* methods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    // "type" names the component in a template record, so the image kind is "imageType".
    const std::string t = ReadString(fields, "imageType", "");
    for (int i = 0; i < 4; ++i) {
        // The index becomes the enum value, so the names must stay in the enum's order. An unknown
        // or missing name keeps the current type.
        if (t == types[i]) type = static_cast<Type>(i);
    }
    const std::string m = ReadString(fields, "fillMethod", "");
    for (int i = 0; i < 5; ++i) {
        if (m == methods[i]) fillMethod = static_cast<FillMethod>(i);
    }
    SetFillAmount(ReadFloat(fields, "fillAmount", fillAmount));
    fillOrigin = ReadInt(fields, "fillOrigin", fillOrigin);
    fillClockwise = ReadBool(fields, "fillClockwise", fillClockwise);
    preserveAspect = ReadBool(fields, "preserveAspect", preserveAspect);
    // Has to follow SetSprite, because the size is looked up by sprite name.
    if (ReadBool(fields, "nativeSize", false)) SetNativeSize();
}

}  // namespace Engine
