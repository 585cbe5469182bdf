/*
 * Turns a sprite name, a transform and a camera view into one draw command. The size comes from
 * the explicit size or the art, ScreenRect scales it to pixels around the projected position, and
 * BaseCommand adds rotation, colour and flips. The layer index and the art reference are kept
 * between calls, so name changes must go through the setters that reset them.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/core/JsonFields.h"

namespace Engine {

void SpriteRenderer::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    SetSprite(ReadString(fields, "sprite", sprite));
    color = ReadColor(fields, "color", color);
    SetSortingLayerName(ReadString(fields, "sortingLayer", sortingLayer));
    sortingOrder = ReadInt(fields, "sortingOrder", sortingOrder);
    flipX = ReadBool(fields, "flipX", flipX);
    flipY = ReadBool(fields, "flipY", flipY);
    if (fields.contains("size")) size = ReadVec2(fields, "size", {1, 1});
    ReadMaterial(fields, material);
}

Vec2 SpriteRenderer::WorldSize() const {
    // The presentation is looked up only when the art decides the size.
    const Presentation* hub = size ? nullptr : Presentation::Of(GetWorld());
    return WorldSize(hub ? &hub->Art() : nullptr);
}

Vec2 SpriteRenderer::WorldSize(const ArtLibrary* library) const {
    if (size) return *size;
    // Without a library the sprite counts as 100 by 100 pixels, which is 1 by 1 unit.
    const Vec2 native = library ? art.Recipe(*library, sprite).size : Vec2{100, 100};
    return native / PixelsPerUnit;
}

int SpriteRenderer::SortingLayerIndex(SortingLayers& layers) const {
    // The address is compared as well as the version, since two lists can have the same version
    // number.
    if (layerFrom != &layers || layerVersion != layers.Version()) {
        layerIndex = layers.IndexOf(sortingLayer);
        layerFrom = &layers;
        layerVersion = layers.Version();
    }
    return layerIndex;
}

Rect SpriteRenderer::ScreenRect(const CameraView& view, const ArtLibrary* library) const {
    return ScreenRect(view, library, GetTransform().LossyScale());
}

Rect SpriteRenderer::ScreenRect(const CameraView& view, const ArtLibrary* library, Vec3 scale) const {
    const Transform& t = GetTransform();
    const Vec2 world = WorldSize(library);
    const float perPixel = view.unitsPerPixel;
    // Mirroring is left to the flips, so sizes are taken without sign: 2 units at 0.01 units per
    // pixel give 200 pixels.
    const float w = std::abs(world.x * scale.x) / perPixel, h = std::abs(world.y * scale.y) / perPixel;
    const Vec3 centre = view.WorldToScreenPoint(t.Position());
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

DrawCommand SpriteRenderer::BaseCommand(const CameraView& view, const DrawList& out) const {
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    c.screenRect = ScreenRect(view, out.art, scale);
    c.rotation = t.Rotation();
    c.color = color;
    c.grayScale = material.GrayScale();
    // A negative scale and a set flip cancel out.
    c.flipX = flipX != (scale.x < 0);
    c.flipY = flipY != (scale.y < 0);
    return c;
}

void SpriteRenderer::AppendDraw(const CameraView& view, DrawList& out) const {
    if (color.a <= 0.001f || sprite.empty()) return;
    out.commands.push_back(BaseCommand(view, out));
}

// Names must match exactly; the result is null when none does.
SpriteRenderer* FindChildRenderer(GameObject& object, const std::string& name) {
    std::vector<SpriteRenderer*> all;
    object.GetComponentsInChildren(all);
    for (SpriteRenderer* r : all) {
        if (r->GetGameObject().Name() == name) return r;
    }
    return nullptr;
}

}  // namespace Engine
