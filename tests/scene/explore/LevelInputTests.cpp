// The explore map's touch input on its own: a gesture source fed finger by
// finger, a ray caster that answers what the test put under the finger, and
// a manager side that records what reaches it, on a headless application
// with the explore camera's pan and pinch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Presentation.h"
#include "explore/IExploreTouch.h"
#include "explore/LevelInput.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"

namespace {

using Engine::Finger;
using Engine::Vec2;
using Engine::Vec3;
using Mossvale::LevelInput;

// Records the calls in order; refuses drags when told to.
struct Recorder : Mossvale::IExploreTouch {
    std::vector<std::string> calls;
    // Filled by DragBox alone and not emptied by Take, so it holds the points of the whole test.
    std::vector<Vec2> points;
    // DragStart returns this as it stands: true means the drag is refused, false that the box may
    // be dragged.
    bool refuse = false;
    // Not owned. SetUp must set it before any tap on an obstacle, because TapObs reads through it
    // unchecked.
    LevelInput* input = nullptr;
    // The input type as it was inside the TapObs call; by the end of that frame it is back to
    // Nothing, too late for a test to see.
    LevelInput::InputType atTapObs = LevelInput::InputType::Nothing;

    bool DragStart(Mossvale::LevelBoxEntity* box) override {
        // A null box is logged under another name, so a test expecting "DragStart" also proves
        // that the entity was found on the touched object.
        calls.push_back(box ? "DragStart" : "DragStart none");
        return refuse;
    }
    void DragBox(Vec2 point) override {
        calls.push_back("DragBox");
        points.push_back(point);
    }
    void DragEnd() override { calls.push_back("DragEnd"); }
    void TapBox() override { calls.push_back("TapBox"); }
    void TapObs(Mossvale::ObsEntity* obs) override {
        calls.push_back(obs ? "TapObs" : "TapObs none");
        atTapObs = input->CurInputType();
    }
    void HideExploreBase() override { calls.push_back("HideExploreBase"); }
    // Hands over the log and leaves it empty, so each check sees only the calls made since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

class LevelInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        // The process id keeps test processes running side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("mossvale-levelinput-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        auto headless = std::make_unique<Engine::HeadlessBackend>(Vec2{540, 960});
        app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
        Engine::Presentation::Install(*app);
        Engine::GameObject* eye = app->GetWorld().CreateObject("Main Camera");
        eye->GetTransform().SetPosition({100, 100, 0});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(7);
        pan = eye->AddComponent<Engine::CameraDrag>();
        pinch = eye->AddComponent<Engine::CameraPinch>();
        // Zoom is held between 5 and 11: the camera test's 8 fits, its 30 is cut to 11.
        pinch->ClampMin = 5;
        pinch->ClampMax = 11;
        app->RunFrame(1.0 / 60);

