// The board camera's touch reader with real fingers: what a touch goes down
// on decides between tap, drag and pan; pinch and wheel zoom within the
// limits; the camera stays inside the map; nothing moves while touch is off.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "board/grid/TouchController.h"
#include "engine/render/Camera.h"

namespace {

using Engine::TouchEvent;
using Engine::TouchPhase;
using MergeTest::MergeFixture;

// Builds on the merge board by adding a camera with the touch reader and a ground collider, then
// drives them only through events injected into the backend. An event goes backend, frame,
// TouchController, InputManager, board, so the tests read results off the camera, the pieces'
// click counts or the save. The board has to exist before LookAt or Over is called, because both
// take positions from its tiles.
class Touches : public MergeFixture {
protected:
    void SetUp() override {
        Build({});
        auto* ground = World().CreateObject("Ground");
        ground->SetTag("Water");
        ground->GetTransform().SetPosition({0, 0, 5});
        // The collider reaches 100 units each way from the origin, well beyond the camera's
        // limits, so a finger that misses the pieces still lands on something tagged Water.
        ground->AddComponent<Engine::BoxCollider2D>()->SetSize({200, 200});
        auto* eye = World().CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(8);
        touch = eye->AddComponent<Mossvale::TouchController>();
        touch->SetLinks({input, &guide});
        LookAt(7, 5);
        Frame();
    }
    void LookAt(int r, int c) {
        const Engine::Vec3 at = Tile(r, c)->Pos;
        camera->GetTransform().SetPosition({at.x, at.y, -5});
    }
    // The screen point over a piece's outline on (r, c).
    Engine::Vec2 Over(int r, int c) {
        // The fixture's outline is a triangle standing on the tile's position, 0.5 high. A point
        // 0.2 up is inside it, while the position itself lies on its bottom edge. The result holds
        // only for the current camera, so ask again after a pan or zoom.
        const Engine::Vec3 s = camera->WorldToScreenPoint(Tile(r, c)->Pos + Engine::Vec3{0, 0.2f, 0});
        return {s.x, s.y};
    }
    Engine::Camera* camera = nullptr;
    Mossvale::TouchController* touch = nullptr;

    MergeTest::CountingPiece* Piece(int r, int c, int id) {
        auto* piece = Place(r, c, id);
        // Place leaves the object untagged; this tag tells a piece from the Water ground.
        piece->GetGameObject().SetTag("Box");
        return piece;
    }
    void Touch(TouchPhase phase, Engine::Vec2 at) {
        // One frame runs per event, so each phase is handled in a frame of its own and the number
        // of calls sets how long the touch lasts.
        backend->Inject(TouchEvent{0, at, phase});
        Frame();
    }
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int steps = 10) {
        Touch(TouchPhase::Began, from);
        // The cast keeps the division from being a whole-number one, which would hold the finger
        // at the start until the last step. From (200, 400) to (300, 450) in 10 steps, each move
        // is 10 by 5 pixels.
        for (int i = 1; i <= steps; ++i) Touch(TouchPhase::Moved, from + (to - from) * (float(i) / steps));
        Touch(TouchPhase::Ended, to);
    }
};

TEST_F(Touches, AShortTouchOnAPieceTapsItAndALongerOneDoesNot) {
    auto* piece = Piece(7, 5, 1401);
    Touch(TouchPhase::Began, Over(7, 5));
    Touch(TouchPhase::Ended, Over(7, 5));
    EXPECT_EQ(piece->clicks, 1);

    Touch(TouchPhase::Began, Over(7, 5));
    for (int i = 0; i < 36; ++i) Touch(TouchPhase::Stationary, Over(7, 5));  // 0.6 s
    Touch(TouchPhase::Ended, Over(7, 5));
    // Still the one click from the first touch; a second tap would make it 2.
    EXPECT_EQ(piece->clicks, 1);
}

TEST_F(Touches, DraggingAPieceOntoTwoEqualPiecesMergesThem) {
    Piece(4, 5, 1401);
    Piece(5, 5, 1401);
    Piece(10, 5, 1401);
    const Engine::Vec3 before = camera->GetTransform().Position();
    Swipe(Over(10, 5), Over(4, 5));
    // The drop has already cleared the target, but the new piece appears only 0.5 s later, hence
    // the 40 frames before the next look.
    EXPECT_EQ(PieceAt(4, 5), nullptr);
    Frames(40);
    ASSERT_NE(PieceAt(4, 5), nullptr);
    EXPECT_EQ(PieceAt(4, 5)->BoxId(), 1402);
    EXPECT_EQ(PieceAt(10, 5), nullptr);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int, int, int>>{{1402, 4, 5}}));
    EXPECT_NEAR(camera->GetTransform().Position().y, before.y, 1e-4) << "a drag on a piece does not pan";
}

TEST_F(Touches, ADragOnOpenGroundPansTheCameraWithTheFinger) {
    const Engine::Vec3 before = camera->GetTransform().Position();
    const float perPixel = camera->UnitsPerPixel();
    Swipe({200, 400}, {300, 450});
    const Engine::Vec3 after = camera->GetTransform().Position();
    // The camera moves against the finger, so the ground follows it: 100 pixels right and 50 up
    // shift the camera left and down by as much in world units.
    EXPECT_NEAR(after.x, before.x - 100 * perPixel, 1e-3);
    EXPECT_NEAR(after.y, before.y - 50 * perPixel, 1e-3);
    EXPECT_FLOAT_EQ(after.z, Mossvale::TouchController::CameraZ);
}

