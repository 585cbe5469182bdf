// An orthographic camera: looks along +z from its object's position and
// shows orthographicSize world units above and below its centre. Converts
// between world points and screen pixels (origin bottom left) both ways.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class World;

// What a camera shows in one frame, worked out once for a whole pass: where
// its eye is, its pixel rectangle and the world units one pixel covers.
struct CameraView {
    Vec3 eye;
    Rect pixels;
    float unitsPerPixel = 1;

    Vec3 WorldToScreenPoint(Vec3 world) const {
        return {pixels.x + pixels.width / 2 + (world.x - eye.x) / unitsPerPixel,
                pixels.y + pixels.height / 2 + (world.y - eye.y) / unitsPerPixel, world.z - eye.z};
    }
};

class Camera final : public Component {
public:
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size > 0.001f ? size : 0.001f; }
    // Where rays cast through the screen begin, along +z from the camera's
    // position; negative puts their start behind the camera.
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    // Drawing order among cameras: lower depth draws first.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    // The part of the screen this camera draws into, as fractions (0..1).
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect value) { viewport = value; }
    // Layers this camera draws; bit n is layer n.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int mask) { cullingMask = mask; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }
    // Draws a clear colour first; overlay cameras (the UI camera) do not.
    bool ClearsScreen() const { return clears; }
    void SetClearsScreen(bool value) { clears = value; }

    // This frame's view: read once, then convert many points with it.
    CameraView View() const;
    Rect PixelRect() const;
    float Aspect() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // z of the answer is the screen point's z added to the camera's z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void Configure(const nlohmann::json& fields) override;

    // The camera tagged "MainCamera", else the enabled camera of lowest depth.
    static Camera* Main(const World& world);

private:
    Vec2 ScreenSize() const;

    float orthographicSize = 5;
    float depth = 0;
    float nearClipPlane = 0;
    Rect viewport{0, 0, 1, 1};
    int cullingMask = -1;
    Color backgroundColor{0.35f, 0.62f, 0.80f, 1};
    bool clears = true;
};

}  // namespace Engine
