// The finger layer: taps by time and travel, pinch scale and ratio, the
// screen centre and world delta of several fingers, the wheel as a pinch,
// and the started-over-UI filter.
#include "PresentationFixture.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/Image.h"

using namespace Engine;

class FingerTest : public PresentationFixture {
protected:
    // Inside the fixture this name hides the engine's class of the same name, which is why the
    // tests write Engine::Fingers for its static functions. By default it leaves out fingers that
    // went down over the UI. The list holds pointers to the layer's fingers, not copies.
    std::vector<const Finger*> Fingers(bool ignoreGui = true) {
        std::vector<const Finger*> out;
        FingerFilter filter;
        filter.ignoreStartedOverGui = ignoreGui;
        hub->GetFingers().Get(filter, out);
        return out;
    }
};

// The cases sit on both sides of the limits: 12 frames are 0.2 s and still a tap, 20 are 0.33 s
// and not; 15 pixels of travel pass and 30 do not.
TEST_F(FingerTest, ATapIsShortAndStaysNearWhereItWentDown) {
    struct Case {
        int heldFrames;  // frames of 1/60 s between down and up
        float travel;    // pixels moved before the release
        bool tap;
    } cases[] = {{1, 0, true}, {12, 0, true}, {20, 0, false}, {1, 15, true}, {1, 30, false}};
    for (const auto& c : cases) {
        Touch(0, {100, 100}, TouchPhase::Began);
        // Touch has already run the first frame, so the loop adds the rest: eleven more for a case
        // of 12.
        for (int i = 1; i < c.heldFrames; ++i) Frame();
        if (c.travel > 0) Touch(0, {100 + c.travel, 100}, TouchPhase::Moved);
        // The release is injected by hand and followed by one frame, so the checks see the finger
        // in the frame it went up. It is reported there once and gone in the next.
        backend->Inject(TouchEvent{0, {100 + c.travel, 100}, TouchPhase::Ended});
        Frame();
        auto fingers = Fingers();
        ASSERT_EQ(fingers.size(), 1u);
        EXPECT_TRUE(fingers[0]->Up());
        EXPECT_EQ(fingers[0]->tap, c.tap) << c.heldFrames << " frames, " << c.travel << " px";
        Frame();
        EXPECT_TRUE(Fingers().empty());
    }
}

TEST_F(FingerTest, DownHeldAndUpAreReportedInTheirFrames) {
    Touch(0, {10, 10}, TouchPhase::Began);
    ASSERT_EQ(Fingers().size(), 1u);
    EXPECT_TRUE(Fingers()[0]->Down());
    Touch(0, {30, 10}, TouchPhase::Moved);
    EXPECT_TRUE(Fingers()[0]->Held());
    // The delta covers the last frame alone: 30 - 10 = 20 now, and 0 after a frame in which the
    // finger rests.
    EXPECT_EQ(Fingers()[0]->ScreenDelta(), (Vec2{20, 0}));
    Frame();
    EXPECT_EQ(Fingers()[0]->ScreenDelta(), (Vec2{0, 0}));
    Touch(0, {30, 10}, TouchPhase::Ended);
    EXPECT_TRUE(Fingers()[0]->Up());
}

