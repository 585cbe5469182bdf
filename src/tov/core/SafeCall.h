// Runs one step of game code (a callback, a handler) so that an exception
// it throws ends up as one log line naming the step instead of unwinding
// through the frame loop.
#pragma once
#include <concepts>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace TovFramework {

// False when the step threw. `what` names the step: a text, or a callable
// that makes the text only when it is needed (for steps run every frame).
template <class What, class Step>
bool SafeCall(What&& what, Step&& step) {
    auto name = [&]() -> std::string {
        if constexpr (std::invocable<What>) return what();
        else return std::string(what);
    };
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(name() + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(name() + " failed with an unknown error");
    }
    return false;
}

}  // namespace TovFramework
