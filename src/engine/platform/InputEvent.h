// What a backend reports each frame: touches (the mouse is finger 0), keys,
// the wheel, focus and pause changes, and a request to quit.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Backspace and Return edit a focused text entry.
enum class Key { W, A, S, D, Escape, Other, Backspace, Return };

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
// Text typed on a keyboard (UTF-8, up to 31 bytes a event), for a focused
// text entry. A fixed buffer keeps the event a plain value like the others.
struct TextEvent {
    char text[32] = {};
    static TextEvent Of(std::string_view typed) {
        TextEvent e;
        typed.copy(e.text, std::min<size_t>(typed.size(), sizeof(e.text) - 1));
        return e;
    }
};

using InputEvent =
    std::variant<TouchEvent, KeyEvent, WheelEvent, FocusEvent, PauseEvent, ResizeEvent, QuitEvent, TextEvent>;

}  // namespace Engine
