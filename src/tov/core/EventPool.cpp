/*
 * Queues events under a lock and delivers them in batches from Update. Only the queue is locked;
 * the handler lists are left to the main thread. Arguments belong to the queue until delivered and
 * then go back to the reference pool, so a handler must not keep a reference to them.
 */
#include "tov/core/EventPool.h"

#include <algorithm>
#include <string>

#include "tov/core/SafeCall.h"

namespace TovFramework {

EventPool::~EventPool() { Shutdown(); }

EventSubscription EventPool::Subscribe(int id, EventHandler handler) {
    if (!handler) return 0;
    const EventSubscription token = nextToken++;
    // Held by shared pointer so that a handler which unsubscribes itself stays alive until its
    // call returns, through the copy Deliver walks.
    handlers[id].push_back({token, std::make_shared<EventHandler>(std::move(handler))});
    return token;
}

bool EventPool::Unsubscribe(int id, EventSubscription subscription) {
    auto found = handlers.find(id);
    if (found == handlers.end()) return false;
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const Subscriber& s) { return s.token == subscription; });
    if (it == list.end()) return false;
    list.erase(it);
    if (list.empty()) handlers.erase(found);
    return true;
}

bool EventPool::Check(int id, EventSubscription subscription) const {
    auto found = handlers.find(id);
    if (found == handlers.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Subscriber& s) { return s.token == subscription; });
}

int EventPool::Count(int id) const {
    auto found = handlers.find(id);
    return found == handlers.end() ? 0 : static_cast<int>(found->second.size());
}

void EventPool::Fire(const void* sender, std::unique_ptr<GameEventArgs> args) {
    if (!args) return;
    std::lock_guard lock(queueMutex);
    queue.push_back({sender, std::move(args)});
}

std::size_t EventPool::QueuedCount() const {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

void EventPool::Update() {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(queueMutex);
        // Taking the whole queue at once frees the lock before handlers run, so a handler can call
        // Fire without a deadlock; its event lands in the now empty queue.
        batch.swap(queue);
    }
    for (auto& event : batch) {
        Deliver(event);
        references.Release(std::move(event.args));
    }
}

void EventPool::Deliver(Queued& event) {
    const int id = event.args->Id();
    auto found = handlers.find(id);
    if (found == handlers.end()) return;
    // A handler may subscribe or unsubscribe while we walk: walk a copy and
    // skip anyone who left in the meantime.
    const std::vector<Subscriber> snapshot = found->second;
    for (const auto& subscriber : snapshot) {
        // Handlers subscribed during this walk are not in the copy and first hear the next event.
        if (!Check(id, subscriber.token)) continue;
        SafeCall("Handler of event " + std::to_string(id), [&] { (*subscriber.handler)(event.sender, *event.args); });
    }
}

void EventPool::Shutdown() {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    for (auto& event : batch) references.Release(std::move(event.args));
    // Tokens are not restarted, so one from before the shutdown cannot match a later subscription.
    handlers.clear();
}

}  // namespace TovFramework
