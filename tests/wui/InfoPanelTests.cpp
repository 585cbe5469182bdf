// The icon bubble over a piece: its look and bounce, and what a tap on it
// does in and after the tutorial.
#include <gtest/gtest.h>

#include "board/panels/InfoPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Tweens.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

using Mossvale::InfoPanel;

class InfoPanelTest : public WuiFixture {
protected:
    // The result is null if no bubble arrived, so callers check it before use.
    InfoPanel* Bubble(Piece& piece, int animType = 0) {
        piece.ShowInfoPanel("UI_icon_food", animType, Mossvale::BoxStatus::ShowInfo);
        Settle();
        return piece.GetInfoPanel();
    }
};

TEST_F(InfoPanelTest, TheBubbleStandsAboveItsPieceWithItsIcon) {
    Piece* piece = Place(10, 5);
    InfoPanel* bubble = Bubble(*piece);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(piece->Status(), Mossvale::BoxStatus::ShowInfo);
    EXPECT_EQ(piece->GetWuiPanel(), bubble);
    EXPECT_EQ(bubble->Owner(), piece);
    EXPECT_EQ(bubble->ImageShown(), "UI_icon_food");
    EXPECT_FALSE(bubble->Turning());
    ExpectAt(bubble->GetTransform().Position(), piece->GetTransform().Position() + Engine::Vec3{0, 1.5f, 0});
    // The bounce runs on the child BgTrans and not on the bubble's root, whose position is
    // compared above.
    EXPECT_TRUE(Engine::Tweens::IsTweening(World(), &bubble->GetGameObject().Find("BgTrans")->GetTransform()));

    piece->HideInfoPanel();
    EXPECT_EQ(piece->GetInfoPanel(), nullptr);
    EXPECT_EQ(piece->GetWuiPanel(), nullptr);
    // The link is cut on both sides: a bubble waiting in the free list must not keep pointing at
    // its former piece.
    EXPECT_EQ(bubble->Owner(), nullptr);
    EXPECT_EQ(wui->FreeInfoPanels(), 1u);
}

// A bubble collected while its template still loads gets no panel later.
TEST_F(InfoPanelTest, ABubbleTakenBackBeforeItsPanelArrivesGetsNone) {
    Piece* piece = Place(10, 5);
    piece->ShowInfoPanel("UI_icon_food", 0, Mossvale::BoxStatus::ShowInfo);
    // This has to come before Settle, while the request is still open. The empty canvas below
    // shows that not even a hidden panel was made.
    piece->HideInfoPanel();
    Settle();
    EXPECT_EQ(piece->GetInfoPanel(), nullptr);
    EXPECT_EQ(piece->GetWuiPanel(), nullptr);
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());
}

TEST_F(InfoPanelTest, AnimationOneTurnsTheIconAndAReusedBubbleStopsTurning) {
    Piece* piece = Place(10, 5);
    InfoPanel* bubble = Bubble(*piece, 1);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->Turning());
    Engine::Transform& icon = bubble->GetGameObject().Find("BgTrans/InfoImage")->GetTransform();
    Frames(60);
    // Half a turn after 60 frames is 3 degrees a frame on average. At that steady pace the 180
    // frames checked next would reach -540, so -360 shows that the icon does not simply run on.
    EXPECT_NEAR(icon.LocalRotation(), -180, 1);
    Frames(120);
    EXPECT_NEAR(icon.LocalRotation(), -360, 1);
    piece->HideInfoPanel();
    Piece* other = Place(10, 7);
    // Unless the same bubble comes back, the checks below would say nothing about reuse.
    ASSERT_EQ(Bubble(*other, 0), bubble);
    EXPECT_FALSE(bubble->Turning());
    // The icon was left near -360, so reuse has to set the rotation back as well as stop the
    // turning.
    EXPECT_EQ(icon.LocalRotation(), 0);
}

// One tap: the tutorial step, the guide's answer about the cell, the guide calls expected in
// order, and the clicks that reach the piece.
struct StepCase {
    int step;
    bool rightCell;
    std::vector<std::string> calls;
    int clicks;
};

TEST_F(InfoPanelTest, ATapInTheTutorialDoesOnlyWhatItsLessonAsks) {
    // After the tutorial the tap goes to the piece itself. During it the piece gets no click: step
    // 16 first asks about cell 10 5 and plants only on a yes, while steps 5 and 17 do nothing at
    // all.
    const StepCase cases[] = {
        {Mossvale::IGuideManager::DoneStep, true, {}, 1},
        {28, true, {"build"}, 0},
        {18, true, {"order"}, 0},
        {16, true, {"right 10 5", "plant"}, 0},
        {16, false, {"right 10 5"}, 0},
        {5, true, {}, 0},
        {17, true, {}, 0},
    };
    Piece* piece = Place(10, 5);
    InfoPanel* bubble = Bubble(*piece);
    ASSERT_NE(bubble, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        guide->step = c.step;
        guide->rightCell = c.rightCell;
        // The guide and the piece serve all the cases, so what one tap left behind must be cleared
        // before the next.
        guide->calls.clear();
        piece->clicks = 0;
        bubble->Click();
        EXPECT_EQ(guide->calls, c.calls);
        EXPECT_EQ(piece->clicks, c.clicks);
    }
}

// A real touch on the bubble reaches the piece through the world canvas.
TEST_F(InfoPanelTest, TouchingTheBubbleTapsThePiece) {
    Piece* piece = Place(10, 5);
    auto* cameraObject = World().CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    const Engine::Vec3 at = piece->GetTransform().Position();
    cameraObject->GetTransform().SetPosition({at.x, at.y, -10});
    // Called once the camera is tagged and placed, so that the world canvas takes it up for
    // turning touches into hits.
    wui->SetCamera();
    EXPECT_EQ(wui->GetWCanvas()->WorldCamera(), camera);
    ASSERT_NE(Bubble(*piece), nullptr);
    // The same 1.5 above the piece at which the bubble stands, turned into screen pixels for the
    // touch.
    const Engine::Vec2 bubble = camera->WorldToScreenPoint(at + Engine::Vec3{0, 1.5f, 0}).XY();
    // Press and release get a frame each at the same point, so the input code sees a full tap
    // without a drag.
    backend->Inject(Engine::TouchEvent{0, bubble, Engine::TouchPhase::Began});
    Frame();
    backend->Inject(Engine::TouchEvent{0, bubble, Engine::TouchPhase::Ended});
    Frame();
    EXPECT_EQ(piece->clicks, 1);
}

}  // namespace
}  // namespace WuiTest
