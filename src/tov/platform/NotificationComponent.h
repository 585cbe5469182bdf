// Local notifications. The desktop has no notification centre, so the
// reminder for the next evening is only remembered, not scheduled.
#pragma once
#include "engine/core/Component.h"

namespace TovFramework {

class NotificationComponent : public Engine::Component {
public:
    void Init() { inited = true; }
    bool Inited() const { return inited; }

private:
    bool inited = false;
};

}  // namespace TovFramework
