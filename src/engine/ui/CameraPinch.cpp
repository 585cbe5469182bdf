/*
 * Keeps a zoom value and passes it to the camera as its orthographic size. Start settles the first
 * value, then LateUpdate applies pinch and wheel; both go through SetZoom, which clamps before
 * handing over.
 */
#include "engine/ui/CameraPinch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"

namespace Engine {

void CameraPinch::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    ClampMin = ReadFloat(fields, "clampMin", ClampMin);
    // Raising the upper limit to at least ClampMin keeps the range valid for std::clamp: 5 and 2
    // become 5 to 5.
    ClampMax = std::max(ClampMin, ReadFloat(fields, "clampMax", ClampMax));
    Sensitivity = ReadFloat(fields, "sensitivity", Sensitivity);
    WheelStep = ReadFloat(fields, "wheelStep", WheelStep);
    if (fields.contains("zoom")) {
        zoom = ReadFloat(fields, "zoom", zoom);
        zoomGiven = true;
    }
}

void CameraPinch::Start() {
    // A configured zoom wins over the camera's own size.
    if (!zoomGiven) {
        if (const Camera* camera = GetGameObject().GetComponent<Camera>()) zoom = camera->OrthographicSize();
    }
    SetZoom(zoom);
}

void CameraPinch::SetZoom(float value) {
    zoom = std::clamp(value, ClampMin, ClampMax);
    Apply();
}

void CameraPinch::Apply() {
    if (Camera* camera = GetGameObject().GetComponent<Camera>()) camera->SetOrthographicSize(zoom);
}

void CameraPinch::LateUpdate() {
    const Presentation* hub = Presentation::Of(GetWorld());
    if (!hub) return;
    const Fingers& all = hub->GetFingers();
    all.Get(FingerFilter{}, fingers);
    float next = zoom;
    const float ratio = Fingers::PinchRatio(fingers);
    if (ratio != 1) next *= std::pow(ratio, Sensitivity);
    // With the default range and step, a delta of 1 takes off 99 * 0.1 = 9.9, so 50 becomes 40.1.
    next -= all.WheelDelta() * (ClampMax - ClampMin) * WheelStep;
    if (next != zoom) SetZoom(next);
}

}  // namespace Engine
