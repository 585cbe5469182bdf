// The gesture layer's per-finger events over the finger layer. Each frame,
// for each finger in turn: its tap (in the frame it is lifted, when the
// finger layer counts the touch as a tap), its down (its first frame), its
// held (every frame while it is down, the first included) and its up (the
// frame it is lifted). A finger that went down and up within one frame is
// reported down, held, tapped and up in that frame. Handlers may subscribe and
// unsubscribe while events are being reported; one removed then hears
// nothing more.
#pragma once
#include <functional>
#include <set>
#include <vector>

#include "engine/ui/Fingers.h"

namespace Engine {

class FingerEvents {
public:
    enum class Kind { Tap, Down, Held, Up };
    using Handler = std::function<void(const Finger&)>;

    // The answer is what Unsubscribe takes; never 0.
    int Subscribe(Kind kind, Handler handler);
    void Unsubscribe(int id);
    int Subscribers() const;

    // Reports this frame's fingers, in their order.
    void Dispatch(const std::vector<Finger>& fingers);

private:
    struct Entry {
        int id;
        Kind kind;
        Handler handler;
    };
    void Report(Kind kind, const Finger& finger);

    std::vector<Entry> entries;
    std::set<int> down;  // fingers reported down and not yet up
    int nextId = 0;
};

}  // namespace Engine
