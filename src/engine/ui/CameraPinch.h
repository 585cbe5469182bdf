// The gesture layer's pinch zoom: on the camera's object, it holds the zoom
// value (the camera's orthographic size) and late in each frame changes it
// by the pinch of two or more fingers, or by the mouse wheel, within its
// range, and gives it to the camera. Fingers that started over the UI do
// not pinch.
//
// Template fields: "zoom" (the first value; the camera's size when absent),
// "clampMin" and "clampMax" (the range), "sensitivity" (1 follows the
// fingers' spread exactly) and "wheelStep" (the share of the range one
// wheel notch zooms by).
#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Fingers.h"

namespace Engine {

class CameraPinch final : public Component {
public:
    float ClampMin = 1;
    float ClampMax = 100;
    float Sensitivity = 1;
    float WheelStep = 0.1f;

    void Configure(const nlohmann::json& fields) override;
    float Zoom() const { return zoom; }
    // Takes the value within the range and gives it to the camera at once.
    void SetZoom(float value);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();

    float zoom = 5;
    bool zoomGiven = false;
    std::vector<const Finger*> fingers;
};

}  // namespace Engine
