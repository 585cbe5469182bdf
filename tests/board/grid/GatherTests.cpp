/*
 * Checks how Gather draws pieces of one id towards a pressed piece. Each test places pieces on a
 * kit grid, calls Gather with the id and the pressed cell, and compares where the pieces stand
 * afterwards. Rows and columns change at once, while the drawn position glides there over the
 * following frames, so movement is checked separately by running the clock.
 */
#include <gtest/gtest.h>

#include "board/BoardTestKit.h"

namespace {

using BoardTest::GridKit;
using Mossvale::BoxEntity;
using Cell = std::pair<int, int>;

// Reads the piece's own idea of its place; the tile's Box pointer is checked separately, as a move
// has to update both.
Cell CellOf(const BoxEntity* piece) { return {piece->Row(), piece->Col()}; }

// The clock moves before the tick so that the tick sees the new time. At 0.05 s a frame, 12 frames
// are 0.6 s.
void RunFrames(GridKit& kit, int frames) {
    for (int i = 0; i < frames; ++i) {
        kit.time.Advance(0.05);
        kit.world.Tick();
    }
}

TEST(Gather, LikePiecesMoveIntoTheNearestEmptyTiles) {
    GridKit kit;
    kit.Place(10, 10, 1402);                // pressed
    // From the even row 10 the search meets (9,10), (11,10), (11,9) in that order. (9,10) is taken
    // by the 1401, so the two pieces get the other two; row 30 comes before row 40 in map order
    // and takes the first.
    auto* far = kit.Place(30, 20, 1402);
    auto* further = kit.Place(40, 5, 1402);
    kit.Place(9, 10, 1401);                  // another piece on the nearest tile
    auto* locked = kit.Place(50, 5, 1402, Mossvale::BoxType::Resource, -1);

    kit.grid.Gather(1402, 10, 10);

    // Taken in the map's (row-major) order into the empty tiles in search order.
    EXPECT_EQ(CellOf(far), (Cell{11, 10}));
    EXPECT_EQ(CellOf(further), (Cell{11, 9}));
    EXPECT_EQ(kit.Tile(11, 10)->Box, far);
    EXPECT_EQ(kit.Tile(11, 9)->Box, further);
    // The tiles left behind must be free again, or a later search would take them for occupied.
    EXPECT_EQ(kit.Tile(30, 20)->Box, nullptr);
    EXPECT_EQ(kit.Tile(40, 5)->Box, nullptr);
    EXPECT_EQ(CellOf(locked), (Cell{50, 5}));  // locked pieces stay

    EXPECT_TRUE(far->IsMoving());
    RunFrames(kit, 12);
    EXPECT_FALSE(far->IsMoving());
    const Engine::Vec3 arrived = far->GetTransform().Position();
    EXPECT_NEAR(arrived.x, kit.Tile(11, 10)->Pos.x, 1e-5);
    EXPECT_NEAR(arrived.y, kit.Tile(11, 10)->Pos.y, 1e-5);
}

TEST(Gather, PiecesAlreadyNearAreLeftWhereTheyStand) {
    // In the second case (9,10) is reached before the like piece on (9,9), so the piece moves
    // there although it was already adjacent. In the third the piece on (9,10) is kept, and the
    // far one gets the next tile, (11,10).
    struct Case {
        std::vector<Cell> likes;  // other like pieces
        std::vector<Cell> after;  // where they stand afterwards
        const char* what;
    } cases[] = {
        {{{9, 10}}, {{9, 10}}, "the only other like piece is the first neighbour: nothing to do"},
        {{{9, 9}}, {{9, 10}}, "an adjacent like piece moves when an empty tile comes earlier"},
        {{{9, 10}, {40, 5}}, {{9, 10}, {11, 10}}, "the one met stays, the far one comes"},
    };
    for (const auto& c : cases) {
        GridKit kit;
        kit.Place(10, 10, 1402);
        std::vector<BoxEntity*> pieces;
        for (auto [r, col] : c.likes) pieces.push_back(kit.Place(r, col, 1402));
        kit.grid.Gather(1402, 10, 10);
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(CellOf(pieces[i]), c.after[i]) << c.what;
    }
}

TEST(Gather, WithRoomForOneTheFirstPieceMetStaysAndTheOtherComes) {
    GridKit kit;
    // All water except four tiles, three of them holding pieces, so (9,10) is the only place to
    // go.
    kit.Paint(0);
    for (Cell cell : {Cell{10, 10}, Cell{9, 10}, Cell{30, 20}, Cell{40, 5}}) kit.grid.CreateTile(cell.first, cell.second, 1);
    kit.Place(10, 10, 1402);
    auto* near = kit.Place(30, 20, 1402);
    auto* far = kit.Place(40, 5, 1402);

    kit.grid.Gather(1402, 10, 10);  // one empty tile for two pieces

    EXPECT_EQ(CellOf(near), (Cell{30, 20}));  // met by the search: counts as near
    EXPECT_EQ(CellOf(far), (Cell{9, 10}));
    EXPECT_EQ(kit.Tile(9, 10)->Box, far);
    EXPECT_EQ(kit.Tile(40, 5)->Box, nullptr);
}

}  // namespace
