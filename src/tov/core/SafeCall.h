// Runs one step of game code (a callback, a handler) so that an exception
// it throws ends up as one log line naming the step instead of unwinding
// through the frame loop.
#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace TovFramework {

// False when the step threw.
template <class Step>
bool SafeCall(const std::string& what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(what + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(what + " failed with an unknown error");
    }
    return false;
}

}  // namespace TovFramework
