// The gesture layer: the per-finger events and their order, the camera's
// one-finger pan with its bounds and switch, the pinch zoom that holds its
// value, the named layers rays look at and the ray's start and length, a
// clip queued after a looping one, and the script's pinch.
#include <array>

#include "PresentationFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/CameraPinch.h"
#include "engine/ui/FingerEvents.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// Feeds touches, wheel turns and scripts to a headless application and checks what reaches the
// finger events, the camera's pan and zoom, ray casts and clip playback. Listen() subscribes to
// the hub's finger events and writes them into one shared list; Take() hands that list over and
// empties it, so an expectation covers just the frames since the previous Take(). Touch() runs a
// frame by itself, so tests that need two fingers to act in the same frame inject both events
// first and then call Frame(). Distances rest on PanCamera()'s scale of 96 pixels per world unit,
// with y growing upwards.
class GestureTest : public PresentationFixture {
protected:
    // Every event of the frame as "kind finger", in the order reported.
    void Listen() {
        // Subscribing runs tap, down, held, up, while the tests expect down and held before tap;
        // the order in the list therefore comes from the dispatch and not from the order of
        // subscribing. The first entry spells out std::pair so that the braced ones after it can
        // take its type.
        for (auto [kind, name] : {std::pair{FingerEvents::Kind::Tap, "tap"}, {FingerEvents::Kind::Down, "down"},
                                  {FingerEvents::Kind::Held, "held"}, {FingerEvents::Kind::Up, "up"}}) {
            // name is a pointer to a string literal, so copying it into the handler is enough. The
            // handler writes to this fixture's events, which must exist as long as events can be
            // reported.
            hub->Gestures().Subscribe(kind, [this, name](const Finger& f) {
                events.push_back(std::string(name) + " " + std::to_string(f.index));
            });
        }
    }
    // std::exchange returns the old list and leaves an empty one, so a second Take() without a
    // frame in between gives nothing.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // A camera of size 5 (96 pixels per world unit) with the pan and the pinch.
    Camera* PanCamera(Vec3 at = {0, 0, -10}) {
        Camera* camera = MakeCamera(at, 5);
        camera->GetGameObject().AddComponent<CameraDrag>();
        camera->GetGameObject().AddComponent<CameraPinch>();
        return camera;
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(GestureTest, EachFingerIsTappedThenDownThenHeldEveryFrameThenUp) {
    Listen();
    Touch(0, {100, 100}, TouchPhase::Began);
    EXPECT_EQ(Take(), (Events{"down 0", "held 0"})) << "held on the first frame too";
    // This frame has no new touch event, yet the resting finger is held again. With the frame
    // inside the next Touch() that makes the two "held 0" entries.
    Frame();
    Touch(0, {104, 100}, TouchPhase::Moved);
    EXPECT_EQ(Take(), (Events{"held 0", "held 0"}));
    Touch(0, {104, 100}, TouchPhase::Ended);
    EXPECT_EQ(Take(), (Events{"tap 0", "up 0"})) << "the tap comes before the release";

    // A long touch is no tap; a second finger is reported after the first.
    Touch(0, {100, 100}, TouchPhase::Began);
    // Finger 0 is still down here, so both fingers are held during the frames that follow.
    Touch(1, {300, 100}, TouchPhase::Began);
    Take();
    // 30 frames of 1/60 s keep both fingers down for half a second, too long for a tap. The Take()
    // after it throws the many held entries away.
    Frames(30, 1.0 / 60);
    Take();
    // Both releases go into one frame. Two Touch() calls would give two frames and say nothing
    // about the order of fingers within one.
    backend->Inject(TouchEvent{0, {100, 100}, TouchPhase::Ended});
    backend->Inject(TouchEvent{1, {300, 100}, TouchPhase::Ended});
    Frame();
    EXPECT_EQ(Take(), (Events{"up 0", "up 1"}));
}

// The finger layer reports such a touch lifted and never down.
TEST_F(GestureTest, ATouchBegunAndEndedInOneFrameIsDownHeldTappedAndUp) {
    // A separate FingerEvents, not the hub's, so that Dispatch() can be given a hand-made finger
    // instead of one built from touch events.
    FingerEvents gestures;
    std::vector<std::string> heard;
    for (auto [kind, name] : {std::pair{FingerEvents::Kind::Tap, "tap"}, {FingerEvents::Kind::Down, "down"},
                              {FingerEvents::Kind::Held, "held"}, {FingerEvents::Kind::Up, "up"}}) {
        gestures.Subscribe(kind, [&heard, name](const Finger&) { heard.emplace_back(name); });
    }
    Finger quick;
    // Only lastSet and tap are raised and the rest keeps its defaults. Dispatch() must still
    // report down and held first, or a listener would get an up without a down.
    quick.lastSet = true;
    quick.tap = true;
    gestures.Dispatch({quick});
    EXPECT_EQ(heard, (Events{"down", "held", "tap", "up"}));
    heard.clear();
    // An empty frame reports nothing: the quick finger leaves no state behind that would be
    // reported later.
    gestures.Dispatch({});
    EXPECT_TRUE(heard.empty());
}

TEST_F(GestureTest, AHandlerRemovedWhileEventsAreReportedHearsNothingMore) {
    FingerEvents& gestures = hub->Gestures();
    int downs = 0, helds = 0;
    // Declared before the first handler and captured by reference, because the id is known only
    // once the second Subscribe() has returned. A copy would still hold 0 when the touch arrives.
    int held = 0;
    gestures.Subscribe(FingerEvents::Kind::Down, [&](const Finger&) {
        ++downs;
        gestures.Unsubscribe(held);
    });
    held = gestures.Subscribe(FingerEvents::Kind::Held, [&](const Finger&) { ++helds; });
    EXPECT_EQ(gestures.Subscribers(), 2);
    // Down is reported before held in the same frame, so the held handler is removed while that
    // frame's events are still being handed out and must be skipped at once.
    Touch(0, {100, 100}, TouchPhase::Began);
    // A second frame with the finger still down would raise helds if the removal had not lasted.
    Frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(helds, 0);
    EXPECT_EQ(gestures.Subscribers(), 1);
}

TEST_F(GestureTest, AFingerKnowsWhetherItIsOverTheUiNowAndWhereItStarted) {
    Canvas* canvas = MakeCanvas("Hud");
    GameObject* panel = canvas->GetGameObject().CreateChild("Panel");
    // Centred on (270, 480), the panel covers x 170 to 370 and y 380 to 580. The first touch is
    // inside it and (20, 20) is outside.
    Place(*panel, {0, 0}, {200, 200});
    panel->AddComponent<Image>();
    Touch(0, {270, 480}, TouchPhase::Began);
    const Finger& finger = hub->GetFingers().All().front();
    EXPECT_TRUE(finger.startedOverGui);
    EXPECT_TRUE(finger.overGui);
    Touch(0, {20, 20}, TouchPhase::Moved);
    // startedOverGui keeps the answer from the press, while overGui is worked out again as the
    // finger moves.
    EXPECT_TRUE(hub->GetFingers().All().front().startedOverGui);
    EXPECT_FALSE(hub->GetFingers().All().front().overGui);
}

TEST_F(GestureTest, OneFingerPansSoTheGroundStaysUnderItWithinTheBounds) {
    Camera* camera = PanCamera();
    Transform& at = camera->GetTransform();
    Touch(0, {270, 480}, TouchPhase::Began);
    // 96 pixels to the right are one unit and 48 down are half a unit. The camera goes the
    // opposite way, to x -1 and y 0.5, which keeps the same ground point under the finger.
    Touch(0, {270 + 96, 480 - 48}, TouchPhase::Moved);
    EXPECT_NEAR(at.Position().x, -1, 1e-4);
    EXPECT_NEAR(at.Position().y, 0.5f, 1e-4);
    EXPECT_EQ(at.Position().z, -10);

    // Switched off it leaves the camera alone.
    camera->GetGameObject().GetComponent<CameraDrag>()->SetEnabled(false);
    // The finger travels back by a full unit while the pan is off, and the camera must not follow.
    Touch(0, {270, 480}, TouchPhase::Moved);
    EXPECT_NEAR(at.Position().x, -1, 1e-4);
    camera->GetGameObject().GetComponent<CameraDrag>()->SetEnabled(true);

    // The bounds hold the camera's centre.
    camera->GetGameObject().GetComponent<CameraDrag>()->Bounds = Rect{-2, -2, 4, 4};
    // 960 pixels are ten units, which would take the camera far past the left edge, so x stops at
    // -2.
    Touch(0, {270 + 960, 480}, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(at.Position().x, -2);
    // The rectangle starts at -2 and is 4 wide and high, so x and y run from -2 to 2: 9 becomes 2
    // and -9 becomes -2. The depth, 3, passes through unchanged.
    EXPECT_EQ(camera->GetGameObject().GetComponent<CameraDrag>()->Constrain({9, -9, 3}), (Vec3{2, -2, 3}));
}

TEST_F(GestureTest, TwoFingersAndAFingerThatStartedOnTheUiDoNotPan) {
    Camera* camera = PanCamera();
    Transform& at = camera->GetTransform();
    Touch(0, {200, 480}, TouchPhase::Began);
    Touch(1, {340, 480}, TouchPhase::Began);
    // Both fingers shift by (50, 20) in one frame, so their distance stays 140 and there is
    // nothing to zoom either. Moving them in separate frames would change the distance in between.
    backend->Inject(TouchEvent{0, {250, 500}, TouchPhase::Moved});
    backend->Inject(TouchEvent{1, {390, 500}, TouchPhase::Moved});
    Frame();
    EXPECT_EQ(at.Position(), (Vec3{0, 0, -10}));
    // Both fingers are lifted before the second half, which needs a single finger.
    backend->Inject(TouchEvent{0, {250, 500}, TouchPhase::Ended});
    backend->Inject(TouchEvent{1, {390, 500}, TouchPhase::Ended});
    Frame();

    Canvas* canvas = MakeCanvas("Hud");
    GameObject* button = canvas->GetGameObject().CreateChild("Button");
    Place(*button, {0, 0}, {100, 100});
    button->AddComponent<Image>();
    Touch(0, {270, 480}, TouchPhase::Began);
    // The finger leaves the button, which ends at x 320, and travels 100 pixels, enough for a pan
    // of a whole unit. Where it started decides, not where it is now.
    Touch(0, {370, 480}, TouchPhase::Moved);
    EXPECT_EQ(at.Position(), (Vec3{0, 0, -10}));
}

TEST_F(GestureTest, APinchZoomsWithinTheRangeAndTheWheelZoomsToo) {
    Camera* camera = PanCamera();
    auto* pinch = camera->GetGameObject().GetComponent<CameraPinch>();
    pinch->ClampMin = 3;
    pinch->ClampMax = 9;
    // The pinch needs a frame to take its first zoom from the camera.
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), 5) << "the camera's size is the first zoom";
    Touch(0, {220, 480}, TouchPhase::Began);
    Touch(1, {320, 480}, TouchPhase::Began);
    // The distance grows from 100 to 150 pixels, so the size becomes 5 * 100 / 150, about 3.33. A
    // smaller size shows less of the world, which is zooming in.
    backend->Inject(TouchEvent{0, {195, 480}, TouchPhase::Moved});
    backend->Inject(TouchEvent{1, {345, 480}, TouchPhase::Moved});
    Frame();
    EXPECT_NEAR(pinch->Zoom(), 5.0f * 100 / 150, 1e-4) << "fingers apart zoom in";
    EXPECT_NEAR(camera->OrthographicSize(), pinch->Zoom(), 1e-6);
    // At 350 pixels apart the size would be 3.33 * 150 / 350, about 1.43, which is below ClampMin.
    backend->Inject(TouchEvent{0, {95, 480}, TouchPhase::Moved});
    backend->Inject(TouchEvent{1, {445, 480}, TouchPhase::Moved});
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), 3) << "held at the range's end";
    backend->Inject(TouchEvent{0, {95, 480}, TouchPhase::Ended});
    backend->Inject(TouchEvent{1, {445, 480}, TouchPhase::Ended});
    Frame();

    // The range is 9 - 3 = 6, so one notch is 0.6, and a negative notch makes the size larger.
    backend->Inject(WheelEvent{-1, {270, 480}});
    Frame();
    EXPECT_NEAR(pinch->Zoom(), 3 + 0.6f, 1e-4) << "a notch out is a tenth of the range";
    // No frame runs before the check: SetZoom() clamps 20 to 9 and passes it to the camera
    // straight away.
    pinch->SetZoom(20);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
}

