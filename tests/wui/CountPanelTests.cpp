// The countdown panel over working pieces: its finish-now states, the free
// list it comes from, and how the piece feeds and ends it.
#include <gtest/gtest.h>

#include "board/panels/CountPanel.h"
#include "frame/kits/CountDown.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

using Mossvale::CountPanel;

class CountPanelTest : public WuiFixture {
protected:
    // A count panel over a fresh piece that shows `seconds`.
    CountPanel& Shown(int seconds, int col = 5) {
        Piece* piece = Place(10, col);
        wui->ShowCountPanel(*piece, seconds);
        Settle();
        EXPECT_NE(piece->GetCountPanel(), nullptr);
        return *piece->GetCountPanel();
    }
};

struct StateCase {
    int seconds;
    const char* time;
    bool free, ads, diamond;
};

TEST_F(CountPanelTest, TheTimeLeftPicksTheFinishNowState) {
    const StateCase cases[] = {
        {30, "00:30", true, false, false},
        {31, "00:31", false, true, false},
        {1800, "30:00", false, true, false},
        {1801, "30:01", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        CountPanel& panel = Shown(c.seconds);
        EXPECT_EQ(panel.TimeShown(), c.time);
        EXPECT_EQ(panel.IsFree(), c.free);
        EXPECT_EQ(panel.IsAds(), c.ads);
        EXPECT_EQ(panel.IsDiamond(), c.diamond);
        EXPECT_EQ(panel.FreeShown(), c.free);
        EXPECT_EQ(panel.AdsShown(), c.ads);
    }
}

TEST_F(CountPanelTest, CountingDownMovesFromDiamondsToAnAdvertToFree) {
    CountPanel& panel = Shown(1801);
    panel.SetCount(1800);
    EXPECT_TRUE(panel.IsAds());
    EXPECT_TRUE(panel.AdsShown());
    panel.SetCount(30);
    EXPECT_TRUE(panel.IsFree());
    EXPECT_FALSE(panel.AdsShown());
    EXPECT_TRUE(panel.FreeShown());
    EXPECT_EQ(panel.TimeShown(), "00:30");
}

// A panel left in the free state and handed out again for the same state
// would show no button if its flags stayed set.
TEST_F(CountPanelTest, APanelFromTheFreeListStartsWithItsFlagsCleared) {
    Piece* first = Place(10, 5);
    wui->ShowCountPanel(*first, 10);
    Settle();
    CountPanel* panel = first->GetCountPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->FreeShown());
    first->HideCountPanel();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(wui->FreeCountPanels(), 1u);

    Piece* second = Place(10, 7);
    wui->ShowCountPanel(*second, 10);
    EXPECT_EQ(second->GetCountPanel(), panel);  // a kept template answers at once
    EXPECT_EQ(wui->FreeCountPanels(), 0u);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->IsFree());
    EXPECT_TRUE(panel->FreeShown());
    EXPECT_FALSE(panel->IsAds());
}

TEST_F(CountPanelTest, ThePieceFeedsItsPanelEachSecondAndTheFreeButtonFinishesTheWork) {
    Piece* piece = Place(10, 5);
    piece->Data()->SetTime(1);
    piece->ShowCountPanel(100);
    Settle();
    CountPanel* panel = piece->GetCountPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(piece->GetWuiPanel(), panel);
    ExpectAt(panel->GetTransform().Position(), piece->GetTransform().Position());
    EXPECT_TRUE(panel->IsAds());
    Frames(71, 1.0);
    EXPECT_EQ(panel->TimeShown(), "00:29");
    EXPECT_TRUE(panel->IsFree());

    panel->DoneBtnClick();
    EXPECT_EQ(piece->GetCountDown(), nullptr);
    EXPECT_EQ(piece->GetCountPanel(), nullptr);
    EXPECT_EQ(piece->GetWuiPanel(), nullptr);
    EXPECT_EQ(piece->Data()->Time(), 0);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(wui->FreeCountPanels(), 1u);
    EXPECT_EQ(panel->DoneAction, nullptr);
}

TEST_F(CountPanelTest, StoppedWorkGivesThePanelBackAndNoLongerFeedsIt) {
    Piece* piece = Place(10, 5);
    piece->ShowCountPanel(100);
    Settle();
    CountPanel* panel = piece->GetCountPanel();
    ASSERT_NE(panel, nullptr);
    piece->StopCount();
    EXPECT_EQ(wui->FreeCountPanels(), 1u);
    // Another piece takes the panel; nothing of the stopped work reaches it.
    Piece* other = Place(10, 7);
    wui->ShowCountPanel(*other, 1000);
    ASSERT_EQ(other->GetCountPanel(), panel);
    Frames(3, 1.0);
    EXPECT_EQ(panel->TimeShown(), "16:40");
}

// The work ends (here finished at once) while the template still loads:
// the panel that arrives after it belongs to nothing and is not shown.
TEST_F(CountPanelTest, WorkEndedBeforeItsPanelArrivesGetsNone) {
    Piece* piece = Place(10, 5);
    piece->ShowCountPanel(100);
    piece->DirctDone();
    Settle();
    EXPECT_EQ(piece->GetCountPanel(), nullptr);
    EXPECT_EQ(piece->GetWuiPanel(), nullptr);
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());
    piece->ShowCountPanel(100);  // work asked for again gets its panel
    Settle();
    EXPECT_NE(piece->GetCountPanel(), nullptr);
}

TEST_F(CountPanelTest, APieceGoneBeforeItsPanelArrivesGetsNone) {
    Piece* piece = Place(10, 5);
    wui->ShowCountPanel(*piece, 100);
    World().Destroy(&piece->GetGameObject());
    Settle();
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());
}

// The panel follows its piece: it hides for the glide and shows at the new
// place once the piece stands still.
TEST_F(CountPanelTest, APanelFollowsAPieceThatMoves) {
    Piece* piece = Place(10, 5);
    piece->ShowCountPanel(100);
    Settle();
    CountPanel* panel = piece->GetCountPanel();
    ASSERT_NE(panel, nullptr);
    const Mossvale::MapTile& target = *board->TileByRC(12, 9);
    piece->MoveToTile(target, true);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    Frames(40);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    ExpectAt(panel->GetTransform().Position(), target.Pos);
}

// A piece that goes while it works takes its countdown along and gives
// back every panel it holds, so nothing floats over the empty tile.
TEST_F(CountPanelTest, AHiddenPieceGivesBackItsPanelsAndItsCountdown) {
    Piece* piece = Place(10, 5);
    piece->ShowCountPanel(100);
    piece->ShowInfoPanel("Icon_star_big", 0, Mossvale::BoxStatus::ShowInfo);
    wui->ShowArrowPanel(*piece, {0, 1, 0}, -1);
    Settle();
    ASSERT_NE(piece->GetCountPanel(), nullptr);
    ASSERT_NE(piece->GetInfoPanel(), nullptr);
    ASSERT_NE(piece->GetArrowPanel(), nullptr);
    piece->OnHide(false, std::any());
    EXPECT_EQ(wui->FreeCountPanels(), 1u);
    EXPECT_EQ(wui->FreeInfoPanels(), 1u);
    EXPECT_EQ(wui->FreeArrowPanels(), 1u);
    Frames(3, 1.0);
    EXPECT_EQ(counts->Count(), 0u);
    EXPECT_EQ(piece->GetCountPanel(), nullptr);
}

}  // namespace
}  // namespace WuiTest
