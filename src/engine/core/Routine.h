// Resumable routines (C++20 coroutines), the engine's way to wait a fraction
// of a second to a few seconds inside game logic:
//
//   Engine::Routine Blink() {
//       co_await Engine::WaitForSeconds(0.5f);   // game time
//       co_await Engine::WaitForEndOfFrame{};
//       co_await Engine::WaitUntil([&] { return ready; });
//       co_await Engine::NextFrame{};
//   }
//
// A routine runs until its first wait when it is started, and is resumed by
// the world's scheduler once its wait is over.
//
// A condition that captures by value anything with a destructor (a shared
// pointer, a string) must be named before it is awaited:
//
//       auto arrived = Engine::WaitUntil([answer] { return answer->done; });
//       co_await arrived;
//
// GCC 12 destroys a capturing lambda written inside the co_await expression
// twice, which releases the captured share one time too many.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;  // relative; the scheduler turns it into a deadline
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool waitPending = false;  // set by an awaiter, read by the scheduler
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = std::move(wait);
        h.promise().waitPending = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition)}};
}
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::WaitAwaiter{{RoutineWait::Kind::NextFrame, 0, {}}}.await_suspend(h);
    }
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::WaitAwaiter{{RoutineWait::Kind::EndOfFrame, 0, {}}}.await_suspend(h);
    }
    void await_resume() const noexcept {}
};

// Names a started routine so it can be stopped; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
