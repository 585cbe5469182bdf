// The shipped game: a finger on a piece's picture touches that piece, also
// where the picture of a piece in front of or behind it is near: the pieces'
// touch outlines follow their pictures, drawn centred on their cells.
#include <string>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/pieces/BoxEntity.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "startup/ReturningPlayerFixture.h"

namespace {

constexpr int Gold = 22003;  // a tap pays 9 gold and takes the piece
constexpr int Tree = 24002;  // a tap shows its sell panel, for 10 gold
constexpr const char* SellPanel = "GameManagers/WCanvas/RemovePanel/SellObject";

class PieceOutlines : public ReturningPlayerFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BootReturning(20, 40)); }

    // A tile of the first area with empty tiles two rows below and above
    // it in its column, the camera over it; none without room.
    Mossvale::MapTile* Column() {
        auto* board = Mossvale::Mossvale::MapManager;
        auto free = [board](int r, int c) {
            if (!board->Contains(r, c)) return false;
            const Mossvale::MapTile* t = board->TileByRC(r, c);
            return t->TileType == 1 && t->IsEmpty();
        };
        for (int r = 2; r + 2 < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) {
                if (!free(r, c) || !free(r - 2, c) || !free(r + 2, c)) continue;
                Mossvale::MapTile* t = board->TileByRC(r, c);
                Mossvale::Mossvale::InputManager->SetCameraPos(t->Pos.x, t->Pos.y);
                return t;
            }
        }
        return nullptr;
    }
    void Put(int id, int r, int c) { Mossvale::Mossvale::MapManager->ShowBox(id, r, c, 0); }
    int BoxOn(int r, int c) {
        const Mossvale::MapTile* t = Mossvale::Mossvale::MapManager->TileByRC(r, c);
        return t->Box ? t->Box->BoxId() : 0;
    }
    // A tap `up` world units above the centre of (r, c).
    bool TapAbove(const Mossvale::MapTile& tile, float up) {
        return Script("tap world " + std::to_string(tile.Pos.x) + " " + std::to_string(tile.Pos.y + up) +
                      "\nwait 0.5");
    }
    bool SellPanelShown() { return Script("expect text GameManagers/WCanvas/RemovePanel/NumText == 10"); }
};

// Where on the gold's picture the finger lands: its cell's point, the middle
// of the coin pile (which stands on the lower half of the picture) and its top.
class TapOnGold : public PieceOutlines, public ::testing::WithParamInterface<float> {};

TEST_P(TapOnGold, PaysTheGoldAndNotTheTreeInFrontOrBehindIt) {
    Mossvale::MapTile* at = Column();
    ASSERT_NE(at, nullptr);
    const int r = at->Row, c = at->Col;
    Put(Gold, r, c);
    Put(Tree, r - 2, c);  // in front: lower on the screen, drawn over the gold
    Put(Tree, r + 2, c);  // behind
    ASSERT_TRUE(Script("wait 0.2"));
    ASSERT_EQ(BoxOn(r, c), Gold);

    ASSERT_TRUE(TapAbove(*at, GetParam()));

    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 49);
    EXPECT_EQ(BoxOn(r, c), 0);
    EXPECT_EQ(BoxOn(r - 2, c), Tree);
    EXPECT_EQ(BoxOn(r + 2, c), Tree);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TapOnGold, ::testing::Values(0.0f, -0.2f, 0.1f));

TEST_F(PieceOutlines, TheTopOfATallPictureTouchesItsPieceAndNotTheOneBehind) {
    Mossvale::MapTile* at = Column();
    ASSERT_NE(at, nullptr);
    const int r = at->Row, c = at->Col;
    Put(Tree, r, c);
    Put(Gold, r + 2, c);
    ASSERT_TRUE(Script("wait 0.2"));

    ASSERT_TRUE(TapAbove(*at, 0.65f));  // the tree's crown, just under the top of its picture

    EXPECT_TRUE(SellPanelShown());
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 40);
    EXPECT_EQ(BoxOn(r + 2, c), Gold);
    ASSERT_TRUE(Script(std::string("tap ui ") + SellPanel + "\nwait 0.5"));
    EXPECT_EQ(BoxOn(r, c), 0) << "the sell panel was the tree's";
}

TEST_F(PieceOutlines, AGoldPieceBehindAPalaceTakesTheTapOnItsPicture) {
    // A palace holds its cell and the three to its right; the gold stands
    // three rows behind it, over the palace's middle.
    auto* board = Mossvale::Mossvale::MapManager;
    Mossvale::MapTile* anchor = nullptr;
    int goldRow = 0, goldCol = 0;
    for (int r = 1; r + 3 < board->Rows() && !anchor; ++r) {
        for (int c = 0; c + 1 < board->Cols() && !anchor; ++c) {
            Mossvale::MapTile* t = board->TileByRC(r, c);
            const int behind = r % 2 == 1 ? c + 1 : c;  // the column half a tile to the right
            const Mossvale::MapTile* g = board->TileByRC(r + 3, behind);
            if (t->TileType != 1 || g->TileType != 1 || !g->IsEmpty() || !board->hasFourEmpty(t)) continue;
            anchor = t;
            goldRow = r + 3;
            goldCol = behind;
        }
    }
    ASSERT_NE(anchor, nullptr);
    Put(1701, anchor->Row, anchor->Col);
    Put(Gold, goldRow, goldCol);
    Mossvale::MapTile* gold = board->TileByRC(goldRow, goldCol);
    Mossvale::Mossvale::InputManager->SetCameraPos(gold->Pos.x, gold->Pos.y);
    ASSERT_TRUE(Script("wait 0.5"));
    ASSERT_EQ(BoxOn(anchor->Row, anchor->Col), 1701);

    ASSERT_TRUE(Script(TapTile(*gold) + "wait 0.5"));

    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 49);
    EXPECT_EQ(BoxOn(goldRow, goldCol), 0);
}

}  // namespace
