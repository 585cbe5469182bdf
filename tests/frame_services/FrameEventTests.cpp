// The wallet and red-dot events: distinct ids, pooled creation with every
// value set, queued delivery in firing order.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/EnergyTimeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/FoodChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/player/LevelChangeEventArgs.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/WorkChangeEventArgs.h"
#include "tov/core/Game.h"

using namespace Mossvale;
using TovFramework::EventPool;

namespace {

TEST(FrameEventTest, EveryEventClassHasItsOwnIdAndReturnsIt) {
    // A set drops duplicates, so it holds nine ids only if all nine differ. A new event class
    // needs both a line here and a higher count.
    const std::set<int> ids = {GoldChangeEventArgs::EventId,  DiamondChangeEventArgs::EventId,
                               EnergyChangeEventArgs::EventId, EnergyTimeEventArgs::EventId,
                               ExpChangeEventArgs::EventId,    LevelChangeEventArgs::EventId,
                               FoodChangeEventArgs::EventId,   TipChangeEventArgs::EventId,
                               WorkChangeEventArgs::EventId};
    EXPECT_EQ(ids.size(), 9u);
    EventPool pool;
    EXPECT_EQ(GoldChangeEventArgs::Create(pool, 5)->Id(), GoldChangeEventArgs::EventId);
    EXPECT_EQ(TipChangeEventArgs::Create(pool, 3, true)->Id(), TipChangeEventArgs::EventId);
}

TEST(FrameEventTest, CreateTakesItsArgumentsInTheDocumentedOrder) {
    EventPool pool;
    // Both arguments are plain numbers, so swapping them would still compile. Two clearly
    // different values make a swap show up.
    auto food = FoodChangeEventArgs::Create(pool, 30101, 7);
    EXPECT_EQ(food->FoodId, 30101);
    EXPECT_EQ(food->Num, 7);
    auto tip = TipChangeEventArgs::Create(pool, 12, true);
    EXPECT_EQ(tip->Index, 12);
    EXPECT_TRUE(tip->Show);
    EXPECT_TRUE(EnergyTimeEventArgs::Create(pool, true)->On);
}

// Fire only queues, and Update calls the handlers and then returns the instances to the pool. A
// handler therefore copies what it needs, as this one does, because the event may soon carry other
// values.
TEST(FrameEventTest, DeliveredAtTheNextUpdateInFiringOrderThenPooled) {
    EventPool pool;
    std::vector<std::pair<int, bool>> dots;
    pool.Subscribe<TipChangeEventArgs>(
        [&dots](const void*, TipChangeEventArgs& e) { dots.emplace_back(e.Index, e.Show); });
    pool.Fire(nullptr, TipChangeEventArgs::Create(pool, 0, true));
    // The same index again with the opposite value: the two must not be merged or reordered, since
    // a listener that applies them in turn ends with the later one.
    pool.Fire(nullptr, TipChangeEventArgs::Create(pool, 0, false));
    EXPECT_TRUE(dots.empty());
    pool.Update();
    EXPECT_EQ(dots, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));  // the second decides the dot
    EXPECT_EQ(pool.References().UnusedCount<TipChangeEventArgs>(), 2u);

    // The next Create reuses a delivered instance and sets its values again.
    auto again = TipChangeEventArgs::Create(pool, 6, true);
    // One of the two pooled instances is now in use. Its index of 6 and Show of true differ from
    // what the last delivery held, so leftovers would be noticed.
    EXPECT_EQ(pool.References().UnusedCount<TipChangeEventArgs>(), 1u);
    EXPECT_EQ(again->Index, 6);
    EXPECT_TRUE(again->Show);
}

TEST(FrameEventTest, WithoutAPoolGivenCreateUsesTheGamesEventPool) {
    EventPool pool;
    // Create without a pool goes through this global pointer. It points at a local here, so it has
    // to be cleared before the test ends or later tests would use a dead pool.
    TovFramework::Game::Event = &pool;
    // The handler does nothing; it is there so that the event is delivered instead of dropped for
    // want of a listener.
    pool.Subscribe<WorkChangeEventArgs>([](const void*, WorkChangeEventArgs&) {});
    pool.Fire(nullptr, WorkChangeEventArgs::Create(2));
    pool.Update();
    auto again = WorkChangeEventArgs::Create(1);
    EXPECT_EQ(pool.References().UnusedCount<WorkChangeEventArgs>(), 0u);  // the delivered one was reused
    EXPECT_EQ(again->Num, 1);
    TovFramework::Game::Event = nullptr;
    // With no pool set, Create must still hand out a usable event, because code may build one
    // before the game has started.
    EXPECT_EQ(LevelChangeEventArgs::Create(1)->Num, 1);  // before start-up: a fresh instance
}

TEST(FrameEventTest, AnEventWithoutHandlersIsDropped) {
    EventPool pool;
    int golds = 0;
    pool.Fire(nullptr, GoldChangeEventArgs::Create(pool, 100));
    pool.Update();
    // Subscribed only after the Update that emptied the queue. The second Update finds nothing, so
    // a late listener does not hear earlier events.
    pool.Subscribe<GoldChangeEventArgs>([&golds](const void*, GoldChangeEventArgs&) { ++golds; });
    pool.Update();
    EXPECT_EQ(golds, 0);
    EXPECT_EQ(pool.QueuedCount(), 0u);
}

TEST(FrameEventTest, DiamondChangeForgetsItsCountWhenPooled) {
    EventPool pool;
    pool.Subscribe<DiamondChangeEventArgs>([](const void*, DiamondChangeEventArgs&) {});
    pool.Fire(nullptr, DiamondChangeEventArgs::Create(pool, 9));
    pool.Update();
    // Acquire takes no values, unlike Create, so it shows the instance as pooling left it. The 9
    // it carried must be back to 0.
    auto reused = pool.Acquire<DiamondChangeEventArgs>();
    EXPECT_EQ(reused->Num, 0);
}

}  // namespace