TEST_F(GestureTest, LayersHaveNamesThatTemplatesAndMasksUse) {
    EXPECT_EQ(LayerMask::NameToLayer("Box"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // A mask has one bit per layer: bits 8 and 4 give 256 + 16 = 272. The -1 for an unknown name
    // is no layer and must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Box", "Water"}), (1 << 8) | (1 << 4));
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");

    // A template may give its layer by name or by number, and a child has its own.
    const auto built = ObjectTemplate::Parse(R"({"name": "Piece", "layer": "Box", "children": [{"name": "Hole", "layer": 2}]})", "piece");
    ASSERT_TRUE(built);
    GameObject* piece = built->Instantiate(World());
    EXPECT_EQ(piece->Layer(), LayerMask::Box);
    EXPECT_EQ(piece->Find("Hole")->Layer(), 2);
    // An unknown layer name fails the whole template and leaves one line in the log, instead of
    // falling back to a default layer.
    EXPECT_FALSE(ObjectTemplate::Parse(R"({"name": "Piece", "layer": "Boxes"})", "piece"));
    EXPECT_EQ(LogLines("names the layer \"Boxes\", which does not exist"), 1);
}

TEST_F(GestureTest, ARayStartsAtTheCameraNearPlaneAndEndsAtItsLength) {
    Camera* camera = MakeCamera({0, 0, 0}, 5);
    // One box lies on either side of the camera at z 0, both on the line through the screen's
    // centre.
    for (auto [name, z] : {std::pair{"Behind", -10.0f}, {"Far", 150.0f}}) {
        GameObject* o = World().CreateObject(name);
        o->GetTransform().SetPosition({0, 0, z});
        o->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    }
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits), 1);
    EXPECT_EQ(hits[0].Object()->Name(), "Far") << "the other lies behind the camera";
    // The ray now starts at z -100. With a length of 200 it ends at z 100, so it meets Behind
    // after 90 units and stops short of Far at z 150.
    camera->SetNearClipPlane(-100);
    ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits, Physics2D::AllLayers, 200), 1);
    EXPECT_EQ(hits[0].Object()->Name(), "Behind");
    EXPECT_FLOAT_EQ(hits[0].distance, 90);
    // Without a length the ray reaches Far as well, 250 units from its start.
    EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits), 2);
}

