// The board camera's touch reader: late in each frame it zooms with a pinch
// or the mouse wheel (a tenth of the zoom range per notch, around the
// pointer), pans when the touch started on open ground, finds what a touch went down on
// by the tag of the first ray-cast hit and hands drags to their owners,
// scrolls at the screen edges, and keeps the camera inside the map. While the
// tutorial runs only the touches the tutorial allows get through.
#pragma once
#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Fingers.h"
#include "progression/IGuideManager.h"

namespace Engine {
class Camera;
}

namespace Mossvale {

class IBundleMover;
class IDropManager;
class IMapManager;
class IWuiManager;
class InputManager;

class TouchController : public Engine::Component {
public:
    enum class DownType { Nothing = 0, Water = 1, Box = 2, Drop = 3, ShopBox = 4, Shovel = 5, Fish = 6 };

    static constexpr int IgnoreLayer2 = -5;  // every layer but layer 2
    static constexpr float CameraZ = -5;
    static constexpr float TapSeconds = 0.5f;
    // The share of the zoom range one wheel notch zooms by.
    static constexpr float WheelZoomStep = 0.1f;

    // The owners of what a touch can go down on; an empty link is taken from
    // the registry, else the interface's base.
    struct Links {
        InputManager* input = nullptr;
        IGuideManager* guide = nullptr;
        IMapManager* map = nullptr;
        IWuiManager* wui = nullptr;
        IDropManager* drops = nullptr;
        IBundleMover* bundles = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    void Configure(const nlohmann::json& fields) override;

    // Tweens the camera's size without changing the wanted zoom; outside the
    // tutorial the next pass sets it back.
    void SetZoom(float size, float time);
    // The camera position nearest to (cx, cy) that keeps the view inside the map.
    Engine::Vec3 GetSafePos(float cx, float cy) const;
    Engine::Vec3 BorderMove(Engine::Vec2 screenPoint) const;
    Engine::Vec3 WASDMove() const;

    Engine::FingerFilter Use{};
    Engine::Camera* Camera = nullptr;
    float Zoom = 8;
    float ClampMin = 7;
    float ClampMax = 14;
    float MapWidth = 50;
    float MapHeight = 50;
    float newMapWidth = 20;
    float Sensitivity = 1;
    float Dampening = -1;
    float Inertia = 0;
    int LayerMask = IgnoreLayer2;
    int LayerWaterMask = IgnoreLayer2;
    float BorderMoveSpeed = 0.1f;
    float currentZoom = 8;
    Engine::Vec3 remainingDelta{};
    DownType downType = DownType::Nothing;
    float downTime = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    InputManager* Input() const;
    IGuideManager& Tutorial();
    const Engine::Fingers* GetFingers() const;
    float Now() const;
    int Cast(Engine::Vec2 screen, int mask);
    void TouchDown(Engine::Vec2 centre);
    void TouchUp();
    void TouchHeld(const Engine::Finger& finger, Engine::Vec2 centre);
    void Guide(const std::vector<const Engine::Finger*>& fingers);
    void MoveCamera(Engine::Vec3 delta, bool fingerDown);
    void WheelZoom(const Engine::Fingers& all);

    Links links;
    std::vector<const Engine::Finger*> fingers;
    static inline std::array<Engine::RaycastHit2D, 16> raycastHit2Ds{};
    int hitCount = 0;
    IGuideManager baseGuide;
};

}  // namespace Mossvale
