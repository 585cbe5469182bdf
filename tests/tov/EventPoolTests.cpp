// The event pool: queued delivery in firing order, subscriptions as they are
// at delivery, firing from other threads and the reuse of argument instances.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tov/core/EventPool.h"

using namespace TovFramework;

namespace {

// Exercises queued event delivery from end to end: a handler is subscribed, an argument object is
// taken from the pool, filled and fired, and Update later hands it to the handlers. The handlers
// write into local counters and lists, which the checks read once Update has returned. Two small
// argument types are enough to tell deliveries of different kinds apart. The last two tests leave
// the queue aside and use ReferencePool directly to follow one instance from acquiring to release
// and reuse.
class CountArgs final : public GameEventArgs {
public:
    static inline const int EventId = EventIdOf<CountArgs>();
    int Id() const override { return EventId; }
    // A reused instance reads 0 instead of the 9, 4 or 7 it last carried because this runs on its
    // way back.
    void Clear() override { Num = 0; }
    int Num = 0;
};

class FlagArgs final : public GameEventArgs {
public:
    static inline const int EventId = EventIdOf<FlagArgs>();
    int Id() const override { return EventId; }
    void Clear() override {}
    bool On = false;
};

// Ownership passes to the caller, who moves it on into Fire. The worker threads call this too, so
// Acquire runs concurrently there and not just Fire.
std::unique_ptr<CountArgs> MakeCount(EventPool& pool, int num) {
    auto args = pool.Acquire<CountArgs>();
    args->Num = num;
    return args;
}

}  // namespace

TEST(EventPool, IdsAreDistinctPerTypeAndStable) {
    EXPECT_NE(CountArgs::EventId, FlagArgs::EventId);
    EXPECT_EQ(CountArgs::EventId, EventIdOf<CountArgs>());
    EXPECT_EQ(CountArgs().Id(), CountArgs::EventId);
}

TEST(EventPool, DeliversOnlyAtUpdateInFiringOrderToEveryHandler) {
    EventPool pool;
    std::vector<std::pair<int, int>> seen;  // handler, value
    pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) { seen.push_back({1, e.Num}); });
    pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) { seen.push_back({2, e.Num}); });
    int sender = 0;
    // Subscribing by id gives the base argument type. This handler checks the sender pointer and
    // adds nothing to seen, so four entries remain the right count.
    pool.Subscribe(CountArgs::EventId, [&](const void* s, GameEventArgs&) { EXPECT_EQ(s, &sender); });

    pool.Fire(&sender, MakeCount(pool, 5));
    pool.Fire(&sender, MakeCount(pool, 7));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(pool.QueuedCount(), 2u);

    pool.Update();
    // Both handlers get 5 before either gets 7: delivery finishes one event before it turns to the
    // next.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {1, 7}, {2, 7}}));
    EXPECT_EQ(pool.QueuedCount(), 0u);
    pool.Update();
    EXPECT_EQ(seen.size(), 4u);
}

TEST(EventPool, HandlersAreThoseSubscribedAtDelivery) {
    EventPool pool;
    std::vector<int> seen;
    auto early = pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) { seen.push_back(100 + e.Num); });
    pool.Fire(nullptr, MakeCount(pool, 1));
    // Added after the fire, before the update: still hears it.
    pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) { seen.push_back(200 + e.Num); });
    EXPECT_TRUE(pool.Unsubscribe(CountArgs::EventId, early));
    EXPECT_FALSE(pool.Unsubscribe(CountArgs::EventId, early));
    pool.Update();
    EXPECT_EQ(seen, std::vector<int>{201});
}

