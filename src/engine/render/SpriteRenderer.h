// Draws a named sprite at its object's transform in the world: colour with
// alpha, a material with float parameters, a sorting layer and order (z of
// the object breaks ties: farther first). The sprite's size in world units is
// its art's native pixel size over PixelsPerUnit, unless a size is given.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/DrawList.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Material.h"

namespace Engine {

struct CameraView;
class SortingLayers;

class SpriteRenderer : public Component {
public:
    static constexpr float PixelsPerUnit = 100;

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string name) {
        sprite = std::move(name);
        art.Forget();
    }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    const Material& GetMaterial() const { return material; }
    Material& GetMaterial() { return material; }
    void SetMaterial(Material m) { material = std::move(m); }

    const std::string& SortingLayerName() const { return sortingLayer; }
    void SetSortingLayerName(std::string name) {
        sortingLayer = std::move(name);
        layerFrom = nullptr;
    }
    // The index of its sorting layer in `layers`, found by name only when
    // the name or the list changed.
    int SortingLayerIndex(SortingLayers& layers) const;
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    // World size drawn; nullopt means the art's native size.
    std::optional<Vec2> Size() const { return size; }
    void SetSize(std::optional<Vec2> value) { size = value; }

    // The world size drawn, before the transform's scale: from the art of
    // its world's presentation, or of `art` when the caller holds it.
    Vec2 WorldSize() const;
    Vec2 WorldSize(const ArtLibrary* art) const;
    // Where its sprite lands on screen through `view`, sized by `art`.
    Rect ScreenRect(const CameraView& view, const ArtLibrary* art) const;
    // Adds what this renderer draws as seen through `view` (stand-ins add
    // more); the draw pass names the commands' source object.
    virtual void AppendDraw(const CameraView& view, DrawList& out) const;

    void Configure(const nlohmann::json& fields) override;

protected:
    // The command for the sprite itself, placed and coloured, sized by the art `out` draws with.
    DrawCommand BaseCommand(const CameraView& view, const DrawList& out) const;

private:
    Rect ScreenRect(const CameraView& view, const ArtLibrary* art, Vec3 lossyScale) const;

    std::string sprite;
    Color color = Color::White();
    Material material;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    std::optional<Vec2> size;
    ArtRef art;
    mutable const SortingLayers* layerFrom = nullptr;
    mutable int layerVersion = 0, layerIndex = 0;
};

// The first renderer on a descendant (or the object itself) with that name,
// inactive ones included.
SpriteRenderer* FindChildRenderer(GameObject& object, const std::string& name);

}  // namespace Engine
