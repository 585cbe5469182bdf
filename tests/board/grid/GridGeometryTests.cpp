/*
 * Checks how grid cells map to points in the world and back, and what makes a tile free. Tiles are
 * diamonds 1.9 wide and 1.1 high, with each odd row shifted half a tile, so a point can fall near
 * several of them and the picking has to choose. The later tests set one tile's type, cloud and
 * piece and compare its emptiness, drop and clear answers.
 */
#include <gtest/gtest.h>

#include "board/BoardTestKit.h"
#include "frame/player/UserInfo.h"

namespace {

using BoardTest::GridKit;
using Mossvale::MapGrid;

TEST(GridGeometry, TileCentresFollowTheStaggeredLayout) {
    GridKit kit;
    struct Case {
        int row, col;
        float x, y, z;
    } cases[] = {
        {0, 0, -18.05f, -18.7f, -1.0f},   // the lowest, leftmost tile
        {1, 0, -17.1f, -18.15f, -0.99f},  // odd rows are shifted half a tile right
        {2, 3, -12.35f, -17.6f, -0.98f},
        {70, 29, 37.05f, 19.8f, -0.3f},   // the highest, rightmost tile
    };
    for (const auto& c : cases) {
        auto pos = kit.grid.GetPos(c.row, c.col);
        EXPECT_NEAR(pos.x, c.x, 1e-4) << c.row << "," << c.col;
        EXPECT_NEAR(pos.y, c.y, 1e-4) << c.row << "," << c.col;
        EXPECT_NEAR(pos.z, c.z, 1e-4) << c.row << "," << c.col;
        // Exact, unlike the checks above: both ways of asking must give the same floats.
        EXPECT_EQ(kit.grid.TilePos(c.row, c.col), pos);
    }
}

// A round trip over all 2130 cells: cell to centre to tile must return the same cell, on odd and
// even rows alike.
TEST(GridGeometry, EveryTileCentrePicksItsOwnTile) {
    GridKit kit;
    for (int r = 0; r < 71; ++r) {
        for (int c = 0; c < 30; ++c) {
            auto* tile = kit.grid.GetTile(kit.grid.GetPos(r, c));
            ASSERT_NE(tile, nullptr) << r << "," << c;
            EXPECT_EQ(tile->Row, r);
            EXPECT_EQ(tile->Col, c);
        }
    }
}

TEST(GridGeometry, PointsOnBordersAndOffTheGrid) {
    GridKit kit;
    struct Case {
        float x, y;
        int row, col;  // -1: no tile
        const char* what;
    } cases[] = {
        {0.0f, 0.0f, 35, 9, "a corner exactly on the border takes the second candidate"},
        {0.01f, 0.0f, 34, 10, "just inside the first candidate's diamond"},
        {-18.99f, -18.7f, 0, 0, "just inside the left corner of column 0"},
        {-19.01f, -18.7f, -1, -1, "just left of column 0 of an even row"},
        {-19.5f, -18.7f, -1, -1, "further left: truncation toward zero still gives no tile"},
        {-20.4f, -18.7f, -1, -1, "two half-widths left: a negative odd ix is not read as odd"},
        {-22.0f, -17.0f, -1, -1, "far left"},
        {-18.05f, -19.24f, 0, 0, "just above the bottom corner of row 0"},
        {-18.05f, -19.26f, -1, -1, "just below row 0"},
        {-17.1f, -18.15f, 1, 0, "centre of an odd row's first tile"},
        {39.5f, 0.0f, -1, -1, "right of the last column"},
        {0.0f, 20.5f, -1, -1, "above the last row"},
    };
    for (const auto& c : cases) {
        auto* tile = kit.grid.GetTile({c.x, c.y, 0});
        // The row alone marks "no tile" in the table; the column is then not looked at.
        if (c.row < 0) {
            EXPECT_EQ(tile, nullptr) << c.what;
        } else {
            ASSERT_NE(tile, nullptr) << c.what;
            EXPECT_EQ(std::make_pair(tile->Row, tile->Col), std::make_pair(c.row, c.col)) << c.what;
        }
    }
}

TEST(GridGeometry, TileIndexAndEmptiness) {
    GridKit kit;
    kit.grid.CreateTile(5, 6, 0);
    kit.Tile(5, 7)->isLock = true;
    kit.Place(5, 8, 1401);
    // Row * 1000 + column. With 30 columns the index is unique and sorts in row-major order.
    EXPECT_EQ(kit.Tile(12, 7)->Index(), 12007);
    EXPECT_FALSE(kit.Tile(5, 6)->IsEmpty());  // water
    EXPECT_FALSE(kit.Tile(5, 7)->IsEmpty());  // under a cloud
    EXPECT_FALSE(kit.Tile(5, 8)->IsEmpty());  // a piece stands there
    // Borrows the data of the piece on (5,8), which the kit keeps; that the pointer is not null is
    // what matters here.
    kit.Tile(5, 9)->TempBoxData = kit.datas.back().get();
    EXPECT_FALSE(kit.Tile(5, 9)->IsEmpty());  // reserved for a piece on its way
    EXPECT_TRUE(kit.Tile(5, 10)->IsEmpty());
}

TEST(GridGeometry, DropAndClearTestsOfATile) {
    GridKit kit;
    const Mossvale::MapInfo saved = Mossvale::UserInfo::CurMapInfo();
    // All areas open, so the type 35 tiles in the table count as open as well. The user data is
    // shared between tests and is put back at the end.
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 35;
    struct Case {
        int tileType;
        bool cloud;
        int piece;  // 0 none, 1 movable, 2 fixed, 3 locked
        bool canFill, tempClear;
    } cases[] = {
        {0, false, 0, false, false},   // water
        {3, false, 0, true, true},
        {3, true, 0, false, true},     // the clear test ignores the cloud flag
        {35, false, 1, true, true},
        {35, false, 2, false, false},
        {35, false, 3, false, false},
        {90, false, 0, true, false},   // a special land is never clear
    };
    for (const auto& c : cases) {
        kit.grid.CreateTile(4, 4, c.tileType);
        // Fetched after CreateTile, which sets the cell up anew, so a case starts without the
        // piece of the one before.
        auto* tile = kit.Tile(4, 4);
        tile->isLock = c.cloud;
        if (c.piece == 1) kit.Place(4, 4, 1401);
        if (c.piece == 2) {
            // The table row that makes 20401 immovable must exist before the piece is placed.
            kit.Row(20401, Mossvale::BoxType::Resource, false);
            kit.Place(4, 4, 20401);
        }
        if (c.piece == 3) kit.Place(4, 4, 1402, Mossvale::BoxType::Resource, -1);
        EXPECT_EQ(tile->CanFill(), c.canFill) << c.tileType << "/" << c.piece;
        EXPECT_EQ(tile->TempClear(), c.tempClear) << c.tileType << "/" << c.piece;
    }
    // The same tile type that was clear with 35 open areas is not clear with two: area 3 is still
    // closed.
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 2;
    kit.grid.CreateTile(10, 10, 3);
    EXPECT_FALSE(kit.Tile(10, 10)->TempClear());  // an area not yet open
    Mossvale::UserInfo::CurMapInfo() = saved;
}

}  // namespace
