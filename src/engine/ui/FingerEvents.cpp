#include "engine/ui/FingerEvents.h"

#include <algorithm>

namespace Engine {

int FingerEvents::Subscribe(Kind kind, Handler handler) {
    entries.push_back({++nextId, kind, std::move(handler)});
    return nextId;
}

void FingerEvents::Unsubscribe(int id) {
    // Only marked here: a report under way walks the list by position.
    for (Entry& entry : entries) {
        if (entry.id == id) entry.handler = nullptr;
    }
}

int FingerEvents::Subscribers() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.handler; }));
}

void FingerEvents::Report(Kind kind, const Finger& finger) {
    // Handlers that subscribe during the report hear from the next event on.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].kind != kind || !entries[i].handler) continue;
        Handler handler = entries[i].handler;  // the entry may go while it runs
        handler(finger);
    }
}

void FingerEvents::Dispatch(const std::vector<Finger>& fingers) {
    std::erase_if(entries, [](const Entry& e) { return !e.handler; });
    for (const Finger& finger : fingers) {
        const bool lifted = finger.Up();
        if (!finger.set && !lifted) continue;
        const bool fresh = !down.contains(finger.index);
        // A touch begun and ended in this frame has its down before its tap.
        if (lifted && finger.tap && !fresh) Report(Kind::Tap, finger);
        if (fresh) {
            down.insert(finger.index);
            Report(Kind::Down, finger);
        }
        if (finger.set || fresh) Report(Kind::Held, finger);
        if (lifted && finger.tap && fresh) Report(Kind::Tap, finger);
        if (lifted) {
            down.erase(finger.index);
            Report(Kind::Up, finger);
        }
    }
    // A finger that vanished between frames without being lifted is forgotten.
    std::erase_if(down, [&](int index) {
        return std::none_of(fingers.begin(), fingers.end(), [index](const Finger& f) { return f.index == index; });
    });
}

}  // namespace Engine
