// Countdowns tick on the whole-second grid of real time since start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/core/GameObject.h"
#include "frame/kits/CountManager.h"

using Mossvale::CountDown;
using Mossvale::CountManager;

namespace {

// The manager sits on an object of the world, so RunFrame ticks it with the application's time.
// Tests may also call Tick with a time of their own to hit exact moments.
class CountManagerTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        manager = World().CreateObject("CountManager")->AddComponent<CountManager>();
        manager->SetWallClock(wallClock);
    }
    // Starts a countdown that writes down its calls as "down N" and "done".
    CountDown* Watch(int seconds, std::vector<std::string>& calls) {
        auto* countDown = manager->CreateCount(seconds);
        countDown->DoneAction = [&calls] { calls.push_back("done"); };
        // The address of the vector serves as the key of the per-second callback, and both
        // callbacks write through a reference, so the vector has to outlive the countdown's last
        // call.
        countDown->AddDownAction(&calls, [&calls](int left) { calls.push_back("down " + std::to_string(left)); });
        return countDown;
    }

    CountManager* manager = nullptr;
};

TEST_F(CountManagerTest, CountsOnWholeSecondsOfRealTime) {
    // Moves time to 10.9 first, so the countdown starts just before a whole second and its first
    // tick comes after only 0.1 seconds.
    app->RunFrame(10.9);
    std::vector<std::string> calls;
    auto* countDown = Watch(3, calls);
    EXPECT_EQ(countDown->Id(), 1);
    // The end time is in milliseconds of the injected wall clock, which stands at 1000000, and not
    // on the frame time that drives the ticks.
    EXPECT_EQ(countDown->EndTime, 1000000 + 3000);
    EXPECT_EQ(countDown->ToString(), "id:1, leftTime:3, status:1");
    // The calls pile up from step to step, so each row lists everything so far. Three seconds
    // begun at 10.9 end at 13.0, which is 2.1 seconds later.
    const std::pair<double, std::vector<std::string>> steps[] = {
        {10.95, {}},
        {11.0, {"down 2"}},
        {11.99, {"down 2"}},
        {12.0, {"down 2", "down 1"}},
        {13.0, {"down 2", "down 1", "down 0", "done"}},
    };
    for (const auto& [t, expected] : steps) {
        manager->Tick(t);
        EXPECT_EQ(calls, expected) << t;
    }
    EXPECT_TRUE(countDown->IsStop());
    EXPECT_EQ(manager->Count(), 1u);  // released on the next walk
    manager->Tick(14.0);
    EXPECT_EQ(manager->Count(), 0u);
}

TEST(CountDownTest, ACountdownOfNSecondsEndsBetweenNMinusOneAndNSecondsAfterItsCreation) {
    // Creation times and lengths; the walk runs every twentieth of a second.
    for (int createdTwentieths : {0, 1, 10, 19, 200, 218}) {
        for (int seconds : {1, 3, 5}) {
            const double created = createdTwentieths / 20.0;
            CountDown countDown;
            countDown.Init(1, seconds, created, 0);
            bool done = false;
            countDown.DoneAction = [&done] { done = true; };
            // Time is counted in whole twentieths and divided only when used, so whole seconds are
            // hit exactly, where adding up 0.05 would drift. The loop also stops two seconds past
            // the length, so a countdown that never ends fails the test instead of hanging it.
            int k = createdTwentieths;
            while (!done && k < createdTwentieths + 20 * (seconds + 2)) countDown.Step(++k / 20.0);
            ASSERT_TRUE(done) << created << " + " << seconds;
            const double elapsed = k / 20.0 - created;
            EXPECT_GT(elapsed, seconds - 1) << created << " + " << seconds;
            EXPECT_LE(elapsed, seconds) << created << " + " << seconds;
        }
    }
}

