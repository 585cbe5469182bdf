// The build-or-remove panel: one panel that moves to the piece tapped last,
// closing it for the piece before, and the work its button starts.
#include <gtest/gtest.h>

#include "board/panels/PlantCutPanel.h"
#include "frame/kits/CountDown.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

using Mossvale::PlantCutPanel;

class ActionPanelTest : public WuiFixture {};

TEST_F(ActionPanelTest, RemovingCostsEnergyAndBuildingIsFree) {
    Piece* plant = Place(10, 5);
    // The arguments are the seconds of work and its energy cost.
    plant->ShowPlantCutPanel(40, 5);
    Settle();
    PlantCutPanel* panel = wui->GetPlantCutPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->RemoveShown());
    EXPECT_FALSE(panel->BuildShown());
    EXPECT_EQ(panel->RemoveLabel(), "Remove");
    EXPECT_EQ(panel->EnergyShown(), "5");
    EXPECT_EQ(panel->TimeShown(), "00:40");
    ExpectAt(panel->GetTransform().Position(), plant->GetTransform().Position() + Engine::Vec3{0, 1.3f, 0});
    EXPECT_EQ(plant->GetWuiPanel(), panel);

    Piece* building = Place(10, 7);
    // A cost of 0 turns the same panel to its build side, and 600 seconds reads as 10:00. No
    // Settle is needed here, as the panel already exists and changes at once.
    building->ShowPlantCutPanel(600, 0);
    EXPECT_TRUE(panel->BuildShown());
    EXPECT_FALSE(panel->RemoveShown());
    EXPECT_EQ(panel->CutShown(), "Build");
    EXPECT_EQ(panel->TimeShown(), "10:00");
}

TEST_F(ActionPanelTest, ASecondPieceTakesThePanelFromTheFirst) {
    Piece* first = Place(10, 5);
    first->ShowPlantCutPanel(40, 5);
    Settle();
    PlantCutPanel* panel = wui->GetPlantCutPanel();
    ASSERT_NE(panel, nullptr);
    Piece* second = Place(10, 7);
    second->ShowPlantCutPanel(600, 0);
    // The piece counts its closings, so exactly 1 means it was told, and told only once.
    EXPECT_EQ(first->closed, 1);
    EXPECT_FALSE(first->IsShowPlantCut());
    EXPECT_EQ(first->GetWuiPanel(), nullptr);  // dragging the first piece leaves the panel be
    EXPECT_EQ(wui->GetPlantCutPanel(), panel);
    EXPECT_EQ(wui->CurShowCut(), panel);
    EXPECT_EQ(panel->Box.Get(), second);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    ExpectAt(panel->GetTransform().Position(), second->GetTransform().Position() + Engine::Vec3{0, 1.3f, 0});
    // Only the old owner may hear of the closing. If Box pointed at the new piece before the old
    // one was told, the count would go up here instead.
    EXPECT_EQ(second->closed, 0);
}

TEST_F(ActionPanelTest, AskingAgainWhileShownForThePieceDoesNothing) {
    Piece* piece = Place(10, 5);
    piece->ShowPlantCutPanel(40, 5);
    Settle();
    PlantCutPanel* panel = wui->GetPlantCutPanel();
    ASSERT_NE(panel, nullptr);
    // The numbers differ on purpose: had this call been taken, the panel would read 01:39 and
    // offer building. The closing count below also rules out a close followed by a reopen.
    piece->ShowPlantCutPanel(99, 0);
    EXPECT_EQ(panel->TimeShown(), "00:40");
    EXPECT_EQ(piece->closed, 0);
}

// Two taps before the panel's template has loaded still end with one panel.
TEST_F(ActionPanelTest, RequestsWhileThePanelLoadsMakeOnePanel) {
    // Both pieces ask before Settle, so neither request finds a finished panel.
    Piece* first = Place(10, 5);
    Piece* second = Place(10, 7);
    first->ShowPlantCutPanel(40, 5);
    second->ShowPlantCutPanel(600, 0);
    Settle();
    // Counting the canvas's children catches a second panel that the manager no longer points to.
    EXPECT_EQ(wui->GetWCanvas()->GetGameObject().Children().size(), 1u);
    EXPECT_EQ(wui->GetPlantCutPanel()->Box.Get(), second);
    EXPECT_FALSE(first->IsShowPlantCut());
}

TEST_F(ActionPanelTest, ClosingTellsThePieceAndHidesThePanel) {
    Piece* piece = Place(10, 5);
    piece->ShowPlantCutPanel(40, 5);
    Settle();
    PlantCutPanel* panel = wui->GetPlantCutPanel();
    ASSERT_NE(panel, nullptr);
    wui->HideBaseCut();
    EXPECT_EQ(piece->closed, 1);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(wui->CurShowCut(), nullptr);
    // With no panel shown any more, a second hide must not reach the piece, so its count stays at
    // 1.
    wui->HideBaseCut();
    EXPECT_EQ(piece->closed, 1);
}

TEST_F(ActionPanelTest, TheButtonStartsTheWorkWithItsCountdownAndClosesThePanel) {
    Piece* piece = Place(10, 5);
    piece->ShowPlantCutPanel(40, 5);
    Settle();
    PlantCutPanel* panel = wui->GetPlantCutPanel();
    ASSERT_NE(panel, nullptr);
    panel->CutBtnClick();
    // The cost of 5 leaves 95, which relies on the fixture starting the user with 100.
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Energy, 95);
    EXPECT_EQ(wallet->WorkNum(), 1);
    ASSERT_NE(piece->GetCountDown(), nullptr);
    // No frame has run since the click, so the full 40 seconds are still left.
    EXPECT_EQ(piece->GetCountDown()->LeftTime(), 40);
    EXPECT_EQ(piece->Status(), Mossvale::BoxStatus::CountDown);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(piece->IsShowPlantCut());
    EXPECT_EQ(piece->closed, 1);
    // The work has begun, but its count panel is a different one and may still be loading, so it
    // is checked only after this.
    Settle();
    ASSERT_NE(piece->GetCountPanel(), nullptr);
    // The piece's current panel is now the count panel in place of the action panel. The cast
    // gives both sides of the comparison the same pointer type.
    EXPECT_EQ(piece->GetWuiPanel(), static_cast<Mossvale::BaseWuiPanel*>(piece->GetCountPanel()));
    EXPECT_EQ(piece->GetCountPanel()->TimeShown(), "00:40");
}

TEST_F(ActionPanelTest, WithoutEnergyTheWorkDoesNotStart) {
    // One less than the cost of 5, the nearest amount that must be refused.
    Mossvale::UserInfo::CurUser().Energy = 4;
    Piece* piece = Place(10, 5);
    piece->ShowPlantCutPanel(40, 5);
    Settle();
    wui->GetPlantCutPanel()->CutBtnClick();
    EXPECT_EQ(piece->GetCountDown(), nullptr);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Energy, 4);
    // A refused click leaves the panel open, unlike a successful one, which closes it.
    EXPECT_TRUE(wui->GetPlantCutPanel()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace WuiTest
