/*
 * Keeps one record per finger in step with the touches, and measures gestures from those records.
 * Update runs once a frame: it drops fingers lifted earlier, moves current state into last state,
 * then applies the new touches. Get picks fingers for a controller, and the static helpers compare
 * their last and current positions. The pointers Get hands out lead into the finger list, so they
 * hold only until the next Update.
 */
#include "engine/ui/Fingers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiScene.h"

namespace Engine {
namespace {

// Mean distance of the fingers from their centre: 100 for fingers at (0, 0) and (200, 0). The 0
// for fewer than two fingers makes the pinch helpers answer 1, no change.
float Spread(const std::vector<const Finger*>& fingers, bool last) {
    if (fingers.size() < 2) return 0;
    const Vec2 centre = last ? Fingers::LastScreenCenter(fingers) : Fingers::ScreenCenter(fingers);
    float total = 0;
    for (const Finger* f : fingers) total += Vec2::Distance(last ? f->lastScreenPosition : f->screenPosition, centre);
    return total / static_cast<float>(fingers.size());
}

}  // namespace

void Fingers::Update(const Input& input, double now, const UiScene& scene, Vec2 screen) {
    // Lifted fingers were kept through the last frame so that Up could be seen; they go before the
    // state is rolled forward.
    std::erase_if(fingers, [](const Finger& f) { return !f.set; });
    for (auto& f : fingers) {
        f.lastSet = f.set;
        f.lastScreenPosition = f.screenPosition;
        f.tap = false;
    }
    for (const auto& touch : input.Touches()) {
        auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.index == touch.id; });
        const bool fresh = it == fingers.end();
        if (fresh) {
            Finger f;
            f.index = touch.id;
            f.startTime = now;
            f.startScreenPosition = f.lastScreenPosition = f.screenPosition = touch.position;
            fingers.push_back(f);
            // Adding to the vector may move its elements, so the iterator is taken again.
            it = fingers.end() - 1;
        }
        Finger& f = *it;
        f.screenPosition = touch.position;
        f.overGui = scene.Raycast(touch.position).object != nullptr;
        if (fresh) f.startedOverGui = f.overGui;
        // Keeps the farthest distance reached, so a finger that wanders off and comes back does
        // not count as a tap.
        f.maxTravel = std::max(f.maxTravel, Vec2::Distance(touch.position, f.startScreenPosition));
        f.age = static_cast<float>(now - f.startTime);
        f.set = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        // Up needs lastSet; without this, such a touch would show neither Down nor Up.
        if (!f.set && f.startTime == now && !f.lastSet) f.lastSet = true;  // down and up in one frame
        if (!f.set) {
            // On a screen 1920 high the travel limit is 38.4 pixels. A canceled touch is not a
            // tap.
            f.tap = touch.phase == TouchPhase::Ended && f.age <= TapSeconds && f.maxTravel <= TapTravel * screen.y;
        }
    }
    // A finger whose touch vanished without an end (a lost window) is lifted.
    for (auto& f : fingers) {
        const bool present = std::any_of(input.Touches().begin(), input.Touches().end(),
                                         [&](const TouchEvent& t) { return t.id == f.index; });
        // lastSet is still true from the roll above, so the finger reports Up for this frame,
        // without a tap.
        if (!present) f.set = false;
    }
    wheel = input.WheelDelta();
    wheelPosition = input.WheelPosition();
}

void Fingers::Get(const FingerFilter& filter, std::vector<const Finger*>& out) const {
    out.clear();
    for (const auto& f : fingers) {
        if (!f.set && !(filter.includeUp && f.Up())) continue;
        if (filter.ignoreStartedOverGui && f.startedOverGui) continue;
        out.push_back(&f);
    }
    // The count must match exactly: with 2 required, three fingers give an empty list, not the
    // first two.
    if (filter.requiredCount > 0 && static_cast<int>(out.size()) != filter.requiredCount) out.clear();
}

Vec2 Fingers::ScreenCenter(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) return {};
    Vec2 sum;
    for (const Finger* f : fingers) sum = sum + f->screenPosition;
    return sum / static_cast<float>(fingers.size());
}

Vec2 Fingers::LastScreenCenter(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) return {};
    Vec2 sum;
    for (const Finger* f : fingers) sum = sum + f->lastScreenPosition;
    return sum / static_cast<float>(fingers.size());
}

Vec2 Fingers::ScreenDelta(const std::vector<const Finger*>& fingers) {
    // A finger that went down this frame has equal last and current positions, so its arrival does
    // not make the centre jump.
    return ScreenCenter(fingers) - LastScreenCenter(fingers);
}

Vec3 Fingers::ScreenToWorldOnPlane(const Camera& camera, Vec2 screen, float planeZ) {
    // An orthographic ray runs along z, so the plane point is the screen point at that depth.
    const Vec3 p = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    return {p.x, p.y, planeZ};
}

Vec3 Fingers::WorldDelta(const std::vector<const Finger*>& fingers, const Camera& camera, float planeZ) {
    if (fingers.empty()) return {};
    // Both centres go through the camera as it stands now, so the camera's own movement since last
    // frame is not included.
    return ScreenToWorldOnPlane(camera, ScreenCenter(fingers), planeZ) -
           ScreenToWorldOnPlane(camera, LastScreenCenter(fingers), planeZ);
}

float Fingers::PinchScale(const std::vector<const Finger*>& fingers) {
    const float last = Spread(fingers, true), now = Spread(fingers, false);
    // A spread going from 100 to 150 gives 1.5 here and about 0.67 from PinchRatio.
    return last > 0 && now > 0 ? now / last : 1.0f;
}

float Fingers::PinchRatio(const std::vector<const Finger*>& list) {
    const float last = Spread(list, true), now = Spread(list, false);
    return last > 0 && now > 0 ? last / now : 1.0f;
}

float Fingers::DampenFactor(float dampening, float seconds) {
    if (dampening < 0) return 1;
    // The exponential makes the result independent of frame rate: dampening 10 over 0.1 s covers
    // about 0.63, and two steps of 0.05 s cover the same in total.
    return std::clamp(1 - std::exp(-dampening * seconds), 0.0f, 1.0f);
}

}  // namespace Engine
