// Results a platform service reports, on whatever thread it likes, wait here
// until the main loop takes them; Take runs them on the main thread in the
// order they were handed over. Shared by whoever hands results over, so a
// late result from a service finds it still there; once closed by its owner
// it drops everything handed to it.
#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace TovFramework {

class MainLoopHandOver {
public:
    // From any thread.
    void Post(std::function<void()> action);
    // On the main thread: runs what was handed over before this call;
    // answers how many ran.
    std::size_t Take();
    // Drops what waits and everything handed over from now on.
    void Close();
    // Runs `action` on the main thread (the thread that made the hand-over):
    // called there, at once after what waits; from another thread, at the
    // next Take. Nothing runs once closed.
    void Deliver(std::function<void()> action);

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
    bool closed = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace TovFramework
