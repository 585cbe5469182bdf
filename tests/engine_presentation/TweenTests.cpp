// Tweens on the engine clock: positions at given times for the easings and
// loop kinds, delays and relative ends, kills, sequences, unscaled time and
// destroyed targets.
#include "PresentationFixture.h"
#include "engine/render/Tweens.h"
#include "engine/render/TweenManager.h"

using namespace Engine;

// Checks tweens by running the engine's clock to chosen moments and reading the transforms they
// move. A test usually makes a thing, marks the start, creates its tweens and calls RunTo, whose
// times count from that mark and not from the previous call. Moves mainly go from 0 to 1 in one
// second, so x reads directly as the eased progress. Later tests cover how tweens combine, end
// early, survive a pause or lose their target.
class TweenTest : public PresentationFixture {
protected:
    Transform& Thing() {
        GameObject* o = World().CreateObject("Thing");
        return o->GetTransform();
    }
    // Runs frames of a quarter second (exact in binary) up to `seconds` after the start.
    void RunTo(double seconds) {
        while (app->GetTime().GameTime() + 1e-9 < start + seconds) Frame(0.25);
    }
    // Call this right before creating the tweens; a mark left from an earlier phase makes RunTo
    // stop too soon.
    void MarkStart() { start = app->GetTime().GameTime(); }
    float X(Transform& t) { return t.LocalPosition().x; }
    double start = 0;
};

// The values follow from the curves: at 0.25, InQuad is 0.25 squared, 0.0625, and OutQuad is 1 -
// 0.75 squared, 0.4375. OutBack passes 1 on its way, so results must not be clamped. "in-out quad"
// checks that case, hyphens and spaces in a name are ignored.
TEST_F(TweenTest, EasingsGiveTheirCurveAtGivenTimes) {
    struct Case {
        const char* ease;
        double at;
        float value;
    } cases[] = {
        {"Linear", 0.25, 0.25f},     {"InQuad", 0.25, 0.0625f},     {"OutQuad", 0.25, 0.4375f},
        {"in-out quad", 0.25, 0.125f}, {"InOutQuad", 0.75, 0.875f}, {"OutBack", 0.5, 1.0876975f},
        {"InBack", 0.5, -0.0876975f}, {"InSine", 0.5, 0.2928932f},  {"OutCubic", 0.5, 0.875f},
        {"Flash", 0.5, 0.5f},        {"InFlash", 0.5, 0.25f},       {"OutFlash", 0.5, 0.75f},
        {"OutBounce", 1.0, 1.0f},    {"InOutSine", 0.5, 0.5f},
    };
    for (const auto& c : cases) {
        Transform& t = Thing();
        MarkStart();
        Tweens::LocalMoveX(t, 1, 1)->SetEase(c.ease);
        RunTo(c.at);
        EXPECT_NEAR(X(t), c.value, 1e-4) << c.ease << " at " << c.at;
        // Cases read before one second leave their tween unfinished, so it is removed before the
        // next case starts.
        Tweens::KillAll(World());
    }
}

