// Turns the scene into one frame's draw list, back to front: for each
// camera by depth, its sprites (and stand-ins) and world-space canvases by
// sorting layer, order, then z (farther first) and hierarchy order; then
// the screen canvases by their sorting. Sprites wholly off screen are left
// out. It reads the world through its scene index, so a frame looks up no
// component by type and no object by name; it keeps its working lists from
// one frame to the next.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
struct DrawList;
class SceneIndex;
class SortingLayers;
class SpriteRenderer;
struct UiBatch;
class UiScene;

class FrameBuilder {
public:
    void Build(const SceneIndex& scene, SortingLayers& layers, Vec2 screen, const UiScene& ui, DrawList& out);

private:
    struct WorldItem {
        const SpriteRenderer* sprite = nullptr;
        const UiBatch* batch = nullptr;
        int layer = 0, order = 0;
        float z = 0;
        long sequence = 0;
    };

    std::vector<Camera*> cameras;
    std::vector<WorldItem> items;
};

}  // namespace Engine
