// A platform request that finishes later, perhaps on a thread of the
// platform's own: the platform finishes it with a result or fails it with an
// error text; the game polls IsDone from the main thread (a routine waits on
// it) and then reads the outcome.
#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace TovFramework {

template <class T>
class PlatformOperation {
public:
    // From any thread; only the first outcome counts.
    void Finish(T value) {
        std::lock_guard lock(mutex);
        if (done) return;
        result = std::move(value);
        done = true;
    }
    void Fail(std::string text) {
        std::lock_guard lock(mutex);
        if (done) return;
        error = std::move(text);
        done = true;
    }

    bool IsDone() const {
        std::lock_guard lock(mutex);
        return done;
    }
    // Empty while running and when it finished well.
    std::string Error() const {
        std::lock_guard lock(mutex);
        return error;
    }
    std::optional<T> Result() const {
        std::lock_guard lock(mutex);
        return result;
    }

private:
    mutable std::mutex mutex;
    bool done = false;
    std::optional<T> result;
    std::string error;
};

}  // namespace TovFramework