        input = std::make_unique<LevelInput>(manager);
        // The recorder and the input point at each other, so this link can be made only once the
        // input exists.
        manager.input = input.get();
        LevelInput::Links links;
        links.gestures = &gestures;
        // Reads under and ground at the time of each cast, so Put can change what lies under the
        // finger in the middle of a test, and ground may be created after Enter.
        links.rayCaster = [this](Vec2 screen, int mask, float length, std::span<Engine::RaycastHit2D> hits) {
            casts.push_back({mask, length});
            // What lies under the finger: the left half of the screen holds the
            // object put there, the ground is everywhere.
            Engine::PolygonCollider2D* found = nullptr;
            // Layers without the water bit leaves 1 << 8, so a cast for water alone passes through
            // the object. With the full mask, x = 200 hits it and x = 400 does not.
            if (mask & input->Layers & ~input->WaterLayers) found = screen.x < 270 ? under : nullptr;
            // Bare ground answers only if the mask includes water; otherwise the cast reports no
            // hits and leaves the span untouched.
            if (!found && (mask & input->WaterLayers)) found = ground;
            if (!found) return 0;
            hits[0].collider = found;
            hits[0].point = screen * 0.01f;
            return 1;
        };
        links.screenSize = [] { return Vec2{540, 960}; };
        input->SetLinks(std::move(links));
        input->Enter(camera);
        ground = Thing("Ground", "Water");
    }
    void TearDown() override {
        // The input goes first, while the application that owns its camera is still there; the
        // folder is deleted once the application has let go of it.
        input.reset();
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // An object with a collider and that tag; a box or an obstacle carries its entity.
    Engine::PolygonCollider2D* Thing(const std::string& name, const std::string& tag) {
        Engine::GameObject* o = app->GetWorld().CreateObject(name);
        o->SetTag(tag);
        if (tag == "Box") o->AddComponent<Mossvale::LevelBoxEntity>();
        if (tag == "Obs") o->AddComponent<Mossvale::ObsEntity>();
        return o->AddComponent<Engine::PolygonCollider2D>();
    }
    // Each call makes a new object and aims the ray caster at it; earlier ones stay in the world
    // but are no longer hit.
    void Put(const std::string& tag) { under = Thing(tag, tag); }

    // One frame of fingers: each finger's state this frame.
    void Frame(std::vector<Finger> fingers) { gestures.Dispatch(fingers); }
    static Finger Down(Vec2 at, int index = 0) {
        Finger f;
        f.index = index;
        f.set = true;
        // All three positions are equal, so a fresh press carries no movement.
        f.startScreenPosition = f.lastScreenPosition = f.screenPosition = at;
        return f;
    }
    static Finger Held(Vec2 from, Vec2 to, int index = 0) {
        // Built from Down at the new point, so startScreenPosition is also the new point and only
        // lastScreenPosition keeps the old one. The frame's movement is to minus from.
        Finger f = Down(to, index);
        f.lastSet = true;
        f.lastScreenPosition = from;
        return f;
    }
    static Finger Up(Vec2 at, bool tap, int index = 0) {
        Finger f = Held(at, at, index);
        // Not set now but set last frame is what makes this a release. Whether it counts as a tap
        // is the test's choice, not worked out from time or distance.
        f.set = false;
        f.tap = tap;
        return f;
    }
    Vec3 CameraAt() const { return camera->GetTransform().Position(); }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Application> app;
    Engine::Camera* camera = nullptr;
    Engine::CameraDrag* pan = nullptr;
    Engine::CameraPinch* pinch = nullptr;
    Engine::FingerEvents gestures;
    Recorder manager;
    std::unique_ptr<LevelInput> input;
    // Null until Put is called; until then the left half of the screen is bare ground too.
    Engine::PolygonCollider2D* under = nullptr;
    Engine::PolygonCollider2D* ground = nullptr;
    std::vector<std::pair<int, float>> casts;
};

const Vec2 OnIt{200, 480};  // over the object put under the finger
const Vec2 Away{400, 480};  // over bare ground

TEST_F(LevelInputTest, TheMasksAndRaysAreTheOnesTheMapIsBuiltFor) {
    EXPECT_EQ(input->Layers, (1 << 8) | (1 << 4));
    EXPECT_EQ(input->WaterLayers, 1 << 4);
    Put("Box");
    Frame({Down(OnIt)});
    ASSERT_FALSE(casts.empty());
    // The first cast of a touch asks for objects and water together, with mask 256 + 16 = 272.
    EXPECT_EQ(casts.front(), (std::pair<int, float>{input->Layers, 200}));
}

TEST_F(LevelInputTest, ATapOnABoxThatNeverLeftItsCellIsTheBoxsTapThenItsDropInOneFrame) {
    Put("Box");
    Frame({Down(OnIt)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    EXPECT_FALSE(pan->Enabled()) << "the box is dragged, the camera stays";
    Frame({Up(OnIt, true)});
    // The order matters here: the tap is reported before the drop, both from the single release
    // frame.
    EXPECT_EQ(manager.Take(), (Calls{"TapBox", "DragEnd"}));
    EXPECT_TRUE(pan->Enabled());
    EXPECT_EQ(input->CurInputType(), LevelInput::InputType::Nothing);
}

TEST_F(LevelInputTest, ATapOnAnObstacleIsObsForThatFrameAndTheNextTouchIsTaken) {
    Put("Obs");
    Frame({Down(OnIt)});
    EXPECT_TRUE(manager.Take().empty()) << "an obstacle is the tap's";
    EXPECT_TRUE(pan->Enabled());
    Frame({Up(OnIt, true)});
    EXPECT_EQ(manager.Take(), (Calls{"TapObs"}));
    EXPECT_EQ(manager.atTapObs, LevelInput::InputType::Obs);
    EXPECT_EQ(input->CurInputType(), LevelInput::InputType::Nothing);
    Put("Box");
    Frame({Down(OnIt)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
}

TEST_F(LevelInputTest, ATapOnTheGroundClosesTheExplorePanelAndOtherTagsDoNothing) {
    struct Case {
        std::string tag;
        Calls calls;
    } cases[] = {{"Water", {"HideExploreBase"}}, {"Fish", {}}, {"Decoration", {}}};
    // The cases share one input, so each touch must also leave it ready for the next. The tag
    // decides the outcome, as the objects are all hit through the same layer.
    for (const auto& c : cases) {
        Put(c.tag);
        Frame({Down(OnIt)});
        Frame({Up(OnIt, true)});
        EXPECT_EQ(manager.Take(), c.calls) << c.tag;
    }
    // A release that is no tap does nothing either.
    Put("Obs");
    Frame({Down(OnIt)});
    Frame({Up(OnIt, false)});
    EXPECT_TRUE(manager.Take().empty());
}

TEST_F(LevelInputTest, ADragRefusedDuringAMergePansTheCameraAndStillScrollsAtTheEdge) {
    Put("Box");
    manager.refuse = true;
    // 20 of 540 is a share of about 0.04, inside the left band, while 480 is mid-height, so only x
    // scrolls.
    const Vec2 edge{20, 480};
    Frame({Down(edge)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    EXPECT_TRUE(pan->Enabled());
    const Vec3 before = CameraAt();
    // The finger goes up 5 and comes back, so both frames carry movement yet it ends where it
    // began.
    Frame({Held(edge, edge + Vec2{0, 5})});
    Frame({Held(edge + Vec2{0, 5}, edge)});
    EXPECT_TRUE(manager.Take().empty()) << "no drag step for a refused box";
    // BorderMove gives +0.1 at the left edge and the camera moves the opposite way: two frames of
    // 0.1 take 0.2 off x.
    EXPECT_NEAR(CameraAt().x, before.x - 0.2f, 1e-4) << "two frames at the left edge";
    Frame({Up(edge, false)});
    // The release is still reported as DragEnd, although the drag was refused.
    EXPECT_EQ(manager.Take(), (Calls{"DragEnd"}));
}

TEST_F(LevelInputTest, TheEdgeStepIsTheBoardsBands) {
    // Shares of a 540 by 960 screen: {0.95, 0.8} is the point (513, 768). The vertical step
    // depends on x as well: at height 0.02 it is 0.1 in mid-screen but 0.048 in the left band.
    struct Case {
        Vec2 share;
        Vec3 step;
    } cases[] = {{{0.05f, 0.5f}, {0.1f, 0, 0}},
                 {{0.95f, 0.8f}, {-0.1f, -0.03f, 0}},
                 {{0.5f, 0.02f}, {0, 0.1f, 0}},
                 {{0.5f, 0.98f}, {0, -0.1f, 0}},
                 {{0.05f, 0.02f}, {0.1f, 0.048f, 0}},
                 {{0.5f, 0.5f}, {0, 0, 0}}};
    for (const auto& c : cases) {
        const Vec3 step = input->BorderMove({c.share.x * 540, c.share.y * 960});
        EXPECT_NEAR(step.x, c.step.x, 1e-5) << c.share.x << "," << c.share.y;
        EXPECT_NEAR(step.y, c.step.y, 1e-5) << c.share.x << "," << c.share.y;
        EXPECT_EQ(step.z, 0);
    }
}

TEST_F(LevelInputTest, AHeldFingerSendsADragStepOnlyInFramesItMovedWithTheGroundsPoint) {
    Put("Box");
    Frame({Down(OnIt)});
    Frame({Held(OnIt, OnIt)});
    Frame({Held(OnIt, OnIt)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    Frame({Held(OnIt, OnIt + Vec2{30, 0})});
    Frame({Held(OnIt + Vec2{30, 0}, OnIt + Vec2{60, 10})});
    EXPECT_EQ(manager.Take(), (Calls{"DragBox", "DragBox"}));
    ASSERT_EQ(manager.points.size(), 2u);
    // The second move ends at (260, 490), which the ray caster turns into (2.6, 4.9).
    EXPECT_EQ(manager.points[1], (OnIt + Vec2{60, 10}) * 0.01f);
    // The finger is still over the box at x = 260, so a full mask would hit the box instead of the
    // ground. The point would be the same either way, which is why the mask is checked separately.
    EXPECT_EQ(casts.back().first, input->WaterLayers);
}

TEST_F(LevelInputTest, ASecondFingerWhileABoxIsHeldIsIgnoredAndLiftingEitherEndsTheDrag) {
    Put("Box");
    Frame({Down(OnIt)});
    // The second finger lands at x = 210, also over the box, so a second DragStart would show if
    // it were taken.
    Frame({Held(OnIt, OnIt), Down(OnIt + Vec2{10, 0}, 1)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    EXPECT_FALSE(pan->Enabled());
    Frame({Held(OnIt, OnIt), Up(OnIt + Vec2{10, 0}, false, 1)});
    EXPECT_EQ(manager.Take(), (Calls{"DragEnd"}));
    Frame({Up(OnIt, false)});
    // The drag already ended with the second finger, so lifting the first must not send another
    // DragEnd.
    EXPECT_TRUE(manager.Take().empty());
}

TEST_F(LevelInputTest, ATouchThatStartsOnAFormDoesNothingOnTheMap) {
    Put("Box");
    Finger down = Down(OnIt);
    down.startedOverGui = down.overGui = true;
    Finger held = Held(OnIt, OnIt + Vec2{40, 0});
    // The helpers build each finger afresh, so the flag has to be set again for every frame of the
    // touch.
    held.startedOverGui = true;
    Finger up = Up(OnIt + Vec2{40, 0}, true);
    up.startedOverGui = true;
    Frame({down});
    Frame({held});
    Frame({up});
    EXPECT_TRUE(manager.Take().empty());
    EXPECT_TRUE(pan->Enabled());
    // Nor does a tap that ends over one.
    Put("Water");
    Finger tap = Up(OnIt, true);
    // This touch starts on the map and only ends over a form; without the flag, a tap on Water
    // would send HideExploreBase.
    tap.overGui = true;
    Frame({Down(OnIt)});
    Frame({tap});
    EXPECT_TRUE(manager.Take().empty());
}

TEST_F(LevelInputTest, TheSavedCameraIsPositionAndZoomAndRestoringItPutsTheCameraAtZeroDepth) {
    // The third component is the zoom, not a depth: 8 goes to the pinch and the camera's size, and
    // the camera itself stays at z = 0.
    input->SetCameraPos({97, 103, 8});
    EXPECT_EQ(CameraAt(), (Vec3{97, 103, 0}));
    EXPECT_FLOAT_EQ(pinch->Zoom(), 8);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
    EXPECT_EQ(input->CameraPos(), (Vec3{97, 103, 8}));
    input->SetZoom(30);
    EXPECT_FLOAT_EQ(input->Zoom(), 11) << "within the pinch's range";
}

TEST_F(LevelInputTest, FingersReachTheMapOnlyBetweenEnterAndCloseAndAnEntryStartsAnew) {
    Put("Box");
    Frame({Down(OnIt)});
    input->Close();
    EXPECT_EQ(gestures.Subscribers(), 0);
    Frame({Up(OnIt, true)});
    // Only the press is logged: Close sends no DragEnd for the box still held, and the later
    // release goes unheard.
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    // The touch that was under way when the level was left is forgotten.
    input->Enter(camera);
    EXPECT_EQ(input->CurInputType(), LevelInput::InputType::Nothing);
    // The press before Close had switched panning off, so Enter must switch it on again.
    EXPECT_TRUE(pan->Enabled());
    Frame({Down(OnIt)});
    EXPECT_EQ(manager.Take(), (Calls{"DragStart"}));
    input->Close();
}

}  // namespace
