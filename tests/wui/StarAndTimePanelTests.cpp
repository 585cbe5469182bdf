// The palace's star panel (a new one per palace, below it) and the time-left
// panel (one for the board, counting down once a second while it shows).
#include <gtest/gtest.h>

#include "board/panels/StarPanel.h"
#include "board/panels/TimePanel.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

using Mossvale::StarPanel;
using Mossvale::TimePanel;

// The fixture's Piece counts its closings, which is how these tests see a panel change owner.
class StarAndTimePanelTest : public WuiFixture {
protected:
    // A built palace standing on (r, c).
    Mossvale::PalaceBoxEntity* Palace(int r, int c) {
        // 1701 is the only row of type 7 that the fixture puts in its Box table.
        auto data = board->CreateBoxData(1701, r, c, Mossvale::BoxData::ShowOnTile, false, 1);
        auto* object = World().CreateObject("palace");
        object->AddComponent<Engine::SpriteRenderer>();
        auto* palace = object->AddComponent<Mossvale::PalaceBoxEntity>();
        palace->SetBoard(board.get());
        palace->OnInit(std::any());
        // The position is set before OnShow, unlike in the fixture's Place. No test here asks for
        // a star panel, so the request has to come out of the palace's own set-up calls.
        object->GetTransform().SetPosition(board->TileByRC(r, c)->Pos);
        palace->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        return palace;
    }
    TimePanel* ShowTime(Piece& piece, int seconds) {
        // The callback holds the piece by reference, so the piece has to live until the load is
        // answered, which Settle waits for.
        wui->ShowTimePanel(piece, [&piece](TimePanel& panel) { piece.WuiPanel(&panel); }, seconds);
        Settle();
        return wui->GetTimePanel();
    }
};

TEST_F(StarAndTimePanelTest, APalaceGetsItsOwnStarPanelBelowItAndTheStarsFillByProgress) {
    auto* palace = Palace(20, 6);
    Settle();
    StarPanel* stars = palace->GetStarPanel();
    ASSERT_NE(stars, nullptr);
    ExpectAt(stars->GetTransform().Position(), palace->GetTransform().Position() + Engine::Vec3{1, -1, 0});
    EXPECT_FLOAT_EQ(stars->Fill(0), 0);

    // One whole star and 0.4 of the next, which leaves the third empty.
    stars->Init(1, 0.4f);
    EXPECT_FLOAT_EQ(stars->Fill(0), 1);
    EXPECT_FLOAT_EQ(stars->Fill(1), 0.4f);
    EXPECT_FLOAT_EQ(stars->Fill(2), 0);

    auto* other = Palace(30, 6);
    Settle();
    ASSERT_NE(other->GetStarPanel(), nullptr);
    EXPECT_NE(other->GetStarPanel(), stars) << "star panels are made for each palace";
    // Hiding only switches the panel's object off, so `stars` stays valid and ShowWui brings the
    // same panel back.
    palace->HideWui();
    EXPECT_FALSE(stars->GetGameObject().ActiveSelf());
    palace->ShowWui();
    EXPECT_TRUE(stars->GetGameObject().ActiveSelf());
}

TEST_F(StarAndTimePanelTest, TheTimePanelCountsDownOnceASecondFromOneSecondAfterItShows) {
    Piece* box = Place(10, 5);
    // 3661 is 1 x 3600 + 1 x 60 + 1, which puts a 1 in each of the three fields.
    TimePanel* panel = ShowTime(*box, 3661);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(box->GetWuiPanel(), panel) << "the caller takes it";
    EXPECT_EQ(panel->TimeShown(), "01:01:01");
    // With the two frames of Settle this makes 59 since the request, and the four below make 63,
    // so the first count has to fall between them.
    Frames(57);
    EXPECT_EQ(panel->TimeShown(), "01:01:01");
    Frames(4);
    EXPECT_EQ(panel->TimeShown(), "01:01:00");
    panel->GetGameObject().SetActive(false);
    // The first count came within 63 frames, so 120 would lower the time again if hiding did not
    // stop it.
    Frames(120);
    EXPECT_EQ(panel->Time(), 3660) << "a hidden panel does not count";
    panel->Show(1);
    panel->GetGameObject().SetActive(true);
    // Long enough for a second count, which would take the time from 0 to -1 if nothing held it
    // there.
    Frames(130);
    EXPECT_EQ(panel->TimeShown(), "00:00:00") << "never below 0";
}

TEST_F(StarAndTimePanelTest, TheTimePanelMovesToTheNextPieceAndClosesItForTheFirst) {
    Piece* first = Place(10, 5);
    TimePanel* panel = ShowTime(*first, 100);
    Piece* second = Place(10, 7);
    EXPECT_EQ(ShowTime(*second, 200), panel);
    // Moving the panel closes its former owner exactly once. HideBaseCut below does the same for
    // the second piece, its owner by then.
    EXPECT_EQ(first->closed, 1);
    EXPECT_EQ(panel->Time(), 200);
    EXPECT_EQ(panel->Box.Get(), second);
    wui->HideBaseCut();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(second->closed, 1);
}

}  // namespace
}  // namespace WuiTest
