// The root of a UI tree. Screen-overlay canvases use screen pixels as their
// world units; screen-camera canvases fill their camera's view at
// planeDistance; world-space canvases stand in the world like sprites and
// are drawn and hit through their camera (the main camera when none is set).
// A nested canvas draws with its parent unless it overrides sorting.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode) { renderMode = mode; }
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float d) { planeDistance = d; }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    const std::string& SortingLayerName() const { return sortingLayer; }
    void SetSortingLayerName(std::string name) { sortingLayer = std::move(name); }

    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Draws as its own batch: a root, or a nested canvas overriding sorting.
    bool IsBatchRoot() const { return IsRootCanvas() || overrideSorting; }
    // The order this canvas's batch sorts by (a nested canvas without
    // override uses its parent's).
    int EffectiveSortingOrder() const;
    const std::string& EffectiveSortingLayer() const;
    // The render mode of the root canvas.
    RenderMode EffectiveRenderMode() const;

    // Canvas units per pixel on screen (the canvas scaler's factor).
    float ScaleFactor() const { return scaleFactor; }

    // The camera that turns this canvas's world points into screen pixels;
    // null for screen-overlay canvases (whose world points are pixels).
    const Camera* EventCamera() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    // Places a root screen canvas over the screen (the layout pass).
    void FitToScreen(Vec2 screen, float factor);

    void Configure(const nlohmann::json& fields) override;

protected:
    void Awake() override;

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayer = "Default";
    float scaleFactor = 1;
};

// Turns off hits for the canvas it sits on when disabled.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
