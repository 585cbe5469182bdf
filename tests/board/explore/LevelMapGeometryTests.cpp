// Where the explore map's cells stand and which cell a world point falls on.
#include <gtest/gtest.h>

#include "ExploreKit.h"
#include "board/grid/TileDiamond.h"

namespace {

using namespace ExploreTest;
using Mossvale::LevelMap;
using Mossvale::LevelTile;

// Seven rows of nine columns, all open ground of one area.
class LevelMapGeometryTest : public ::testing::Test {
protected:
    LevelMapGeometryTest() {
        std::map<std::pair<int, int>, std::pair<int, std::vector<int>>> cells;
        for (int r = 0; r < 7; ++r) {
            for (int c = r % 2; c < 9; c += 2) cells[{r, c}] = {1, {}};
        }
        asset = DrawnMap(7, 9, 1, {0, 0}, {0, 0}, cells);
        slot.record = NewRecord(1);
        map = std::make_unique<LevelMap>(asset, slot.record, Level(1), Tables().Links(), slot);
    }
    Mossvale::ExploreInfo asset;
    RecordingSlot slot;
    std::unique_ptr<LevelMap> map;
};

TEST_F(LevelMapGeometryTest, CellsStandOnTheGridAroundTheMapCentre) {
    EXPECT_EQ(asset.Levels.size(), 32u);
    EXPECT_EQ(Mossvale::ExploreInfo::CellCount(7, 9), 32);
    const struct {
        int row, col;
        float x, y, z;
    } cases[] = {{0, 0, 96.2f, 98.35f, -10.0f}, {3, 5, 100.95f, 100.0f, -9.7f}, {6, 8, 103.8f, 101.65f, -9.4f}};
    for (const auto& c : cases) {
        const LevelTile* tile = map->GetTile(c.row, c.col);
        ASSERT_TRUE(tile) << c.row << "," << c.col;
        EXPECT_NEAR(tile->Pos.x, c.x, 1e-4);
        EXPECT_NEAR(tile->Pos.y, c.y, 1e-4);
        EXPECT_NEAR(tile->Pos.z, c.z, 1e-4);
    }
    EXPECT_EQ(map->GetTile(3, 4), nullptr);  // row + column odd: no cell
    EXPECT_EQ(map->GetTile(-1, 1), nullptr);
    EXPECT_EQ(map->GetTile(7, 1), nullptr);
}

TEST_F(LevelMapGeometryTest, EveryPointOfACellsDiamondFindsThatCell) {
    // The centre and points near the four corners, the top row's and the right column's outer ones included.
    const Engine::Vec2 offsets[] = {{0, 0}, {0.9f, 0}, {-0.9f, 0}, {0, 0.5f}, {0, -0.5f}};
    for (LevelTile& tile : map->Tiles()) {
        for (const auto& d : offsets) {
            EXPECT_EQ(map->GetTile(Engine::Vec2{tile.Pos.x + d.x, tile.Pos.y + d.y}), &tile)
                << tile.ToString() << " + (" << d.x << ", " << d.y << ")";
        }
    }
}

TEST_F(LevelMapGeometryTest, ThePointInsideTestIsStrict) {
    // Offsets whose weighted sum is exactly half width times half height, in float as in double.
    EXPECT_EQ(0.475f * 0.55f + 0.275f * 0.95f, LevelMap::halfWH);
    EXPECT_FALSE(Mossvale::TileDiamond::Inside(0.475f, 0.275f));  // on the edge: the lower-row neighbour's
    EXPECT_FALSE(Mossvale::TileDiamond::Inside(-0.475f, -0.275f));
    EXPECT_TRUE(Mossvale::TileDiamond::Inside(0.47f, 0.275f));
    EXPECT_TRUE(Mossvale::TileDiamond::Inside(0, 0));
}

TEST_F(LevelMapGeometryTest, PointsBesideASharedEdgeFallOnTheirSide) {
    // The lower-left edge of each upper cell, met from both sides.
    const std::pair<int, int> upper[] = {{1, 1}, {2, 2}, {3, 5}, {6, 8}, {4, 4}};
    for (auto [row, col] : upper) {
        const LevelTile* a = map->GetTile(row, col);
        const LevelTile* b = map->GetTile(row - 1, col - 1);
        ASSERT_TRUE(a && b);
        const float x = a->Pos.x - 0.475f, y = a->Pos.y - 0.275f;
        EXPECT_EQ(map->GetTile(Engine::Vec2{x + 0.01f, y + 0.01f}), a) << row << "," << col;
        EXPECT_EQ(map->GetTile(Engine::Vec2{x - 0.01f, y - 0.01f}), b) << row << "," << col;
    }
}

TEST_F(LevelMapGeometryTest, PointsOffTheGridFindNoCell) {
    const LevelTile* corner = map->GetTile(0, 0);
    const LevelTile* far = map->GetTile(6, 8);
    const Engine::Vec2 outside[] = {{corner->Pos.x - 1.5f, corner->Pos.y},
                                    {corner->Pos.x, corner->Pos.y - 1.0f},
                                    {far->Pos.x + 1.5f, far->Pos.y},
                                    {far->Pos.x, far->Pos.y + 1.2f},
                                    {corner->Pos.x - 0.5f, corner->Pos.y - 0.4f}};
    for (const auto& p : outside) EXPECT_EQ(map->GetTile(p), nullptr) << p.x << "," << p.y;
}

}  // namespace