// Zero does not finish on creation or at the next tick: begun at 2.5, it waits for 3.0 and then
// reports 0, not a negative rest.
TEST_F(CountManagerTest, ZeroSecondsEndsAtTheFirstWholeSecond) {
    app->RunFrame(2.5);
    std::vector<std::string> calls;
    Watch(0, calls);
    manager->Tick(2.9);
    EXPECT_TRUE(calls.empty());
    manager->Tick(3.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "done"}));
}

TEST_F(CountManagerTest, APauseIsCaughtUpInOneTick) {
    std::vector<std::string> calls;
    Watch(100, calls);
    app->RunFrame(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 99"}));
    calls.clear();
    // Time jumps from 1 to 251, far past the end at 100. The seconds between are not replayed: one
    // call reports 0 and done follows.
    app->RunFrame(250.0);  // the first frame after coming back
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "done"}));
    app->RunFrame(1.0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CountManagerTest, DoneCountAfterRemoveCountStillCallsDoneUntilTheNextWalk) {
    std::vector<std::string> calls;
    auto* first = Watch(10, calls);
    const int id = first->Id();
    // Removing stops the countdown without calling anything, but it stays findable until the next
    // walk, which is why DoneCount can still reach it by id.
    manager->RemoveCount(id);
    EXPECT_TRUE(first->IsStop());
    EXPECT_TRUE(calls.empty());
    manager->DoneCount(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    manager->Tick(5.0);
    EXPECT_EQ(manager->Find(id), nullptr);
    // From here on the id is released, null or unknown, and each of these calls must do nothing.
    manager->DoneCount(id);
    manager->RemoveCount(id);
    manager->DoneCount(nullptr);
    manager->RemoveCount(nullptr);
    manager->DoneCount(999);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

// The done callback adds to the manager's countdowns while the manager is walking them, so the
// walk has to cope with its collection growing underneath it.
TEST_F(CountManagerTest, ACountdownStartedDuringTheWalkIsReachedInIt) {
    std::vector<std::string> calls;
    auto* first = manager->CreateCount(1);
    CountDown* second = nullptr;
    first->DoneAction = [&] {
        second = manager->CreateCount(5);
        second->AddDownAction(&calls, [&calls](int left) { calls.push_back("second " + std::to_string(left)); });
    };
    app->RunFrame(1.0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id(), 2);
    EXPECT_TRUE(calls.empty());  // its first step found no whole second passed
    // The finished first countdown is still held next to the new one. The next frame's walk
    // releases it, which leaves one.
    EXPECT_EQ(manager->Count(), 2u);
    app->RunFrame(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 4"}));
    EXPECT_EQ(manager->Count(), 1u);
}

TEST_F(CountManagerTest, ReleasedCountdownsAreReusedWithNewIdsAndForgetTheirCallbacks) {
    std::vector<std::string> calls;
    auto* first = Watch(1, calls);
    manager->RemoveCount(first);
    manager->Tick(0.5);
    auto* again = manager->CreateCount(1);
    // The same address comes back under a new id, so code that keeps a countdown should hold its
    // id: an old pointer may already belong to another countdown.
    EXPECT_EQ(again, first);  // the pooled instance
    EXPECT_EQ(again->Id(), 2);
    EXPECT_FALSE(again->HasDownAction());
    // The reused countdown runs out here. Silence shows that neither the old done callback nor the
    // old per-second one survived the pooling.
    manager->Tick(1.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CountManagerTest, APerSecondCallbackIsNeverAddedTwice) {
    std::vector<std::string> calls;
    auto* countDown = Watch(5, calls);
    // Same key, other callback: the later one replaces the earlier, so only "again" is heard.
    // Removing by that key then silences the countdown while it keeps running.
    countDown->AddDownAction(&calls, [&calls](int left) { calls.push_back("again " + std::to_string(left)); });
    manager->Tick(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"again 4"}));
    countDown->RemoveDownAction(&calls);
    manager->Tick(2.0);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
