/*
 * Places a canvas in the world and converts points between world and screen. Nested canvases look
 * up through their enabled ancestors: the outermost one decides render mode and camera, while
 * sorting comes from the nearest batch root. FitToScreen sizes a root canvas to its camera or the
 * screen, and the conversions rely on the same choice of camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Canvas::Awake() { RectTransform::Of(GetGameObject()); }

// Disabled canvases are skipped, so a canvas whose ancestors are all disabled counts as the
// outermost in the walks below.
Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return c;
}

// Climbs one enabled canvas at a time until a batch root supplies its own order.
int Canvas::EffectiveSortingOrder() const {
    if (IsBatchRoot()) return sortingOrder;
    return ParentCanvas()->EffectiveSortingOrder();
}

const std::string& Canvas::EffectiveSortingLayer() const {
    if (IsBatchRoot()) return sortingLayer;
    return ParentCanvas()->EffectiveSortingLayer();
}

RenderMode Canvas::EffectiveRenderMode() const {
    const Canvas* c = this;
    while (const Canvas* p = c->ParentCanvas()) c = p;
    return c->renderMode;
}

// Null means screen pixels and world units coincide, as in overlay mode; both conversions below
// depend on that. A world-space root without its own camera falls back to the main one.
const Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (const Canvas* p = root->ParentCanvas()) root = p;
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->WorldCamera();
        case RenderMode::WorldSpace:
            return root->WorldCamera() ? root->WorldCamera() : Camera::Main(GetWorld());
    }
    return nullptr;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Camera* camera = EventCamera();
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    const Camera* camera = EventCamera();
    if (!camera) return {screen.x, screen.y, GetTransform().Position().z};
    // Depth is the canvas plane's z distance from the camera: a canvas at 0 and a camera at -10
    // give 10.
    const float depth = GetTransform().Position().z - camera->GetTransform().Position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void Canvas::FitToScreen(Vec2 screen, float factor) {
    // Stored before the early return, so nested and world-space canvases record the factor too,
    // though their transforms stay untouched.
    scaleFactor = factor > 0 ? factor : 1;
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    Transform& t = GetTransform();
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (camera) {
        const Rect pixels = camera->PixelRect();
        // Size is divided by the factor and scale multiplied by it, so the canvas still fills the
        // view: 1920 pixels at factor 2 make 960 canvas units, each two pixels wide in world
        // units.
        const float unit = camera->UnitsPerPixel() * scaleFactor;
        rect.SetSizeDelta({pixels.width / scaleFactor, pixels.height / scaleFactor});
        const Vec3 eye = camera->GetTransform().Position();
        t.SetPosition({eye.x, eye.y, eye.z + planeDistance});
        t.SetLocalScale({unit, unit, 1});
    } else {
        rect.SetSizeDelta({screen.x / scaleFactor, screen.y / scaleFactor});
        // Without a camera one world unit is one pixel, so a 1920 x 1080 screen puts the canvas at
        // (960, 540).
        t.SetPosition({screen.x / 2, screen.y / 2, 0});
        t.SetLocalScale({scaleFactor, scaleFactor, 1});
    }
    t.SetLocalRotation(0);
}

void Canvas::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    // An absent or unknown mode matches no branch and leaves the current one in place.
    const std::string mode = ReadString(fields, "renderMode", "");
    if (mode == "ScreenSpaceOverlay") renderMode = RenderMode::ScreenSpaceOverlay;
    else if (mode == "ScreenSpaceCamera") renderMode = RenderMode::ScreenSpaceCamera;
    else if (mode == "WorldSpace") renderMode = RenderMode::WorldSpace;
    planeDistance = ReadFloat(fields, "planeDistance", planeDistance);
    sortingOrder = ReadInt(fields, "sortingOrder", sortingOrder);
    overrideSorting = ReadBool(fields, "overrideSorting", overrideSorting);
    sortingLayer = ReadString(fields, "sortingLayer", sortingLayer);
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

}  // namespace Engine