// With one-second loops, the whole part of the time is the number of finished loops and the rest
// is progress in the current one. Endless Yoyo at 5.25 has finished five, so the sixth runs
// backwards: 1 - 0.25 = 0.75. Incremental at 2.5 stands at 2 + 0.5.
TEST_F(TweenTest, LoopKindsRepeatMirrorOrAccumulate) {
    struct Case {
        int loops;
        LoopType type;
        double at;
        float value;
    } cases[] = {
        {2, LoopType::Restart, 1.25, 0.25f},    {2, LoopType::Restart, 2.5, 1.0f},
        {2, LoopType::Yoyo, 1.25, 0.75f},       {2, LoopType::Yoyo, 3.0, 0.0f},
        {3, LoopType::Incremental, 2.5, 2.5f},  {3, LoopType::Incremental, 4.0, 3.0f},
        {-1, LoopType::Yoyo, 5.25, 0.75f},      {-1, LoopType::Restart, 7.75, 0.75f},
    };
    for (const auto& c : cases) {
        Transform& t = Thing();
        MarkStart();
        int steps = 0;
        auto tween = Tweens::LocalMoveX(t, 1, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        tween->OnStepComplete([&steps] { ++steps; });
        RunTo(c.at);
        EXPECT_NEAR(X(t), c.value, 1e-4) << c.loops << " loops at " << c.at;
        const int loopsDone = static_cast<int>(c.at + 1e-9);
        // Steps stop counting at the loop limit: three loops read at 4.0 seconds give 3 steps, not
        // 4.
        EXPECT_EQ(steps, c.loops < 0 ? loopsDone : std::min(loopsDone, c.loops)) << c.loops << " loops at " << c.at;
        EXPECT_EQ(tween->IsActive(), c.loops < 0 || c.at < c.loops) << c.loops << " loops at " << c.at;
        // The step callback holds a reference to this iteration's counter, so an endless tween
        // must not outlive the loop body.
        Tweens::KillAll(World());
    }
}

TEST_F(TweenTest, DelayAndRelativeEnds) {
    Transform& t = Thing();
    t.SetLocalPosition({2, 0, 0});
    MarkStart();
    bool started = false;
    // A relative end is added to the start value, so x goes from 2 to 3 and not to 1. After the
    // 0.5 second delay it moves from 0.5 to 1.5, which puts it at 2.5 at one second.
    Tweens::LocalMoveX(t, 1, 1)->SetEase(Ease::Linear)->SetDelay(0.5f)->SetRelative()->OnStart([&] { started = true; });
    RunTo(0.25);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(X(t), 2);
    RunTo(1.0);
    EXPECT_TRUE(started);
    EXPECT_NEAR(X(t), 2.5f, 1e-4);
    RunTo(2.0);
    EXPECT_NEAR(X(t), 3.0f, 1e-4);
}

TEST_F(TweenTest, BlendableMovesAddUpWithEachOtherAndWithMovesMadeMeanwhile) {
    Transform& t = Thing();
    t.SetLocalPosition({1, 1, 0});
    MarkStart();
    Tweens::BlendableMoveBy(t, {2, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweens::BlendableMoveBy(t, {0, 4, 0}, 1)->SetEase(Ease::Linear);
    RunTo(0.5);
    EXPECT_NEAR(t.Position().x, 2, 1e-4);
    EXPECT_NEAR(t.Position().y, 3, 1e-4);
    // Each blendable tween adds its own increments instead of writing an absolute position. At
    // half time x is 1 + 1 = 2; this shift makes it 12, and the remaining half adds 1 to reach 13.
    t.SetPosition(t.Position() + Vec3{10, 0, 0});
    RunTo(1.0);
    EXPECT_NEAR(t.Position().x, 13, 1e-4) << "the step made meanwhile is kept";
    EXPECT_NEAR(t.Position().y, 5, 1e-4);
    RunTo(1.5);
    EXPECT_NEAR(t.Position().x, 13, 1e-4);
}

TEST_F(TweenTest, KillingMidwayStopsOrJumpsToTheEnd) {
    Transform& a = Thing();
    Transform& b = Thing();
    MarkStart();
    int completions = 0;
    auto ta = Tweens::LocalMoveX(a, 1, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Tweens::LocalMoveX(b, 1, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    RunTo(0.5);
    // A plain kill leaves the thing at 0.5 and does not call its completion. The kill of b passes
    // true, which moves it to its end and does call it, so the shared counter stands at 1.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(ta->IsActive());
    EXPECT_EQ(Tweens::Kill(World(), &b.GetGameObject().GetTransform(), true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(X(b), 1.0f, 1e-5);
    RunTo(2.0);
    EXPECT_NEAR(X(a), 0.5f, 1e-5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(World(), &a));
}

TEST_F(TweenTest, SequencesAppendJoinWaitAndCall) {
    Transform& a = Thing();
    Transform& b = Thing();
    Transform& c = Thing();
    MarkStart();
    std::vector<std::string> calls;
    // The timeline is a and b together from 0 to 1, a pause until 1.5, the callback, then c from
    // 1.5 to 2.5. The read at 1.25 falls in the pause, where c must not have moved, and the one at
    // 2.0 finds c halfway.
    auto sequence = Tweens::NewSequence(World());
    sequence->Append(Tweens::LocalMoveX(a, 1, 1)->SetEase(Ease::Linear));
    sequence->Join(Tweens::LocalMoveX(b, 2, 1)->SetEase(Ease::Linear));
    sequence->AppendInterval(0.5f);
    sequence->AppendCallback([&] { calls.push_back("halfway"); });
    sequence->Append(Tweens::LocalMoveX(c, 1, 1)->SetEase(Ease::Linear));
    sequence->OnComplete([&] { calls.push_back("done"); });
    RunTo(0.5);
    EXPECT_NEAR(X(a), 0.5f, 1e-4);
    EXPECT_NEAR(X(b), 1.0f, 1e-4);
    RunTo(1.25);
    EXPECT_NEAR(X(a), 1.0f, 1e-4);
    EXPECT_NEAR(X(c), 0.0f, 1e-4);
    EXPECT_TRUE(calls.empty());
    RunTo(2.0);
    EXPECT_NEAR(X(c), 0.5f, 1e-4);
    EXPECT_EQ(calls, (std::vector<std::string>{"halfway"}));
    RunTo(2.75);
    EXPECT_NEAR(X(c), 1.0f, 1e-4);
    EXPECT_EQ(calls, (std::vector<std::string>{"halfway", "done"}));
    // Killing by a tweened thing ends the sequence that holds it.
    auto again = Tweens::NewSequence(World());
    again->Append(Tweens::LocalMoveX(a, 5, 1));
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(again->IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsPaused) {
    Transform& game = Thing();
    Transform& real = Thing();
    app->GetTime().SetTimeScale(0);
    Tweens::LocalMoveX(game, 1, 1)->SetEase(Ease::Linear);
    Tweens::LocalMoveX(real, 1, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    // Frames are counted here because RunTo waits for game time, which stands still at a time
    // scale of 0, so its loop would never end.
    for (int i = 0; i < 2; ++i) Frame(0.25);
    EXPECT_FLOAT_EQ(X(game), 0);
    EXPECT_NEAR(X(real), 0.5f, 1e-4);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    Transform& t = Thing();
    Tweens::LocalMoveX(t, 1, 1);
    Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 1);
    Frame(0.25);
    EXPECT_EQ(TweenManager::Of(World()).ActiveCount(), 2u);
    World().Destroy(&t.GetGameObject());
    Frame(0.25);
    // The count is expected to reach zero within two frames of the destruction, with neither tween
    // touching the lost transform.
    Frame(0.25);
    EXPECT_EQ(TweenManager::Of(World()).ActiveCount(), 0u);
}

TEST_F(TweenTest, PunchesShakesAndJumpsSettleWhereTheyStarted) {
    Transform& t = Thing();
    t.SetLocalPosition({1, 1, 0});
    MarkStart();
    Tweens::PunchScale(t, {-0.1f, -0.1f, -0.1f}, 0.5f, 6, 1);
    Tweens::ShakeRotation(t, 1, 10, 10, 90, true);
    // The jump ends where it began, so its height of 20 on top of y 1 gives 21 at half time. The
    // punch is over by then, while the shake lasts the full second.
    Tweens::LocalJump(t, {1, 1, 0}, 20, 1, 1)->SetEase(Ease::Linear);
    RunTo(0.5);
    EXPECT_NEAR(t.LocalPosition().y, 21, 1e-3);  // the top of the jump
    RunTo(1.0);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-5);
    EXPECT_NEAR(t.LocalRotation(), 0, 1e-5);
    EXPECT_NEAR(t.LocalPosition().y, 1, 1e-4);
}

TEST_F(TweenTest, PathsRunThroughTheirPointsAtEvenSpeed) {
    Transform& t = Thing();
    MarkStart();
    // The path starts at the thing's own position, the origin, and is 4 units long. A quarter of
    // the time covers 1 unit, reaching (1, 0); three quarters cover 3, reaching (2, 1).
    Tweens::LocalPath(t, {{2, 0, 0}, {2, 2, 0}}, 1, PathType::Linear)->SetEase(Ease::Linear);
    RunTo(0.25);
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-4);
    RunTo(0.75);
    EXPECT_NEAR(t.LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(t.LocalPosition().y, 1, 1e-4);
    Transform& round = Thing();
    // RunTo needs a new mark here: measured from the old one, 1.0 would be just one frame away.
    // The last argument closes the curve, so one full loop brings the thing back to the origin.
    MarkStart();
    Tweens::LocalPath(round, {{0.5f, 0.5f, 0}, {0, 1, 0}, {-0.5f, 0.5f, 0}}, 1, PathType::CatmullRom, true)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1);
    RunTo(1.0);
    EXPECT_NEAR(round.LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(round.LocalPosition().y, 0, 1e-3);
}

TEST_F(TweenTest, AnUnknownEasingIsRejectedWithALogLine) {
    Transform& t = Thing();
    // An unknown name must leave the earlier easing in force and still return the tween, so that a
    // chain of calls goes on working.
    auto tween = Tweens::LocalMoveX(t, 1, 1)->SetEase(Ease::InQuad)->SetEase("Wobbly");
    EXPECT_EQ(tween->GetEase(), Ease::InQuad);
    EXPECT_EQ(LogLines("unknown easing 'Wobbly'"), 1);
}
