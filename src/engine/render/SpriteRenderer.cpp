#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/core/JsonFields.h"

namespace Engine {

void SpriteRenderer::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    sprite = ReadString(fields, "sprite", sprite);
    color = ReadColor(fields, "color", color);
    sortingLayer = ReadString(fields, "sortingLayer", sortingLayer);
    sortingOrder = ReadInt(fields, "sortingOrder", sortingOrder);
    flipX = ReadBool(fields, "flipX", flipX);
    flipY = ReadBool(fields, "flipY", flipY);
    if (fields.contains("size")) size = ReadVec2(fields, "size", {1, 1});
    ReadMaterial(fields, material);
}

Vec2 SpriteRenderer::WorldSize() const {
    if (size) return *size;
    Vec2 native{100, 100};
    if (const Presentation* hub = Presentation::Of(GetWorld())) native = hub->Art().NativeSize(sprite);
    return native / PixelsPerUnit;
}

DrawCommand SpriteRenderer::BaseCommand(const Camera& camera) const {
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    const Vec2 world = WorldSize();
    const float perPixel = camera.UnitsPerPixel();
    const float w = std::abs(world.x * scale.x) / perPixel, h = std::abs(world.y * scale.y) / perPixel;
    const Vec3 centre = camera.WorldToScreenPoint(t.Position());
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    c.screenRect = {centre.x - w / 2, centre.y - h / 2, w, h};
    c.rotation = t.Rotation();
    c.color = color;
    c.grayScale = material.GrayScale();
    c.flipX = flipX != (scale.x < 0);
    c.flipY = flipY != (scale.y < 0);
    c.source = GetGameObject().Path();
    return c;
}

void SpriteRenderer::AppendDraw(const Camera& camera, DrawList& out) const {
    if (color.a <= 0.001f || sprite.empty()) return;
    out.commands.push_back(BaseCommand(camera));
}

SpriteRenderer* FindChildRenderer(GameObject& object, const std::string& name) {
    std::vector<SpriteRenderer*> all;
    object.GetComponentsInChildren(all);
    for (SpriteRenderer* r : all) {
        if (r->GetGameObject().Name() == name) return r;
    }
    return nullptr;
}

}  // namespace Engine
