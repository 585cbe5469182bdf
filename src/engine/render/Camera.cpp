/*
 * Works out which part of the screen a camera fills and converts points between that part and the
 * world. Every conversion starts from PixelRect, which scales the fractional viewport by the
 * current screen size, so results follow a resize without any cached state. The scale comes from
 * the rectangle's height alone; width only changes how much is seen sideways.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/render/Presentation.h"
#include "engine/render/SceneIndex.h"

namespace Engine {

Vec2 Camera::ScreenSize() const {
    if (const Presentation* hub = Presentation::Of(GetWorld())) return hub->ScreenSize();
    return {540, 960};
}

CameraView Camera::View() const {
    const Rect r = PixelRect();
    // A 960 pixel high view of size 5 covers 10 / 960, about 0.0104 units a pixel. A rectangle
    // without height falls back to 1, which keeps later divisions by this value finite.
    return {GetTransform().Position(), r, r.height > 0 ? 2 * orthographicSize / r.height : 1.0f};
}

Rect Camera::PixelRect() const {
    const Vec2 s = ScreenSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
    const Rect r = PixelRect();
    return r.height > 0 ? 2 * orthographicSize / r.height : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }

// The inverse of CameraView::WorldToScreenPoint, so both must keep the same centre and scale.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = GetTransform().Position();
    const Rect r = PixelRect();
    const float perPixel = UnitsPerPixel();
    return {eye.x + (screen.x - r.x - r.width / 2) * perPixel, eye.y + (screen.y - r.y - r.height / 2) * perPixel,
            eye.z + screen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Rect r = PixelRect();
    return ScreenToWorldPoint({r.x + v.x * r.width, r.y + v.y * r.height, v.z});
}

void Camera::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    // Goes through the setter so that a zero or negative size is raised to 0.001. Current values
    // serve as the defaults for the reads here.
    SetOrthographicSize(ReadFloat(fields, "orthographicSize", orthographicSize));
    depth = ReadFloat(fields, "depth", depth);
    nearClipPlane = ReadFloat(fields, "nearClipPlane", nearClipPlane);
    cullingMask = ReadInt(fields, "cullingMask", cullingMask);
    backgroundColor = ReadColor(fields, "backgroundColor", backgroundColor);
    clears = ReadBool(fields, "clears", clears);
    const Vec2 origin = ReadVec2(fields, "viewportOrigin", {viewport.x, viewport.y});
    const Vec2 size = ReadVec2(fields, "viewportSize", {viewport.width, viewport.height});
    viewport = {origin.x, origin.y, size.x, size.y};
}

Camera* Camera::Main(const World& world) {
    if (Presentation* hub = Presentation::Of(world)) return hub->Scene().MainCamera();
    // Without a Presentation, an index is built for this one call, which costs a refresh each
    // time.
    SceneIndex scene;
    scene.Refresh(world);
    return scene.MainCamera();
}

}  // namespace Engine
