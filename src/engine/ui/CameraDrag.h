// The gesture layer's one-finger pan: on the camera's object, late in each
// frame it moves the camera by the world distance one finger moved, so the
// ground under the finger stays under it, and keeps the camera's centre
// inside its bounds. Switched off (SetEnabled(false)) it leaves the camera
// alone. Fingers that started over the UI and pinches of two or more
// fingers do not pan.
//
// Template fields: "sensitivity" (1 follows the finger exactly), "boundsMin"
// and "boundsMax" (the rectangle the camera's x and y stay in; none when
// absent).
#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Fingers.h"

namespace Engine {

class Camera;

class CameraDrag final : public Component {
public:
    float Sensitivity = 1;
    // The rectangle the camera's centre keeps to.
    std::optional<Rect> Bounds;

    void Configure(const nlohmann::json& fields) override;
    // The point nearest `position` whose x and y lie inside the bounds.
    Vec3 Constrain(Vec3 position) const;

protected:
    void LateUpdate() override;

private:
    std::vector<const Finger*> fingers;
};

}  // namespace Engine
