/*
 * Checks when waiting routines resume, when delayed calls fire, and what stops either of them. A
 * Recorder component supplies the routines: a test starts one, turns frames of 0.1 s through the
 * fixture and counts the marks it left. A routine runs to its first wait inside StartRoutine, so
 * the first mark or entry can be there before any frame has run. The last test needs no
 * application and drives a Time object by hand.
 */
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Routine.h"

namespace {

// Records the game time at each step of its routines.
class Recorder : public Engine::Component {
public:
    std::vector<double> marks;
    double Now() const { return GetWorld().GetTime().GameTime(); }

    Engine::Routine WaitTwice(double first, double second) {
        marks.push_back(Now());
        co_await Engine::WaitForSeconds(first);
        marks.push_back(Now());
        co_await Engine::WaitForSeconds(second);
        marks.push_back(Now());
    }
    // The flag is held by reference across the wait, so the caller's variable must outlive the
    // routine or the routine must be stopped first.
    Engine::Routine WaitFlag(const bool& flag) {
        co_await Engine::WaitUntil([&flag] { return flag; });
        marks.push_back(Now());
    }
    // The network routines' way: the condition holds its own share of the answer.
    Engine::Routine WaitShared(std::shared_ptr<bool> answer) {
        // The condition is a named local, so it lives in the routine's own frame during the wait
        // and its copy of the pointer counts as a separate share.
        auto arrived = Engine::WaitUntil([answer] { return *answer; });
        co_await arrived;
        marks.push_back(Now());
    }
    Engine::Routine EndOfFrame(std::vector<std::string>& order) {
        order.push_back("start");
        co_await Engine::WaitForEndOfFrame{};
        order.push_back("end-of-frame");
    }

protected:
    void LateUpdate() override { lateUpdates++; }

public:
    int lateUpdates = 0;
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, WaitsInGameTimeAndResumesOnTheFirstFrameAtOrPastTheDeadline) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    r->StartRoutine(r->WaitTwice(0.25, 0.3));
    ASSERT_EQ(r->marks.size(), 1u);  // ran to its first wait at once
    Frames(2);                        // t = 0.2
    EXPECT_EQ(r->marks.size(), 1u);
    Frames(1);  // t = 0.3 >= 0.25
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_NEAR(r->marks[1], 0.3, 1e-9);
    Frames(3);  // t = 0.6 >= 0.6
    ASSERT_EQ(r->marks.size(), 3u);
    EXPECT_NEAR(r->marks[2], 0.6, 1e-9);
}

TEST_F(RoutineTest, ScaledTimeStretchesGameSecondsButNotRealSeconds) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    // At half speed a frame of 0.1 s adds 0.05 s of game time, so a wait of 0.1 s takes two
    // frames.
    app->GetTime().SetTimeScale(0.5f);
    r->StartRoutine(r->WaitTwice(0.1, 0));
    Frames(1);  // game time 0.05
    EXPECT_EQ(r->marks.size(), 1u);
    Frames(1);  // 0.1
    // The second wait is 0 s long but does not finish in the frame it began; otherwise there would
    // be three marks here.
    EXPECT_EQ(r->marks.size(), 2u);
}

TEST_F(RoutineTest, WaitUntilAndStop) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    bool flag = false;
    auto handle = r->StartRoutine(r->WaitFlag(flag));
    Frames(3);
    EXPECT_TRUE(r->marks.empty());
    EXPECT_TRUE(World().Scheduler().IsRunning(handle));
    flag = true;
    Frames(1);
    EXPECT_EQ(r->marks.size(), 1u);
    EXPECT_FALSE(World().Scheduler().IsRunning(handle));

    flag = false;
    handle = r->StartRoutine(r->WaitFlag(flag));
    // Stopped before any frame has run. Setting the flag afterwards must not wake the routine, so
    // the count stays at the one mark of the first run.
    r->StopRoutine(handle);
    flag = true;
    Frames(2);
    EXPECT_EQ(r->marks.size(), 1u);
}

// A condition capturing by value keeps its share while the routine waits and
// gives it back exactly once when the routine has ended and been cleared away.
TEST_F(RoutineTest, AConditionsCapturedShareIsReleasedOnce) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    auto answer = std::make_shared<bool>(false);
    r->StartRoutine(r->WaitShared(answer));
    Frames(2);
    EXPECT_EQ(answer.use_count(), 3);  // the test's, the routine's argument and the condition's
    *answer = true;
    // Two frames, so the routine can resume and end and its remains can then be cleared away.
    // After that only the test's own share is left.
    Frames(2);
    EXPECT_EQ(r->marks.size(), 1u);
    EXPECT_EQ(answer.use_count(), 1);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    std::vector<std::string> order;
    Frames(1);
    r->StartRoutine(r->EndOfFrame(order));
    // Read after the start, so exactly one more late update must have happened when the routine
    // has finished, which places its end in the very next frame.
    const int lateBefore = r->lateUpdates;
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end-of-frame"}));
    EXPECT_EQ(r->lateUpdates, lateBefore + 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    auto* object = World().CreateObject("r");
    auto* r = object->AddComponent<Recorder>();
    r->StartRoutine(r->WaitTwice(0.1, 0.1));
    object->SetActive(false);
    // Half a second, well past both waits of 0.1 s. The one mark left is from before the first
    // wait.
    Frames(5);
    EXPECT_EQ(r->marks.size(), 1u);
    // The routine must be gone from the scheduler, not just paused until the object is active
    // again.
    EXPECT_EQ(World().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsFireInDueOrderAndCancelByName) {
    auto* r = World().CreateObject("r")->AddComponent<Recorder>();
    std::vector<std::string> fired;
    // Asked for before the earlier call, so the order of firing must come from the due times and
    // not from the order of asking.
    r->Invoke("late", 0.35, [&] { fired.push_back("late"); });
    r->Invoke("early", 0.15, [&] { fired.push_back("early"); });
    r->Invoke("gone", 0.2, [&] { fired.push_back("gone"); });
    EXPECT_TRUE(r->IsInvoking("gone"));
    r->CancelInvoke("gone");
    EXPECT_FALSE(r->IsInvoking("gone"));
    Frames(1);
    EXPECT_TRUE(fired.empty());
    // The clock is now at 0.2, past the 0.15 of "early" and at the time "gone" would have been
    // due. The two frames after that reach 0.4 and fire "late", due at 0.35.
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"early"}));
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

TEST_F(RoutineTest, DestroyedOwnerCancelsItsDelayedCalls) {
    auto* object = World().CreateObject("r");
    auto* r = object->AddComponent<Recorder>();
    bool fired = false;
    r->Invoke("x", 0.1, [&] { fired = true; });
    World().Destroy(object);
    // Runs to 0.3 s, well past the 0.1 s at which the call was due.
    Frames(3);
    EXPECT_FALSE(fired);
}

}  // namespace

namespace {

TEST(TimeTest, LongFramesAreCappedButRealTimeCountsAllOfIt) {
    Engine::Time time;
    time.SetTimeScale(2);
    // The cap comes before the scale: 5 s is cut to 0.1 and then doubled to 0.2 of game time.
    // Scaling first would give 10 s, cut to 0.1. Real time still counts the full 5 s.
    time.Advance(5.0, 0.1);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.2);
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 5.0);
}

}  // namespace
