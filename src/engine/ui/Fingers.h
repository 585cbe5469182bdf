// The finger layer over the touches: each finger's down / up / held state,
// taps, screen positions and movement, whether it started over the UI, and
// the gesture helpers the touch controllers use (screen centre, screen and
// world deltas, pinch). The mouse is finger 0; the wheel's notches and
// pointer are reported for the controllers to zoom by.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class EventSystem;
class Input;
class UiScene;

struct Finger {
    int index = 0;
    bool set = false;      // touching now
    bool lastSet = false;  // touching last frame
    bool tap = false;      // lifted this frame as a tap
    bool startedOverGui = false;
    bool overGui = false;  // over the UI now
    double startTime = 0;
    float age = 0;  // seconds since it went down
    Vec2 startScreenPosition, lastScreenPosition, screenPosition;

    bool Down() const { return set && !lastSet; }
    bool Up() const { return !set && lastSet; }
    bool Held() const { return set && lastSet; }
    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    // Whether it has stayed within the tap distance of where it went down.
    float MaxTravel() const { return maxTravel; }

    float maxTravel = 0;
};

struct FingerFilter {
    bool ignoreStartedOverGui = true;
    bool includeUp = true;   // fingers lifted this frame count too
    int requiredCount = 0;   // 0: any number
};

class Fingers {
public:
    static constexpr float TapSeconds = 0.25f;
    // A finger that moves farther than this share of the screen height is a drag, not a tap.
    static constexpr float TapTravel = 0.02f;

    // Brings the fingers up to this frame's touches; `scene` answers "over the UI".
    void Update(const Input& input, double now, const UiScene& scene, Vec2 screen);

    const std::vector<Finger>& All() const { return fingers; }
    // The fingers passing the filter, into `out` (cleared first).
    void Get(const FingerFilter& filter, std::vector<const Finger*>& out) const;
    // Wheel notches this frame (positive: zoom in) and where the pointer was.
    float WheelDelta() const { return wheel; }
    Vec2 WheelPosition() const { return wheelPosition; }

    static Vec2 ScreenCenter(const std::vector<const Finger*>& fingers);
    static Vec2 LastScreenCenter(const std::vector<const Finger*>& fingers);
    static Vec2 ScreenDelta(const std::vector<const Finger*>& fingers);
    // Movement of the fingers' centre on the plane z = planeZ, in world units.
    static Vec3 WorldDelta(const std::vector<const Finger*>& fingers, const Camera& camera, float planeZ = 0);
    static Vec3 ScreenToWorldOnPlane(const Camera& camera, Vec2 screen, float planeZ = 0);
    // Spread now over spread last frame (> 1: fingers moving apart).
    static float PinchScale(const std::vector<const Finger*>& fingers);
    // Last spread over spread now (< 1 for zooming in): multiply an
    // orthographic size by it.
    static float PinchRatio(const std::vector<const Finger*>& fingers);
    // The share of a remaining movement to apply this frame: 1 for a negative
    // dampening (no smoothing), else 1 - e^(-dampening x seconds), within 0..1.
    static float DampenFactor(float dampening, float seconds);

private:
    std::vector<Finger> fingers;  // by index; lifted fingers stay one frame
    float wheel = 0;
    Vec2 wheelPosition;
};

}  // namespace Engine
