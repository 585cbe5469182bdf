/*
 * Steps coroutines from one wait to the next and fires delayed calls, both kept in vectors in
 * start order. Start runs a routine to its first wait; after that the update phase resumes those
 * whose wait is over, and the end-of-frame phase resumes those waiting for it. Stopping and
 * cancelling only set flags, and Compact removes flagged items at the end of each phase. Indices
 * thus stay valid while routines and actions start, stop or queue others, though references may
 * not, because the vectors can grow.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    // Release passed ownership of the coroutine frames to the entries, so unfinished ones must be
    // destroyed here.
    for (auto& entry : entries) {
        if (entry.handle) entry.handle.destroy();
    }
}

// An empty routine gives the handle 0, which matches no entry because ids start at 1. A routine
// that finishes without waiting still gets a real handle, but IsRunning is already false for it.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    Entry entry{nextId++, owner, routine.Release(), RoutineWait::Kind::NextFrame, 0, {}, false};
    entries.push_back(std::move(entry));
    RoutineHandle handle{entries.back().id};
    // Run to the first wait straight away, as a started routine does.
    size_t index = entries.size() - 1;
    // Indexes again after Step, since the routine may have started others and moved the vector's
    // storage.
    if (!Step(entries[index])) entries[index].stopped = true;
    return handle;
}

bool RoutineScheduler::Step(Entry& entryRef) {
    // Copied out before resuming, because entryRef may dangle once the routine has run.
    const std::uint64_t id = entryRef.id;
    Routine::Handle handle = entryRef.handle;
    handle.promise().waitPending = false;
    handle.resume();
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    // The finished frame is not destroyed here: the caller flags the entry and Compact frees it.
    if (handle.done()) return false;
    RoutineWait& wait = handle.promise().wait;
    it->kind = wait.kind;
    it->condition = std::move(wait.condition);
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds: it->deadline = time.GameTime() + wait.seconds; break;
        case RoutineWait::Kind::RealSeconds: it->deadline = time.RealtimeSinceStartup() + wait.seconds; break;
        case RoutineWait::Kind::EndOfFrame:
            // Waiting for the end of frame from within the end-of-frame phase means the next one.
            it->deadline = static_cast<double>(time.FrameCount()) + (currentFrame == time.FrameCount() ? 1 : 0);
            break;
        default: it->deadline = static_cast<double>(time.FrameCount()); break;
    }
    if (wait.kind == RoutineWait::Kind::Until) it->deadline = static_cast<double>(time.FrameCount());
    return true;
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const double frame = static_cast<double>(time.FrameCount());
    switch (entry.kind) {
        // Strictly later: a wait recorded in frame 10 ends in frame 11 at the earliest.
        case RoutineWait::Kind::NextFrame: return frame > entry.deadline;
        // The small tolerance keeps rounding in the summed frame times from delaying a wait by a
        // whole frame.
        case RoutineWait::Kind::GameSeconds: return time.GameTime() >= entry.deadline - 1e-9;
        case RoutineWait::Kind::RealSeconds: return time.RealtimeSinceStartup() >= entry.deadline - 1e-9;
        case RoutineWait::Kind::Until: return !entry.condition || entry.condition();
        // These entries are resumed by RunEndOfFramePhase alone.
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunUpdatePhase() {
    // The count is fixed up front, so routines started during this loop are not resumed again in
    // the same pass.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped || entries[i].kind == RoutineWait::Kind::EndOfFrame) continue;
        if (!Ready(entries[i])) continue;
        if (!Step(entries[i])) entries[i].stopped = true;
    }
    const double now = time.GameTime();
    // Taken after the routines have run, so a call they queued with no delay can fire in this
    // phase. One queued by an action below waits for a later update.
    const size_t callCount = calls.size();
    std::vector<size_t> due;
    for (size_t i = 0; i < callCount; ++i) {
        if (!calls[i].cancelled && now >= calls[i].due - 1e-9) due.push_back(i);
    }
    // Calls fire by due time, not by queue order: at time 2.1, one due at 1.5 runs before one due
    // at 2.0. The stable sort keeps queue order for ties.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) { return calls[a].due < calls[b].due; });
    for (size_t i : due) {
        // Checked again because an earlier action in this loop may have cancelled the call.
        if (calls[i].cancelled) continue;
        // Flagged before it runs, so IsInvoking no longer counts it and the action may queue
        // itself again under the same name.
        calls[i].cancelled = true;
        // Moved out first, because the action may call Invoke and reallocate the vector that held
        // it.
        auto action = std::move(calls[i].action);
        if (action) action();
    }
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    // Tells Step that this phase is under way; the reset to -1 below matters because later waits
    // would otherwise be pushed to the next frame.
    currentFrame = time.FrameCount();
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped || entries[i].kind != RoutineWait::Kind::EndOfFrame) continue;
        if (entries[i].deadline > static_cast<double>(time.FrameCount())) continue;
        if (!Step(entries[i])) entries[i].stopped = true;
    }
    currentFrame = -1;
    Compact();
}

// Frames are destroyed here and not in Stop, since a routine may stop itself while running and its
// frame must outlive that.
void RoutineScheduler::Compact() {
    std::erase_if(entries, [](Entry& e) {
        if (!e.stopped) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
    std::erase_if(calls, [](const DelayedCall& c) { return c.cancelled; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries) {
        if (entry.id == handle.id) entry.stopped = true;
    }
}

// Leaves the owner's delayed calls alone; CancelInvoke with a null name covers those.
void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& entry : entries) {
        if (entry.owner == owner) entry.stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> action) {
    // A negative delay counts as zero, and even then the action waits for an update phase and
    // never runs inside Invoke.
    calls.push_back({owner, std::move(name), time.GameTime() + std::max(0.0, delaySeconds), std::move(action), false});
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& call : calls) {
        if (call.owner == owner && (!name || call.name == *name)) call.cancelled = true;
    }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const DelayedCall& c) { return c.owner == owner && c.name == name && !c.cancelled; });
}

}  // namespace Engine
