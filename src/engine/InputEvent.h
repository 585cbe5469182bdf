// What a backend reports each frame: touches (the mouse is finger 0), keys,
// the wheel, focus and pause changes, and a request to quit.
#pragma once
#include <string>
#include <variant>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class Key { W, A, S, D, Escape, Other };

struct TouchEvent {
    int id = 0;
    Vec2 position;  // screen pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
};
struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
};
struct WheelEvent {
    float delta = 0;  // positive: zoom in
    Vec2 position;
};
struct FocusEvent {
    bool focused = true;
};
struct PauseEvent {
    bool paused = true;
};
struct ResizeEvent {
    int width = 0, height = 0;
};
struct QuitEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, FocusEvent, PauseEvent, ResizeEvent, QuitEvent>;

}  // namespace Engine
