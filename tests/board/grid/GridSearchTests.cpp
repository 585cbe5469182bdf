/*
 * Checks the searches that spread outwards over the grid and the scans that run through it row by
 * row. The spreading searches put neighbours in a queue in a fixed order, so their results are
 * compared as exact lists and not as sets. They stamp visited tiles with a mark instead of
 * clearing them, which is why repeated searches on one grid are tested too. The remaining tests
 * cover 2 x 2 places and look-ups by id or type.
 */
#include <gtest/gtest.h>

#include "board/BoardTestKit.h"

namespace {

using BoardTest::Cells;
using BoardTest::GridKit;
using Mossvale::BoxType;
using Mossvale::MapTile;
using Cell = std::pair<int, int>;

// The column of a diagonal neighbour depends on the row. From an even row the right neighbours
// keep the column and the left ones have one less, so (10,10) has (9,10) and (9,9); from an odd
// row the right ones have one more and the left ones keep it, so (11,10) has (10,11) and (10,10).
TEST(GridSearch, EmptyTilesComeInTableOrderRingByRing) {
    struct Case {
        Cell start;
        std::vector<Cell> expected;
    } cases[] = {
        // Even row: lower right, upper right, upper left, lower left, then the
        // next ring through each of them in that order.
        {{10, 10},
         {{9, 10}, {11, 10}, {11, 9}, {9, 9}, {8, 11}, {10, 11}, {8, 10}, {12, 11}, {12, 10}, {12, 9}, {10, 9}, {8, 9}}},
        {{11, 10}, {{10, 11}, {12, 11}, {12, 10}, {10, 10}}},  // odd row
    };
    for (const auto& c : cases) {
        GridKit kit;
        // The start is occupied so that it stays out of the result; an empty start would be listed
        // first.
        kit.Place(c.start.first, c.start.second, 1401);
        std::vector<MapTile*> found;
        kit.grid.GetEmptyTile(kit.Tile(c.start.first, c.start.second), found, static_cast<int>(c.expected.size()));
        EXPECT_EQ(Cells(found), c.expected) << c.start.first << "," << c.start.second;
    }
}

TEST(GridSearch, EmptyStartComesFirstAndTheListIsAppendedTo) {
    GridKit kit;
    std::vector<MapTile*> found{kit.Tile(0, 0)};
    // The limit counts the tiles found by this call: the list already holds one and still gains
    // two.
    kit.grid.GetEmptyTile(kit.Tile(10, 10), found, 2);
    EXPECT_EQ(Cells(found), (std::vector<Cell>{{0, 0}, {10, 10}, {9, 10}}));
}

TEST(GridSearch, EmptyTilesAreFoundThroughWaterCloudsAndPieces) {
    GridKit kit;
    // Everything is water but the tiles created below, so reaching them proves that the search
    // walks across tiles it would not return.
    kit.Paint(0);
    kit.grid.CreateTile(10, 10, 1);
    kit.Place(10, 10, 1401);
    kit.grid.CreateTile(9, 10, 1);
    kit.Tile(9, 10)->isLock = true;
    kit.grid.CreateTile(20, 12, 3);
    kit.grid.CreateTile(14, 10, 2);
    kit.grid.CreateTile(40, 3, 5);

    std::vector<MapTile*> found;
    kit.grid.GetEmptyTile(kit.Tile(10, 10), found, 5);  // asks for more than there are
    EXPECT_EQ(Cells(found), (std::vector<Cell>{{14, 10}, {20, 12}, {40, 3}}));

    // GetClosedTile gives all the tiles asked for or none, whereas GetEmptyTile above kept the
    // three it found.
    EXPECT_TRUE(kit.grid.GetClosedTile({kit.grid.GetPos(10, 10)}, 4).empty());  // fewer than asked
    EXPECT_EQ(Cells(kit.grid.GetClosedTile({kit.grid.GetPos(10, 10)}, 2)), (std::vector<Cell>{{14, 10}, {20, 12}}));
    EXPECT_EQ(kit.grid.GetClosedTile(10, 10), kit.Tile(14, 10));
    EXPECT_EQ(kit.grid.GetClosedTile(Engine::Vec3{-30, 0, 0}), nullptr);
}

TEST(GridSearch, FullBoardHasNoClosedTile) {
    GridKit kit;
    // With water everywhere no tile is empty, so the search runs through the whole grid and has to
    // end with null instead of going on.
    kit.Paint(0);
    EXPECT_EQ(kit.grid.GetClosedTile(3, 3), nullptr);
    EXPECT_EQ(kit.grid.GetClosedTile(kit.grid.GetPos(3, 3)), nullptr);
}

TEST(GridSearch, EverySearchTakesAFreshMark) {
    GridKit kit;
    std::vector<MapTile*> found;
    kit.Place(10, 10, 1401);
    kit.grid.GetEmptyTile(kit.Tile(10, 10), found, 1);
    // A tile counts as visited when it carries the current search's mark. Since old marks stay,
    // each search needs a new number, or the tiles of the last one would be skipped.
    const int first = kit.Tile(10, 10)->QueueIndex;
    kit.grid.GetEmptyTile(kit.Tile(10, 10), found, 1);
    EXPECT_EQ(kit.Tile(10, 10)->QueueIndex, first + 1);  // the marks are never reset
    // The counter already stands at the mark for the next search: the two searches used first and
    // first + 1.
    EXPECT_EQ(kit.grid.QueueCount(), first + 2);
    EXPECT_EQ(Cells(found), (std::vector<Cell>{{9, 10}, {9, 10}}));  // the same tile, found again
}

TEST(GridSearch, SameGroupStartsWithTheStartTile) {
    GridKit kit;
    // A chain of 1402 pieces from (10,10): (9,10) is its lower-right neighbour,
    // (8,11) the lower right of that one; (11,10) is locked, (11,9) another id.
    kit.Place(9, 10, 1402);
    kit.Place(8, 11, 1402);
    kit.Place(9, 9, 1402);
    kit.Place(11, 10, 1402, BoxType::Resource, -1);
    kit.Place(11, 9, 1403);
    kit.Place(20, 20, 1402);  // not connected

    struct Case {
        int startId;  // 0: no piece on the start tile
        const char* what;
    } cases[] = {{1402, "a matching start"}, {1401, "a start holding another piece"}, {0, "an empty start"}};
    for (const auto& c : cases) {
        // The grid is shared by the three cases, so the start's piece is replaced or, for 0, taken
        // away explicitly.
        if (c.startId) kit.Place(10, 10, c.startId);
        else kit.Tile(10, 10)->SetBox(nullptr);
        std::vector<MapTile*> group{kit.Tile(0, 0)};  // cleared first
        kit.grid.GetSameTile(kit.Tile(10, 10), 1402, group);
        // The start is listed whatever stands on it; only the tiles reached from it must hold an
        // unlocked 1402. (8,11) comes last because it is reached through (9,10), after the start's
        // own neighbours.
        EXPECT_EQ(Cells(group), (std::vector<Cell>{{10, 10}, {9, 10}, {9, 9}, {8, 11}})) << c.what;
    }
}

TEST(GridSearch, FourTilePlaces) {
    GridKit kit;
    using Cells4 = std::vector<Cell>;
    // A place is the anchor, its upper right, its lower right and the tile to its right in the
    // same row. On the odd row 11 the two diagonal ones shift a column, giving (12,11) and
    // (10,11).
    EXPECT_EQ(Cells(kit.grid.GetFourTile(kit.Tile(10, 10), false)), (Cells4{{10, 10}, {11, 10}, {9, 10}, {10, 11}}));
    EXPECT_EQ(Cells(kit.grid.GetFourTile(kit.Tile(11, 10), false)), (Cells4{{11, 10}, {12, 11}, {10, 11}, {11, 11}}));
    // The lower right would be row -1 and the right one column 30, so two tiles remain.
    EXPECT_EQ(Cells(kit.grid.GetFourTile(kit.Tile(0, 29), true)), (Cells4{{0, 29}, {1, 29}}));  // grid edge

    kit.Tile(11, 10)->isLock = true;  // a cloud beside the place
    // The flag decides about clouded tiles: false leaves them out, true keeps them. hasFourEmpty
    // needs all four to be there and empty, so a cloud or the grid's edge is enough to refuse.
    EXPECT_EQ(Cells(kit.grid.GetFourTile(kit.Tile(10, 10), false)), (Cells4{{10, 10}, {9, 10}, {10, 11}}));
    EXPECT_EQ(kit.grid.GetFourTile(kit.Tile(10, 10), true).size(), 4u);
    EXPECT_FALSE(kit.grid.hasFourEmpty(kit.Tile(10, 10)));
    EXPECT_TRUE(kit.grid.hasFourEmpty(kit.Tile(20, 10)));
    EXPECT_FALSE(kit.grid.hasFourEmpty(kit.Tile(0, 29)));  // part of it lies off the grid
}

TEST(GridSearch, ClosedFourTileGivesUpAfterAThousandEntries) {
    struct Case {
        Cell open;  // anchor of the only free 2 x 2 place
        Cell from;
        bool found;
    } cases[] = {
        {{10, 10}, {10, 10}, true},  // the start itself
        {{12, 10}, {10, 10}, true},  // near
        {{68, 27}, {0, 0}, false},   // beyond the first thousand queue entries
        {{68, 27}, {66, 27}, true},  // the same place, searched from nearby
    };
    for (const auto& c : cases) {
        GridKit kit;
        // Everything is clouded and one place is then opened again. The true is needed there,
        // because the four tiles are still clouded when they are asked for.
        for (int r = 0; r < 71; ++r)
            for (int col = 0; col < 30; ++col) kit.Tile(r, col)->isLock = true;
        for (auto* t : kit.grid.GetFourTile(kit.Tile(c.open.first, c.open.second), true)) t->isLock = false;
        // The limit counts queue entries, not distance, so the place at (68,27) is missed from
        // (0,0) but found from (66,27).
        auto* anchor = kit.grid.GetClosedFourTile(kit.grid.GetPos(c.from.first, c.from.second));
        if (c.found) {
            ASSERT_NE(anchor, nullptr);
            EXPECT_EQ(std::make_pair(anchor->Row, anchor->Col), c.open);
        } else {
            EXPECT_EQ(anchor, nullptr);
        }
    }
    GridKit kit;
    // A start point off the grid picks no tile, so the answer is null even though the whole board
    // is free.
    EXPECT_EQ(kit.grid.GetClosedFourTile({-40, 0, 0}), nullptr);
}

TEST(GridSearch, ScansTakeTheFirstTileInRowMajorOrder) {
    GridKit kit;
    kit.Place(3, 5, 1401, BoxType::Resource, -1);  // locked: skipped
    kit.Place(4, 2, 1401);
    kit.Place(4, 9, 1401);
    kit.Place(6, 0, 22003, BoxType::Money);
    kit.Place(2, 1, 1204, BoxType::Plant, -2, 3);  // a clouded harvesting plant
    kit.Place(1, 1, 1204, BoxType::Plant, 0, 0);   // withered: no harvests left
    kit.Place(5, 5, 1203, BoxType::Plant, 0, 3);

    // The locked 1401 on (3,5) comes first in row order but is passed over, and of the two in row
    // 4 the lower column wins.
    EXPECT_EQ(kit.grid.GetMapTile(1401), kit.Tile(4, 2));
    EXPECT_EQ(kit.grid.GetMapTile(0), nullptr);
    EXPECT_EQ(kit.grid.GetMapTile(BoxType::Resource), kit.Tile(4, 2));
    EXPECT_EQ(kit.grid.GetMapTile(BoxType::Key), nullptr);
    EXPECT_EQ(kit.grid.GetGoldTile(), kit.Tile(6, 0));
    // (1,1) comes earlier but has no harvests left, and (5,5) would do but comes later.
    EXPECT_EQ(kit.grid.GetFoodPlant(), kit.Tile(2, 1));  // locked plants are not skipped

    auto dict = kit.grid.GetMapTileDict(1401);
    ASSERT_EQ(dict.size(), 2u);
    // The keys are tile indexes, 4 * 1000 + 2 and 4 * 1000 + 9, so walking the map follows
    // row-major order, the order in which Gather takes pieces. The locked 1401 is left out, hence
    // two entries.
    EXPECT_EQ(dict.begin()->first, 4002);
    EXPECT_EQ(std::next(dict.begin())->first, 4009);
    EXPECT_TRUE(kit.grid.GetMapTileDict(-1).empty());
}

}  // namespace