TEST(EventPool, HandlerRemovedByAnEarlierHandlerIsNotCalled) {
    EventPool pool;
    std::vector<int> seen;
    // Declared first because the handler below captures it by reference; it holds the real handle
    // by the time Update runs.
    EventSubscription second = 0;
    pool.Subscribe<CountArgs>([&](const void*, CountArgs&) {
        seen.push_back(1);
        pool.Unsubscribe(CountArgs::EventId, second);
    });
    second = pool.Subscribe<CountArgs>([&](const void*, CountArgs&) { seen.push_back(2); });
    pool.Fire(nullptr, MakeCount(pool, 1));
    pool.Update();
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(EventPool, EventsFiredDuringDeliveryWaitForTheNextUpdate) {
    EventPool pool;
    int flags = 0;
    pool.Subscribe<CountArgs>([&](const void*, CountArgs&) { pool.Fire(nullptr, pool.Acquire<FlagArgs>()); });
    pool.Subscribe<FlagArgs>([&](const void*, FlagArgs&) { ++flags; });
    pool.Fire(nullptr, MakeCount(pool, 1));
    // The handler fires while the queue is being delivered, yet the flag event stays behind.
    // Otherwise a handler that fires its own type again could keep one Update running without end.
    pool.Update();
    EXPECT_EQ(flags, 0);
    pool.Update();
    EXPECT_EQ(flags, 1);
}

TEST(EventPool, UnheardEventsAreDroppedAndTheirArgumentsReused) {
    EventPool pool;
    pool.Fire(nullptr, MakeCount(pool, 9));
    pool.Update();
    EXPECT_EQ(pool.References().UnusedCount<CountArgs>(), 1u);

    // The released instance comes back cleared.
    auto again = pool.Acquire<CountArgs>();
    EXPECT_EQ(again->Num, 0);
    EXPECT_EQ(pool.References().UnusedCount<CountArgs>(), 0u);
}

TEST(EventPool, FiringFromOtherThreadsArrivesOnTheMainThread) {
    EventPool pool;
    const auto mainThread = std::this_thread::get_id();
    int received = 0;
    int sum = 0;
    pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++received;
        sum += e.Num;
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&pool] {
            for (int i = 1; i <= 250; ++i) pool.Fire(nullptr, MakeCount(pool, i));
        });
    }
    // Joining first puts the full 1000 events in the queue before the single Update. Plain ints do
    // as counters because the handler runs on this thread.
    for (auto& w : workers) w.join();
    EXPECT_EQ(received, 0);
    pool.Update();
    EXPECT_EQ(received, 1000);
    // Four workers each add 1 to 250, which is 31375, so the sum is 125500.
    EXPECT_EQ(sum, 4 * 250 * 251 / 2);
}

TEST(EventPool, AThrowingHandlerDoesNotStopDelivery) {
    EventPool pool;
    int after = 0;
    // The exception has to be caught around this one handler, because the next must still get the
    // same event.
    pool.Subscribe<CountArgs>([](const void*, CountArgs&) { throw std::runtime_error("broken screen"); });
    pool.Subscribe<CountArgs>([&](const void*, CountArgs&) { ++after; });
    pool.Fire(nullptr, MakeCount(pool, 1));
    EXPECT_NO_THROW(pool.Update());
    EXPECT_EQ(after, 1);
}

TEST(ReferencePool, KeepsInstancesPerTypeAndClearsOnRelease) {
    ReferencePool pool;
    auto a = pool.Acquire<CountArgs>();
    a->Num = 4;
    CountArgs* raw = a.get();
    pool.Release(std::move(a));
    // Releasing null is accepted and counted nowhere: one unused instance and one release are
    // expected below.
    pool.Release(nullptr);
    EXPECT_EQ(pool.UnusedCount<CountArgs>(), 1u);
    EXPECT_EQ(pool.UnusedCount<FlagArgs>(), 0u);

    auto flag = pool.Acquire<FlagArgs>();  // another type does not take it
    auto b = pool.Acquire<CountArgs>();
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(b->Num, 0);
    // Acquiring counts reused instances as well as new ones: a, flag and b make three.
    EXPECT_EQ(pool.AcquiredCount(), 3u);
    EXPECT_EQ(pool.ReleasedCount(), 1u);
}

TEST(ReferencePool, ASharedHandleGoesBackWhenItsLastCopyGoesOrIsDeletedWhenThePoolIsGone) {
    ReferencePool pool;
    auto shared = pool.AcquireShared<CountArgs>();
    shared->Num = 7;
    CountArgs* raw = shared.get();
    auto copy = shared;
    shared.reset();
    EXPECT_EQ(pool.UnusedCount<CountArgs>(), 0u) << "a copy still holds it";
    copy.reset();
    EXPECT_EQ(pool.UnusedCount<CountArgs>(), 1u);
    auto again = pool.Acquire<CountArgs>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->Num, 0) << "cleared on its way back";

    std::shared_ptr<CountArgs> outlives;
    {
        ReferencePool gone;
        outlives = gone.AcquireShared<CountArgs>();
    }
    outlives.reset();  // deleted, not handed to a pool that no longer exists
}
