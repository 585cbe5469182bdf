// The game's event pool. Fire queues an event (from any thread); the pool's
// Update, run once per frame on the main thread, delivers every queued event
// in firing order to the handlers subscribed to its id at that moment, then
// gives the arguments back to the reference pool. Ids without handlers drop
// their events silently; events fired during delivery wait for the next Update.
// Only Fire (and Acquire) may be called off the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "tov/core/GameEventArgs.h"
#include "tov/core/ReferencePool.h"

namespace TovFramework {

using EventHandler = std::function<void(const void* sender, GameEventArgs& args)>;

// Names one subscription, for Unsubscribe. 0 is never handed out.
using EventSubscription = std::uint64_t;

class EventPool : public Engine::Component {
public:
    EventPool() = default;
    ~EventPool() override;

    // Where event classes' Create takes their instances from.
    ReferencePool& References() { return references; }
    template <class T>
    std::unique_ptr<T> Acquire() { return references.Acquire<T>(); }

    EventSubscription Subscribe(int id, EventHandler handler);
    // Typed form: T has a static EventId.
    template <class T>
    EventSubscription Subscribe(std::function<void(const void* sender, T& args)> handler) {
        return Subscribe(T::EventId, [handler = std::move(handler)](const void* sender, GameEventArgs& args) {
            handler(sender, static_cast<T&>(args));
        });
    }
    // False when the subscription is unknown for this id.
    bool Unsubscribe(int id, EventSubscription subscription);
    bool Check(int id, EventSubscription subscription) const;
    int Count(int id) const;

    // Queues the event; null arguments are ignored. Safe from any thread.
    void Fire(const void* sender, std::unique_ptr<GameEventArgs> args);
    std::size_t QueuedCount() const;

    // Delivers what was queued before this call.
    void Update() override;
    // Drops every queued event (back to the pool) and every handler.
    void Shutdown();

private:
    struct Queued {
        const void* sender;
        std::unique_ptr<GameEventArgs> args;
    };
    struct Subscriber {
        EventSubscription token;
        std::shared_ptr<EventHandler> handler;
    };

    void Deliver(Queued& event);

    ReferencePool references;
    std::map<int, std::vector<Subscriber>> handlers;
    EventSubscription nextToken = 1;
    mutable std::mutex queueMutex;
    std::vector<Queued> queue;
};

}  // namespace TovFramework
