/*
 * Folds one frame's events into state that can be queried. Touches and held keys carry over
 * between frames, while pressed, released, wheel and typed text start afresh, so BeginFrame should
 * run once per frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace Engine {

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    // An ended touch stays listed for the frame in which it ended and leaves here.
    std::erase_if(touches, [](const TouchEvent& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    }
    pressed.clear();
    released.clear();
    wheel = 0;
    typed.clear();
    for (const auto& event : events) {
        if (auto* touch = std::get_if<TouchEvent>(&event)) {
            auto it = std::find_if(touches.begin(), touches.end(), [&](const TouchEvent& t) { return t.id == touch->id; });
            if (it == touches.end()) {
                // An end for an unknown finger is ignored, whereas a move for one starts a new
                // touch.
                if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) continue;
                TouchEvent began = *touch;
                began.phase = TouchPhase::Began;
                touches.push_back(began);
            } else {
                it->position = touch->position;
                // A touch that began this frame keeps Began until the next frame unless it ends.
                if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled ||
                    it->phase != TouchPhase::Began) {
                    it->phase = touch->phase;
                }
            }
        } else if (auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->down) {
                // Repeated downs of a held key do not count as new presses. Down and up in one
                // frame leave the key both pressed and released, but not held.
                if (!held.contains(key->key)) pressed.insert(key->key);
                held.insert(key->key);
            } else {
                held.erase(key->key);
                released.insert(key->key);
            }
        } else if (auto* text = std::get_if<TextEvent>(&event)) {
            typed += text->text;
        } else if (auto* w = std::get_if<WheelEvent>(&event)) {
            wheel += w->delta;
            wheelPosition = w->position;
        }
    }
}

}  // namespace Engine
