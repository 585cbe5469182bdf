// Picking up, gliding and releasing pieces: taps, returns, moves with push
// aside, four-tile places, feeding a palace and the subscriber's long press.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "frame/kits/SoundID.h"

namespace {

using MergeTest::CountingPiece;
using MergeTest::FourPiece;
using MergeTest::MergeFixture;

// Plays the part of a finger on the merge board. A piece is picked up with SetMoveBox, moved with
// SetCurTouchPos and let go with UpDoneBox, which is told how long it was held; Drag is given a
// start tile and the tiles to pass. Afterwards ExpectOn compares the grid with the row and column
// the piece itself holds, because the two must change together. Each test starts on a newly built
// board, and the subscriber test builds it once more.
class DragDrop : public MergeFixture {
protected:
    void SetUp() override { Build({}); }
    // The piece stands on (r, c) in both the grid and its data.
    void ExpectOn(Mossvale::BoxEntity* piece, int r, int c) {
        EXPECT_EQ(PieceAt(r, c), piece) << r << "," << c;
        EXPECT_EQ(piece->Row(), r);
        EXPECT_EQ(piece->Col(), c);
    }
};

TEST_F(DragDrop, AReleaseWithoutMovingTapsOnlyWhenShort) {
    struct Case {
        int id;
        bool tryToMove;
        float held;
        int clicks;
    };
    // 1101 never moves: dragging it leaves it in place and the release still taps.
    for (Case c : {Case{1401, false, 0.49f, 1}, Case{1401, false, 0.6f, 0}, Case{1101, true, 0.3f, 1},
                   Case{1101, true, 0.6f, 0}}) {
        SCOPED_TRACE(std::to_string(c.id) + " held " + std::to_string(c.held));
        auto* piece = Place(4, 4, c.id);
        input->SetMoveBox(piece);
        if (c.tryToMove) input->SetCurTouchPos(Tile(8, 8)->Pos);
        input->UpDoneBox(c.held);
        EXPECT_EQ(piece->clicks, c.clicks);
        ExpectOn(piece, 4, 4);
        board->RemoveBox(piece);
        // The tile is emptied by hand as well, so the next case can place its piece on (4, 4).
        Tile(4, 4)->Box = nullptr;
    }
}

TEST_F(DragDrop, DropsWhereThePieceCannotGoSendItBack) {
    enum class Target { Water, Cloud, FixedPiece, FourPiece };
    for (Target target : {Target::Water, Target::Cloud, Target::FixedPiece, Target::FourPiece}) {
        SCOPED_TRACE(static_cast<int>(target));
        // Each case changes the target tile, so a new board keeps water, cloud or a blocking piece
        // from leaking into the next one.
        Build({});
        Mossvale::MapTile* to = Tile(12, 12);
        if (target == Target::Water) to->TileType = 0;
        if (target == Target::Cloud) to->isLock = true;
        if (target == Target::FixedPiece) Place(12, 12, 1101);
        if (target == Target::FourPiece) Place<FourPiece>(12, 12, 1402);
        auto* piece = Place(4, 4, 1401);
        Drag({4, 4}, {{6, 6}, {12, 12}});
        // Grid and data are right as soon as the piece is let go. Its position on screen is
        // checked only after 40 frames, which give it time to glide home.
        ExpectOn(piece, 4, 4);
        EXPECT_NE(PieceAt(12, 12), piece);
        Frames(40);
        EXPECT_NEAR(piece->GetTransform().Position().x, Tile(4, 4)->Pos.x, 1e-4);
    }
}

TEST_F(DragDrop, DroppingOnASingleEqualPieceMovesAndPushesItAside) {
    auto* piece = Place(4, 4, 1401);
    auto* other = Place(12, 12, 1401);
    Drag({4, 4}, {{12, 12}});
    ExpectOn(piece, 12, 12);
    EXPECT_EQ(PieceAt(4, 4), nullptr);
    // Row and column are packed into one number, so (12, 12) reads as 1212 and a change in either
    // shows.
    ASSERT_NE(other->Row() * 100 + other->Col(), 1212);
    // Asking the piece for its own tile looks odd but checks the grid: that tile must point back
    // at it.
    ExpectOn(other, other->Row(), other->Col());
    EXPECT_LE(std::abs(other->Row() - 12) + std::abs(other->Col() - 12), 2) << "the nearest free tile";
    EXPECT_EQ(sounds.played.back(), Mossvale::SoundID::TileMove);
    // The flag is false while a merge runs, so true here means that none was started.
    EXPECT_TRUE(input->canTouchBox) << "no merge for a group of one";
}

TEST_F(DragDrop, BackToTheStartPutsThePieceBackSilently) {
    auto* piece = Place(4, 4, 1401);
    // Passing over (8, 8) must leave no trace there; only the tile of the release counts.
    Drag({4, 4}, {{8, 8}, {4, 4}});
    ExpectOn(piece, 4, 4);
    EXPECT_EQ(PieceAt(8, 8), nullptr);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(DragDrop, AFourTilePieceNeedsFourGoodTiles) {
    auto fourAt = [&](int r, int c) {
        auto* piece = Place<FourPiece>(r, c, 1402);
        // All four tiles point at the one piece, so each tile it covers leads back to it.
        for (auto* tile : board->GetFourTile(Tile(r, c), false)) tile->Box = piece;
        return piece;
    };
    auto* piece = fourAt(20, 10);
    board->GetFourTile(Tile(30, 10), false)[2]->TileType = 0;  // one tile of the place is water
    Drag({20, 10}, {{30, 10}});
    // One bad tile refuses the whole place, and all four old tiles must still hold the piece.
    for (auto* tile : board->GetFourTile(Tile(20, 10), false)) EXPECT_EQ(tile->Box, piece);
    EXPECT_EQ(piece->Row(), 20);

    auto* inTheWay = Place(41, 10, 1401);  // on the upper right tile of the place at (40, 10)
    ASSERT_EQ(board->GetFourTile(Tile(40, 10), false)[1], Tile(41, 10));
    Drag({20, 10}, {{40, 10}});
    EXPECT_EQ(piece->Row(), 40);
    for (auto* tile : board->GetFourTile(Tile(40, 10), false)) EXPECT_EQ(tile->Box, piece);
    // The old tiles must be emptied too, or they would still point at a piece that has left.
    for (auto* tile : board->GetFourTile(Tile(20, 10), false)) EXPECT_EQ(tile->Box, nullptr);
    EXPECT_NE(inTheWay->Row() * 100 + inTheWay->Col(), 4110);
    ExpectOn(inTheWay, inTheWay->Row(), inTheWay->Col());
}

// Stands in for a four-tile palace and notes the id of each building it is fed, in order, doing
// nothing else with it.
class FedPalace final : public Mossvale::BoxEntity {
public:
    bool IsFour() const override { return true; }
    void EatBuild(Mossvale::BoxEntity& building) override { eaten.push_back(building.BoxId()); }
    std::vector<int> eaten;
};

TEST_F(DragDrop, AFinishedBuildingDroppedOnItsBuiltPalaceIsEaten) {
    auto* palace = Place<FedPalace>(30, 10, 1701);
    palace->Data()->SetLeftCut(1);  // built
    for (auto* tile : board->GetFourTile(Tile(30, 10), false)) tile->Box = palace;
    Place(4, 4, 1305);
    Drag({4, 4}, {{30, 10}});
    EXPECT_EQ(palace->eaten, std::vector<int>{1305});

    palace->Data()->SetLeftCut(0);  // a grey palace eats nothing: the building comes back
    auto* other = Place(6, 6, 1305);
    Drag({6, 6}, {{30, 10}});
    // The one entry is from the first feeding; a second would mean that the grey palace ate as
    // well.
    EXPECT_EQ(palace->eaten.size(), 1u);
    ExpectOn(other, 6, 6);
}

TEST_F(DragDrop, SubscribersLongPressStartsAfterAThirdAndFiresAfterFourFifths) {
    // The subscription comes before Rebuild, so the board is built with it already in place.
    Subscribe();
    Rebuild();
    auto* piece = Place(4, 4, 1401);
    input->SetMoveBox(piece);
    // Frames last 1/60 s here. 15 of them stay below a third of a second, 21 pass it, and 51 make
    // 0.85 s, past four fifths.
    Frames(15);  // 0.25 s
    EXPECT_TRUE(piece->calls.empty());
    Frames(6);  // 0.35 s
    EXPECT_EQ(piece->calls, std::vector<std::string>{"start"});
    Frames(30);  // 0.85 s
    EXPECT_EQ(piece->calls, (std::vector<std::string>{"start", "fire"}));
    input->UpDoneBox(0.85f);
    EXPECT_EQ(piece->calls.size(), 2u) << "a fired press is not cancelled";

    auto* strayed = Place(8, 8, 1401);
    input->SetMoveBox(strayed);
    Frames(21);
    // Moving by 0.3 cancels the press even though the piece has not left its tile. The 40 frames
    // that follow bring the hold to about one second, and still nothing fires.
    input->SetCurTouchPos(Tile(8, 8)->Pos + Engine::Vec3{0.3f, 0, 0});  // still on its tile
    EXPECT_EQ(strayed->calls, (std::vector<std::string>{"start", "cancel"}));
    Frames(40);
    EXPECT_EQ(strayed->calls.size(), 2u);
}

TEST_F(DragDrop, OrdinaryPlayersHaveNoLongPress) {
    auto* piece = Place(4, 4, 1401);
    input->SetMoveBox(piece);
    // One second is past both long-press marks, so silence shows that the press was never begun.
    // It is also too long for a tap, so no click is expected.
    Frames(60);
    input->UpDoneBox(1);
    EXPECT_TRUE(piece->calls.empty());
    EXPECT_EQ(piece->clicks, 0);
}

TEST_F(DragDrop, NoPickUpWhileAMergeRuns) {
    auto* piece = Place(4, 4, 1401);
    // Set by hand to stand for a running merge. The pick-up is then ignored, so the move and the
    // release have no piece to act on, though 0.1 s would otherwise be a tap.
    input->canTouchBox = false;
    input->SetMoveBox(piece);
    input->SetCurTouchPos(Tile(8, 8)->Pos);
    input->UpDoneBox(0.1f);
    ExpectOn(piece, 4, 4);
    EXPECT_EQ(piece->clicks, 0);
}

}  // namespace