TEST_F(GestureTest, AClipQueuedAfterALoopingOneStartsItsDelayAfterTheLoopBegan) {
    auto* cat = World().CreateObject("Cat")->AddComponent<SkeletonAnimation>();
    cat->SetSkeletonData("Cat", {{"stand1", 1.0f}, {"stand2", 0.5f}});
    std::vector<std::string> done;
    cat->OnComplete().AddListener([&](const std::string& clip) { done.push_back(clip); });
    cat->SetAnimation("stand1", true);
    // The delay of 2.5 s counts from the start of stand1, not from the end of a pass, so the
    // switch falls in the middle of the third pass.
    cat->AddAnimation("stand2", false, 2.5f);
    Frames(24, 0.1);  // 2.4 s: still looping
    EXPECT_EQ(cat->CurrentClip(), "stand1");
    // A looping clip completes once per pass, here at 1 s and 2 s.
    EXPECT_EQ(done, (std::vector<std::string>{"stand1", "stand1"}));
    Frames(2, 0.1);
    EXPECT_EQ(cat->CurrentClip(), "stand2");
    // stand2 starts at 2.5 s and lasts 0.5 s. At 3.2 s it has completed.
    Frames(6, 0.1);
    EXPECT_EQ(done.back(), "stand2");
}

TEST_F(GestureTest, AScriptPinchesWithTwoFingersAroundAPoint) {
    Camera* camera = PanCamera();
    auto* pinch = camera->GetGameObject().GetComponent<CameraPinch>();
    // Lets the pinch take the size 5 as its zoom before the script changes it.
    Frame();
    ScriptRunner runner(*app, *backend);
    std::string failure;
    // The zoom is checked right after this call, so RunText() has to run the frames of the gesture
    // itself. A factor of 2 halves the size from 5 to 2.5.
    ASSERT_TRUE(runner.RunText("pinch screen 270 480 by 2 over 0.2", "test", failure)) << failure;
    EXPECT_NEAR(pinch->Zoom(), 2.5f, 1e-3);
    // A lifted finger may still be listed after the script, but then it must no longer be set.
    EXPECT_TRUE(hub->GetFingers().All().empty() || !hub->GetFingers().All().front().set);
    // A factor of 0 is refused, and the failure text names the expected form.
    EXPECT_FALSE(runner.RunText("pinch screen 270 480 by 0", "test", failure));
    EXPECT_NE(failure.find("by FACTOR"), std::string::npos);
}

}  // namespace
