/*
 * Queues actions under a mutex but runs them with it released, so an action may itself post,
 * deliver or close without deadlock.
 */
#include "tov/platform/MainLoopHandOver.h"

#include <utility>

namespace TovFramework {

void MainLoopHandOver::Post(std::function<void()> action) {
    std::lock_guard lock(mutex);
    if (closed || !action) return;
    waiting.push_back(std::move(action));
}

std::size_t MainLoopHandOver::Take() {
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard lock(mutex);
        // Swapping the batch out leaves anything posted from here on for another Take.
        taken.swap(waiting);
    }
    std::size_t ran = 0;
    for (auto& action : taken) {
        {
            // An action may close the hand-over: what follows it is dropped.
            std::lock_guard lock(mutex);
            if (closed) break;
        }
        action();
        ++ran;
    }
    return ran;
}

void MainLoopHandOver::Close() {
    // Declared before the lock, so the dropped actions are destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex);
    closed = true;
    dropped.swap(waiting);
}

void MainLoopHandOver::Deliver(std::function<void()> action) {
    Post(std::move(action));
    if (std::this_thread::get_id() == mainThread) Take();
}

}  // namespace TovFramework
