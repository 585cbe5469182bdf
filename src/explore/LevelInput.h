// The explore map's touch input: turns the gesture layer's per-finger
// events into the explore manager's drags, drops and taps (by the tag of the
// object a ray from the camera meets first), scrolls at the screen's edges
// while a box is held, switches the camera's one-finger pan off while a box
// is dragged, and reads and writes the camera's position and the pinch
// component's zoom, which is what the map's record saves. Fingers reach it
// only between Enter and Close; the camera is still read after the close,
// to be stored.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/Presentation.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/CameraPinch.h"
#include "engine/ui/FingerEvents.h"

namespace Engine {
class GameObject;
struct Finger;
}  // namespace Engine

namespace Mossvale {

class IExploreTouch;

class LevelInput {
public:
    // What the current touch is working on; only Nothing, Box and Obs are set.
    enum class InputType { Nothing = 0, Box = 1, Water = 2, ShopBox = 3, Obs = 4 };

    static constexpr float RayLength = 200;
    static constexpr float MinMoveSqr = 1e-10f;

    // Casts a ray through a screen point against a layer mask, at most
    // `length` long, into `hits`; answers how many it found.
    using RayCaster = std::function<int(Engine::Vec2 screen, int mask, float length, std::span<Engine::RaycastHit2D> hits)>;
    // Where the fingers and the hits come from; each left empty is the
    // engine's: the gesture layer of the camera's world, a ray cast through
    // the camera, the backend's screen size.
    struct Links {
        Engine::FingerEvents* gestures = nullptr;
        RayCaster rayCaster;
        std::function<Engine::Vec2()> screenSize;
    };

    explicit LevelInput(IExploreTouch& target);
    ~LevelInput();
    LevelInput(const LevelInput&) = delete;
    LevelInput& operator=(const LevelInput&) = delete;
    void SetLinks(Links value) { links = std::move(value); }

    // Keeps the camera, finds its pan and pinch components and starts
    // listening to the fingers; a touch left over from before starts anew.
    void Enter(Engine::Camera* camera);
    // Stops listening to the fingers.
    void Close();
    bool Entered() const { return subscriptions[0] != 0; }

    // The camera of the last level entered while its scene is there; none otherwise.
    Engine::Camera* InputCamera() const { return inputCamera.Get(); }
    Engine::CameraDrag* DragCamera() const { return dragCamera.Get(); }
    Engine::CameraPinch* PinchCamera() const { return pinchCamera.Get(); }
    // World x and y of the camera and, as z, the zoom; none without a camera.
    std::optional<Engine::Vec3> CameraPos() const;
    // Puts the camera at (x, y, 0) with zoom z.
    void SetCameraPos(Engine::Vec3 pos);
    // The pinch component's zoom (the camera's size without one).
    float Zoom() const;
    void SetZoom(float zoom);
    // Glides the camera to `pos`, z included, over `seconds`.
    void MoveCamera(Engine::Vec3 pos, float seconds);

    InputType CurInputType() const { return inputType; }
    // The step edge scrolling takes at this screen point.
    Engine::Vec3 BorderMove(Engine::Vec2 screenPoint) const;

    // The per-finger handlers, as the gesture layer calls them.
    void HandleFingerDown(const Engine::Finger& finger);
    void HandleFingerUpdate(const Engine::Finger& finger);
    void HandleFingerUp(const Engine::Finger& finger);
    void HandleFingerTap(const Engine::Finger& finger);

    float BorderMoveSpeed = 0.1f;  // world units per frame
    float sensitivity = 1;
    int Layers;       // "Box" and "Water": what a finger can touch
    int WaterLayers;  // "Water": where a dragged box can be

private:
    // The object of the first hit through the finger against `layer`, or none.
    Engine::GameObject* GetTouchObj(const Engine::Finger& finger, int layer);
    int Cast(Engine::Vec2 screen, int layer);
    void Border(const Engine::Finger& finger);
    void SetPan(bool on);
    // The source listened to between Enter and Close: the linked one, or the
    // gesture layer of the hub, which may go before the input does.
    Engine::FingerEvents* Source() const;

    // One buffer for every ray cast of the touch input.
    static inline std::array<Engine::RaycastHit2D, 64> raycastHit2Ds{};

    IExploreTouch& target;
    Links links;
    Engine::WeakRef<Engine::Camera> inputCamera;
    Engine::WeakRef<Engine::CameraDrag> dragCamera;
    Engine::WeakRef<Engine::CameraPinch> pinchCamera;
    Engine::WeakRef<Engine::Presentation> hub;  // whose gesture layer is listened to without a linked one
    std::array<int, 4> subscriptions{};
    InputType inputType = InputType::Nothing;
    bool dragCameraOn = true;  // the current touch pans the camera rather than dragging a box
};

}  // namespace Mossvale
