// Runs the routines and delayed calls of every component in one world.
// Resumption order is start order; a routine started during a phase is
// stepped to its first wait at once and resumed from the next frame on.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    void Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> action);
    // Cancels the owner's calls with this name, or all of them when name is null.
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Frame phases, called by the world.
    void RunUpdatePhase();
    void RunEndOfFramePhase();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        RoutineWait::Kind kind;
        double deadline;
        std::function<bool()> condition;
        bool stopped;
    };
    struct DelayedCall {
        Component* owner;
        std::string name;
        double due;
        std::function<void()> action;
        bool cancelled;
    };

    // Resumes an entry and records its next wait; false when it finished.
    bool Step(Entry& entry);
    bool Ready(const Entry& entry) const;
    void Compact();

    const Time& time;
    std::vector<Entry> entries;
    std::vector<DelayedCall> calls;
    std::uint64_t nextId = 1;
    std::int64_t currentFrame = -1;
};

}  // namespace Engine
