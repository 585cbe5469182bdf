// One pass over the canvases of the world: lays out root canvases on the
// screen and every rect transform top-down, then lists each canvas batch (a
// root canvas, or a nested one overriding sorting) with its graphics in
// drawing order, their screen rectangles, group alpha, touch blocking and
// clipping. The renderer draws from it; the event system hits against it.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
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
    void VisitRoot(GameObject& object);
    void StartBatch(Canvas& canvas, const State& state);
    void Visit(GameObject& object, UiBatch& batch, State state, bool first);

    SortingLayers* layers = nullptr;
    Vec2 screen;
    bool layout = true;
    long sequence = 0;
    std::vector<UiBatch> screenBatches;
    std::vector<UiBatch> worldBatches;
};

}  // namespace Engine
