// Runs an action after a delay in seconds of game time (Game.Time). The
// delays are routines of this component, so they all stop with it.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace TovFramework {

class TimeComponent : public Engine::Component {
public:
    Engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    // The action of a stopped delay is never called.
    void Stop(Engine::RoutineHandle handle) { StopRoutine(handle); }
};

}  // namespace TovFramework
