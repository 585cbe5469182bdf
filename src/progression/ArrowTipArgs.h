// What the arrow form points at: a world position, whether the arrow comes
// from below pointing up, and whether it goes by itself after 3 s.
#pragma once
#include "engine/core/Math.h"

namespace Mossvale {

struct ArrowTipArgs {
    Engine::Vec3 Position{};
    bool IsUp = false;
    bool AutoHide = false;

    static ArrowTipArgs Create(Engine::Vec3 position, bool isUp, bool autoHide) { return {position, isUp, autoHide}; }
};

}  // namespace Mossvale
