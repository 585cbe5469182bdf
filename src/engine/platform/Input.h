// The input state of the current frame, built from the backend's events:
// touches with their phases, keys held / pressed / released, the wheel.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace Engine {

class Input {
public:
    // Starts a frame: touches that ended last frame go away, moved ones become
    // stationary, then this frame's events apply.
    void BeginFrame(const std::vector<InputEvent>& events);

    const std::vector<TouchEvent>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    bool GetKey(Key key) const { return held.contains(key); }
    bool GetKeyDown(Key key) const { return pressed.contains(key); }
    bool GetKeyUp(Key key) const { return released.contains(key); }
    float WheelDelta() const { return wheel; }
    Vec2 WheelPosition() const { return wheelPosition; }
    // Text typed this frame.
    const std::string& TypedText() const { return typed; }

private:
    std::vector<TouchEvent> touches;
    std::set<Key> held, pressed, released;
    float wheel = 0;
    Vec2 wheelPosition;
    std::string typed;
};

}  // namespace Engine