TEST_F(Touches, TheWheelZoomsWithinTheLimits) {
    for (int i = 0; i < 10; ++i) {
        backend->Inject(Engine::WheelEvent{3, {270, 480}});
        Frame();
    }
    // Starting from 8, the ten events push well past the limit, and the zoom must stop at 7. The
    // controller's own value and the camera's size are both checked because they are held
    // separately.
    EXPECT_FLOAT_EQ(touch->currentZoom, 7);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7);
    for (int i = 0; i < 10; ++i) {
        backend->Inject(Engine::WheelEvent{-3, {270, 480}});
        Frame();
    }
    EXPECT_FLOAT_EQ(touch->currentZoom, 14);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 14);
}

// One notch zooms by a tenth of the range (7 to 14), in or out, and the
// ground under the pointer stays under it.
TEST_F(Touches, OneWheelNotchZoomsATenthOfTheRangeAroundThePointer) {
    const Engine::Vec2 pointer{100, 200};
    // The cases build on each other from the starting size of 8: in to 7.3, back out to 8.0, then
    // out to 8.7. Reordering them changes the expected sizes.
    for (auto [notches, zoom] : {std::pair{1.0f, 7.3f}, std::pair{-1.0f, 8.0f}, std::pair{-1.0f, 8.7f}}) {
        SCOPED_TRACE(zoom);
        const Engine::Vec3 under = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        backend->Inject(Engine::WheelEvent{notches, pointer});
        Frame();
        EXPECT_NEAR(touch->currentZoom, zoom, 1e-4);
        EXPECT_NEAR(camera->OrthographicSize(), zoom, 1e-4);
        const Engine::Vec3 after = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        // The pointer is off the screen's centre on purpose. Zooming from 8 to 7.3 about the
        // centre would shift the ground under it by about 0.25 units in x, far over the tolerance.
        EXPECT_NEAR(after.x, under.x, 1e-3);
        EXPECT_NEAR(after.y, under.y, 1e-3);
    }
}

TEST_F(Touches, WithTouchOffFingersAndTheWheelAreIgnored) {
    auto* piece = Piece(7, 5, 1401);
    input->SetCanTouch(false);
    const Engine::Vec3 before = camera->GetTransform().Position();
    Touch(TouchPhase::Began, Over(7, 5));
    Touch(TouchPhase::Ended, Over(7, 5));
    Swipe({200, 400}, {300, 450});
    backend->Inject(Engine::WheelEvent{3, {270, 480}});
    Frame();
    EXPECT_EQ(piece->clicks, 0);
    // Compared exactly, without a tolerance, since an ignored touch must not move the camera at
    // all.
    EXPECT_EQ(camera->GetTransform().Position(), before);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
}

TEST_F(Touches, SafePositionsKeepTheViewInsideTheMap) {
    const float a = camera->Aspect();
    // Half the view's width is 8 times the aspect, 4.5 on a 540 x 960 screen, so the centre may go
    // from -20.5 to 40.5 while the view's edges stay within -25 and 45. In y the half height is 8,
    // and the limits of 17 either way keep the edges within 25.
    const float minX = 8 * a - 25, maxX = 45 - 8 * a;
    struct Case {
        float x, y, wantX, wantY;
    };
    for (Case c : {Case{0, 0, 0, 0}, Case{-30, 3, minX, 3}, Case{60, 30, maxX, 17}, Case{1, -40, 1, -17}}) {
        const Engine::Vec3 safe = touch->GetSafePos(c.x, c.y);
        EXPECT_FLOAT_EQ(safe.x, c.wantX) << c.x;
        EXPECT_FLOAT_EQ(safe.y, c.wantY) << c.y;
        EXPECT_FLOAT_EQ(safe.z, -5);
    }
    // A map narrower than the view: below the lower bound gives the lower
    // bound, anything else the upper one.
    touch->MapWidth = 2;
    touch->newMapWidth = 0;
    // With a half width of 1 the bounds cross: low is 3.5 and high is -3.5. So -1.5 and 0 give
    // 3.5, while 8.5 gives -3.5.
    const float low = 8 * a - 1, high = 1 - 8 * a;
    ASSERT_GT(low, high);
    EXPECT_FLOAT_EQ(touch->GetSafePos(low - 5, 0).x, low);
    EXPECT_FLOAT_EQ(touch->GetSafePos(low + 5, 0).x, high);
    EXPECT_FLOAT_EQ(touch->GetSafePos(0, 0).x, low);
}

TEST_F(Touches, EdgeScrollingNearTheScreenBorders) {  // on the 540 x 960 headless screen
    const float s = touch->BorderMoveSpeed;
    struct Case {
        Engine::Vec2 at;
        Engine::Vec3 step;
    };
    // The step points away from the nearby border: 10 pixels from the left gives +s in x, 10 from
    // the right gives -s, and the middle gives none.
    for (Case c : {Case{{10, 480}, {s, 0, 0}}, Case{{530, 480}, {-s, 0, 0}}, Case{{270, 10}, {0, s, 0}},
                   Case{{270, 950}, {0, -s, 0}}, Case{{270, 480}, {0, 0, 0}}}) {
        const Engine::Vec3 step = touch->BorderMove(c.at);
        EXPECT_NEAR(step.x, c.step.x, 1e-3) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(step.y, c.step.y, 1e-3) << c.at.x << "," << c.at.y;
    }
}

}  // namespace
