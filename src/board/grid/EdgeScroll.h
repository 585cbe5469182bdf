// Scrolling at the screen's edges while a piece is held: the step the camera
// moves away from in one frame when the finger is near an edge. Shared by the
// island's touch controller and the explore map's touch input.
#pragma once
#include "engine/core/Math.h"

namespace Mossvale {

struct EdgeScroll {
    // The side bands are 10 % of the width, the top and bottom bands 5 % of
    // the height; the side bands win. The step is `speed` towards the edge
    // and, along it, `speed` times how far the finger is from the edge's
    // middle (as a share of the screen). Outside the bands: none.
    static Engine::Vec3 BorderMove(Engine::Vec2 screenPoint, Engine::Vec2 screenSize, float speed) {
        const float x = screenSize.x > 0 ? screenPoint.x / screenSize.x : 0.5f;
        const float y = screenSize.y > 0 ? screenPoint.y / screenSize.y : 0.5f;
        if (x < 0.1f) return {speed, (0.5f - y) * speed, 0};
        if (x > 0.9f) return {-speed, (0.5f - y) * speed, 0};
        if (y < 0.05f) return {(0.5f - x) * speed, speed, 0};
        if (y > 0.95f) return {(0.5f - x) * speed, -speed, 0};
        return {};
    }
};

}  // namespace Mossvale