TEST_F(FingerTest, TwoFingersPinchAroundTheirCentre) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);  // 96 pixels per world unit
    Finger a, b;
    a.lastScreenPosition = {170, 480};
    b.lastScreenPosition = {370, 480};
    a.screenPosition = {70, 480 + 96};
    b.screenPosition = {470, 480 + 96};
    std::vector<const Finger*> fingers{&a, &b};
    // The fingers were 370 - 170 = 200 pixels apart and are now 470 - 70 = 400, so the scale is 2
    // and the ratio its inverse, 0.5.
    EXPECT_NEAR(Engine::Fingers::PinchScale(fingers), 2.0f, 1e-5);
    EXPECT_NEAR(hub->GetFingers().PinchRatio(fingers), 0.5f, 1e-5);
    EXPECT_EQ(Engine::Fingers::ScreenCenter(fingers), (Vec2{270, 576}));
    // The sideways moves of -100 and +100 cancel out in the average, which leaves the 96 pixels
    // both went up. At 96 pixels per unit that is 1 unit in the world.
    EXPECT_EQ(Engine::Fingers::ScreenDelta(fingers), (Vec2{0, 96}));
    const Vec3 delta = Engine::Fingers::WorldDelta(fingers, *camera);
    EXPECT_NEAR(delta.x, 0, 1e-4);
    EXPECT_NEAR(delta.y, 1, 1e-4);
    // One finger alone never pinches.
    fingers.pop_back();
    EXPECT_FLOAT_EQ(Engine::Fingers::PinchScale(fingers), 1);
}

TEST_F(FingerTest, ASecondFingerJoinsTheList) {
    Touch(0, {100, 100}, TouchPhase::Began);
    Touch(1, {300, 100}, TouchPhase::Began);
    auto fingers = Fingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(Engine::Fingers::ScreenCenter(fingers), (Vec2{200, 100}));
    EXPECT_TRUE(fingers[1]->Down());
    // The second touch came a frame later, so in the same list the first finger is held while the
    // second has just gone down.
    EXPECT_TRUE(fingers[0]->Held());
}

// The wheel is no pinch: its notches and pointer are reported for the frame.
TEST_F(FingerTest, TheWheelReportsItsNotchesAndPointerForOneFrame) {
    backend->Inject(WheelEvent{2, {270, 480}});
    Frame();
    auto none = Fingers();
    // The wheel adds no finger, and an empty list gives the neutral ratio of 1.
    EXPECT_FLOAT_EQ(Engine::Fingers::PinchRatio(none), 1);
    EXPECT_FLOAT_EQ(hub->GetFingers().WheelDelta(), 2);
    EXPECT_EQ(hub->GetFingers().WheelPosition(), (Vec2{270, 480}));
    backend->Inject(WheelEvent{-1, {100, 50}});
    Frame();
    // The new frame's notches replace the earlier 2 instead of adding to it; a frame without a
    // wheel event brings the value back to 0.
    EXPECT_FLOAT_EQ(hub->GetFingers().WheelDelta(), -1);
    EXPECT_EQ(hub->GetFingers().WheelPosition(), (Vec2{100, 50}));
    Frame();
    EXPECT_FLOAT_EQ(hub->GetFingers().WheelDelta(), 0);
}

TEST_F(FingerTest, FingersThatStartOverTheUiCanBeLeftOut) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = canvas->GetGameObject().CreateChild("Panel");
    Place(*panel, {0, 0}, {200, 200});
    panel->AddComponent<Image>();
    // The panel is placed at the canvas's centre, and the touch goes down on it.
    Touch(0, {270, 480}, TouchPhase::Began);
    EXPECT_TRUE(Fingers().empty());
    EXPECT_EQ(Fingers(false).size(), 1u);
    // Moving off the panel does not change where it started.
    Touch(0, {20, 20}, TouchPhase::Moved);
    EXPECT_TRUE(Fingers().empty());
}

// A negative dampening gives 1, the whole step at once, and 0 gives no step. A positive one gives
// 1 - e^(-dampening * seconds): 10 over 0.1 s is 1 - e^-1, about 0.63, and 1000 over a second is 1
// within the tolerance.
TEST_F(FingerTest, DampeningSmoothsOnlyWhenPositive) {
    struct Case {
        float dampening, seconds, factor;
    } cases[] = {{-1, 0.016f, 1}, {0, 0.016f, 0}, {10, 0.1f, 1 - std::exp(-1.0f)}, {1000, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Engine::Fingers::DampenFactor(c.dampening, c.seconds), c.factor, 1e-5) << c.dampening;
    }
}
