// One pass over the canvases of the world: lays out root canvases on the
// screen and every rect transform top-down, then lists each canvas batch (a
// root canvas, or a nested one overriding sorting) with its graphics in
// drawing order, their screen rectangles, group alpha, touch blocking and
// clipping. The renderer draws from it; the event system hits against it.
//
// Which objects hold canvases, groups, rects, masks and graphics is kept
// from one pass to the next and found again only when the world's hierarchy
// changes, and then only below the objects whose subtree changed; every
// pass reads what is active, enabled and where live.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class GameObject;
class Graphic;
class RectMask2D;
class RectTransform;
class SortingLayers;
class World;

struct UiItem {
    Graphic* graphic = nullptr;
    Rect screen;          // axis-aligned before rotation, about its centre
    float rotation = 0;   // degrees, counter-clockwise
    float alpha = 1;      // product of the alpha groups above
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
    float pixelsPerUnit = 1;  // screen pixels per canvas unit
};

struct UiBatch {
    Canvas* canvas = nullptr;
    bool worldSpace = false;
    int rank = 0;  // screen batches: camera canvases 0 under overlay canvases 1
    int layer = 0;
    int order = 0;
    long sequence = 0;
    float depth = 0;  // world batches: z of the canvas
    std::vector<UiItem> items;
};

class UiScene {
public:
    // Lays out and collects; `layout` false only reads.
    void Collect(const World& world, SortingLayers& layers, Vec2 screen, bool layout = true);

    // Screen batches back to front (world-space batches are in WorldBatches).
    const std::vector<UiBatch>& ScreenBatches() const { return screenBatches; }
    const std::vector<UiBatch>& WorldBatches() const { return worldBatches; }

    struct Hit {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        const Camera* camera = nullptr;
    };
    // The topmost graphic that takes touches at a screen point.
    Hit Raycast(Vec2 screen) const;

    // Whether a screen point lies in an item's (rotated) rect and clip.
    static bool Contains(const UiItem& item, Vec2 screen);

private:
    struct State {
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    // An object under or on the way to a canvas, and its UI components.
    struct Node {
        GameObject* object = nullptr;
        std::uint32_t end = 0;  // one past the last node of its subtree
        Canvas* canvas = nullptr;
        CanvasScaler* scaler = nullptr;
        CanvasGroup* group = nullptr;
        RectTransform* rect = nullptr;
        RectMask2D* mask = nullptr;
        std::uint32_t graphics = 0, graphicCount = 0;  // its graphics in `graphics`
        std::uint64_t version = 0;  // the object's subtree version when it was indexed
        bool insideCanvas = false;  // its UI components were read: it has a canvas or lies in one
        bool canvasBelow = false;   // it or an object below it has a canvas
    };
    // How a batch's world points reach the screen: through its camera, or as
    // pixels already (screen-overlay canvases).
    struct Projection {
        std::optional<CameraView> view;
        Vec2 ToScreen(Vec3 world) const { return view ? view->WorldToScreenPoint(world).XY() : world.XY(); }
    };

    void Index(const World& world);
    // Adds the object's subtree; `before` is its node in the last build, if it
    // had one. True when a canvas is in it.
    bool Add(GameObject& object, bool insideCanvas, std::uint32_t before);
    // Copies a subtree of the last build whose shape stayed; true when a canvas is in it.
    bool Copy(std::uint32_t from);
    // `parentRect`: the local rectangle of the node's parent, as RectTransform::ParentRect.
    void StartBatch(std::uint32_t node, const State& state, const Rect& parentRect);
    void Visit(std::uint32_t node, UiBatch& batch, const Projection& projection, State state, bool first,
               const Rect& parentRect);

    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;
    std::vector<Node> previousNodes;  // the last build, for the subtrees that stayed
    std::vector<Graphic*> previousGraphics;
    const World* indexed = nullptr;
    std::uint64_t indexedVersion = std::numeric_limits<std::uint64_t>::max();

    SortingLayers* layers = nullptr;
    Vec2 screen;
    bool layout = true;
    long sequence = 0;
    std::vector<UiBatch> screenBatches;
    std::vector<UiBatch> worldBatches;
};

}  // namespace Engine
