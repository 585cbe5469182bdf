// Turns the scene into one frame's draw list, back to front: for each
// camera by depth, its sprites (and stand-ins) and world-space canvases by
// sorting layer, order, then z (farther first) and hierarchy order; then
// the screen canvases by their sorting.
#pragma once
#include "engine/core/Math.h"

namespace Engine {

struct DrawList;
class SortingLayers;
class UiScene;
class World;

class FrameBuilder {
public:
    FrameBuilder(const World& world, SortingLayers& layers, Vec2 screen) : world(world), layers(layers), screen(screen) {}
    void Build(const UiScene& ui, DrawList& out);

private:
    const World& world;
    SortingLayers& layers;
    Vec2 screen;
};

}  // namespace Engine
