// Turns the scene into one frame's draw list, back to front: for each
// camera by depth, its sprites (and stand-ins) and world-space canvases by
// sorting layer, order, then z (farther first) and hierarchy order; then
// the screen canvases by their sorting. Sprites wholly off screen are left
// out. It reads the world through its scene index, so a frame looks up no
// component by type and no object by name.
#pragma once
#include "engine/core/Math.h"

namespace Engine {

struct DrawList;
class SceneIndex;
class SortingLayers;
class UiScene;

class FrameBuilder {
public:
    FrameBuilder(const SceneIndex& scene, SortingLayers& layers, Vec2 screen)
        : scene(scene), layers(layers), screen(screen) {}
    void Build(const UiScene& ui, DrawList& out);

private:
    const SceneIndex& scene;
    SortingLayers& layers;
    Vec2 screen;
};

}  // namespace Engine
