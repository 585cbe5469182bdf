// The long press on a held piece, for subscribers: armed when the piece is
// touched, it reports the start of the glow once 0.3 s have passed and the
// press itself once 0.8 s have; a finger that strays more than 0.2 world
// units from the centre of the piece's tile, or the end of the touch, stops
// it. Shared by the island's input and the explore map.
#pragma once

namespace Mossvale {

class LongPressTimer {
public:
    static constexpr float StartSeconds = 0.3f;
    static constexpr float FireSeconds = 0.8f;
    static constexpr float Stray = 0.2f;

    void Arm() {
        pressTime = 0;
        isPress = true;
        isPressStart = false;
    }
    // Advances by a frame's seconds while armed: `start` the first time past
    // 0.3 s, then `fire` past 0.8 s (which disarms it); both may come in one
    // long frame.
    template <class Start, class Fire>
    void Tick(float seconds, Start&& start, Fire&& fire) {
        if (!isPress) return;
        pressTime += seconds;
        if (pressTime > StartSeconds && !isPressStart) {
            isPressStart = true;
            start();
        }
        if (isPress && pressTime > FireSeconds) {
            isPress = false;
            fire();
        }
    }
    // Disarms; true when the glow had started and must be taken away.
    bool Stop() {
        if (!isPress) return false;
        isPress = false;
        const bool glowing = isPressStart;
        isPressStart = false;
        return glowing;
    }
    // Forgets everything, as a new touch would.
    void Reset() {
        pressTime = 0;
        isPress = false;
        isPressStart = false;
    }

    float pressTime = 0;
    bool isPress = false;
    bool isPressStart = false;
};

}  // namespace Mossvale
