/*
 * Runs the board on the data files in the source tree instead of the small fixture data. SetUp
 * swaps the table, layout and outlines before a test calls Build. The tests then check the
 * layout's size and load every layout piece onto a fully open island, where a refused piece would
 * show up as a smaller count or a log line.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/core/Files.h"
#include "tov/data/DataTableFile.h"

namespace {

using BoardTest::BoardFixture;
using BoardTest::LogCapture;

// Starting from the source directory known at compile time makes the path independent of where the
// tests are run.
std::filesystem::path Shipped(const std::string& path) {
    return std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain" / path;
}

class ShippedIslandTest : public BoardFixture {
protected:
    void SetUp() override {
        // The base comes first, so the fixture's small data is in place before it is replaced and
        // cannot overwrite the shipped data.
        BoardFixture::SetUp();
        auto text = Engine::Files::ReadAll(Shipped("DataTables/Box.txt"));
        ASSERT_TRUE(text);
        table.RemoveAllDataRows();
        ASSERT_EQ(TovFramework::DataTableFile::Read(table, "Box", *text, false), std::nullopt);
        auto shippedLayout = Mossvale::LevelInfo::Load(Shipped("Level/Tile.asset.json"));
        auto shippedOutlines = Mossvale::BoxColliderInfo::Load(Shipped("Level/BoxCollider.asset.json"));
        ASSERT_TRUE(shippedLayout && shippedOutlines);
        layout = *shippedLayout;
        outlines = *shippedOutlines;
    }
};

TEST_F(ShippedIslandTest, LayoutHoldsEveryCellAndAWitchPointPerStage) {
    EXPECT_EQ(layout.Levels.size(), 71u * 30u);
    EXPECT_EQ(layout.Witchs.size(), 36u);
}

TEST_F(ShippedIslandTest, EveryLayoutPieceLoadsOnAFullyOpenIsland) {
    guide.step = 0;
    Build();
    std::vector<Mossvale::BoxAttr> everything;
    // The pieces are copied out because the second Build below makes a new board.
    for (const auto& [area, pieces] : board->MapLevels()) everything.insert(everything.end(), pieces.begin(), pieces.end());
    ASSERT_GT(everything.size(), 100u);

    // The tutorial has to be over for the second build, since saved pieces are ignored while it
    // runs.
    guide.step = BoardTest::TestGuide::DoneStep;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = Mossvale::MapManager::MaxTileNum;
    Mossvale::UserInfo::CurMapInfo().UnlockLand = 6;
    Mossvale::UserInfo::CurBoxInfo().Boxs = everything;
    LogCapture log;
    auto& board = Build();
    EXPECT_EQ(board.BoxDatas().size(), everything.size());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    for (const auto& [area, clouds] : board.Clouds()) EXPECT_TRUE(clouds.empty()) << area;
}

}  // namespace
