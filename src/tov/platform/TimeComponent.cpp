/*
 * Runs each delay as a coroutine that holds its own copy of the action; an empty action just
 * waits.
 */
#include "tov/platform/TimeComponent.h"

namespace TovFramework {

namespace {
Engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    if (action) action();
}
}  // namespace

Engine::RoutineHandle TimeComponent::Delay(float seconds, std::function<void()> action) {
    return StartRoutine(DelayRoutine(seconds, std::move(action)));
}

}  // namespace TovFramework
