// The timed events that wake up when the fifth area opens. The base runs no
// events.
#pragma once

namespace Mossvale {

class ISugerManager {
public:
    virtual ~ISugerManager() = default;

    // Re-runs the candy event's calendar check.
    virtual void StartSuger() {}
    // Re-runs the February event's calendar check.
    virtual void StartEvent() {}
};

}  // namespace Mossvale
