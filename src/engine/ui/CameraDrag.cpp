/*
 * Pans the camera on its own object by one finger's world movement, late in the frame. Configure
 * sets the speed and optional bounds; LateUpdate then fetches the fingers, works out the new
 * position and passes it through Constrain before moving the transform.
 */
#include "engine/ui/CameraDrag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"

namespace Engine {

void CameraDrag::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    Sensitivity = ReadFloat(fields, "sensitivity", Sensitivity);
    // Both corners are needed, in either order: x values 5 and -5 give a rectangle from -5 with
    // width 10.
    if (fields.contains("boundsMin") && fields.contains("boundsMax")) {
        const Vec2 low = ReadVec2(fields, "boundsMin", {});
        const Vec2 high = ReadVec2(fields, "boundsMax", {});
        Bounds = Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
    }
}

Vec3 CameraDrag::Constrain(Vec3 position) const {
    if (!Bounds) return position;
    return {std::clamp(position.x, Bounds->x, Bounds->x + Bounds->width),
            std::clamp(position.y, Bounds->y, Bounds->y + Bounds->height), position.z};
}

void CameraDrag::LateUpdate() {
    const Presentation* hub = Presentation::Of(GetWorld());
    const Camera* camera = GetGameObject().GetComponent<Camera>();
    if (!hub || !camera) return;
    FingerFilter oneFinger;
    oneFinger.requiredCount = 1;
    hub->GetFingers().Get(oneFinger, fingers);
    Transform& transform = GetGameObject().GetTransform();
    const Vec3 delta = fingers.empty() ? Vec3{} : Fingers::WorldDelta(fingers, *camera);
    const Vec3 at = transform.Position();
    // The delta is subtracted, so a finger moving 2 units right takes the camera from x 10 to 8.
    // Without fingers Constrain still runs, pulling an outside camera back.
    const Vec3 next = Constrain(at - delta * Sensitivity);
    if (next != at) transform.SetPosition(next);
}

}  // namespace Engine
