// Loading a board whose save is not what the board can take as it is: two
// pieces saved on one place are parted, and a board record lost from both
// settings files is rebuilt from the layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardFixture.h"
#include "frame/player/SaveKeys.h"

namespace {

using BoardTest::BoardFixture;
using BoardTest::LogCapture;
using Mossvale::BoxAttr;
using Mossvale::BoxType;
using Mossvale::UserInfo;

struct Row {
    int id;
    BoxType type;
    bool canMove;
};

class BoardLoadTest : public BoardFixture {
protected:
    // Resources, animals and palaces stay where they are; the rest moves.
    void SetUp() override {
        BoardFixture::SetUp();
        std::vector<std::unique_ptr<TovFramework::DataRowBase>> rows;
        for (const Row& r : {Row{1101, BoxType::Animal, false}, Row{1201, BoxType::Plant, true},
                             Row{1202, BoxType::Plant, true}, Row{1401, BoxType::Resource, false},
                             Row{1402, BoxType::Resource, false}, Row{1403, BoxType::Resource, false},
                             Row{1701, BoxType::Palace, false}, Row{2701, BoxType::Palace, false}}) {
            rows.push_back(BoardTest::MakeRow(r.id, r.type, r.canMove));
            outlines.BoxColliders.push_back({r.id, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
        }
        std::int32_t duplicate = 0;
        ASSERT_TRUE(table.SetRows(std::move(rows), duplicate));
    }
    std::vector<BoxAttr> Records() const {
        std::vector<BoxAttr> out;
        for (const auto& data : board->BoxDatas()) out.push_back(data->BoxAttrInfo());
        return out;
    }
};

struct OverlapCase {
    const char* name;
    std::vector<BoxAttr> saved;
    std::vector<BoxAttr> shown;  // in the board's order
    std::vector<BoxAttr> kept;
};

// Of two pieces on one place the one that can move (of two that can, the
// later) goes to the nearest empty tile of open land, counters and all; one
// that cannot move keeps its tile; when neither can, the later stays in the
// save unshown.
TEST_F(BoardLoadTest, TwoPiecesOnOnePlaceArePartedWithoutAGhost) {
    const OverlapCase cases[] = {
        {"BothMove", {{5, 5, 1201, 0, 2, 0}, {5, 5, 1202, 3, 1, 0}}, {{5, 5, 1201, 0, 2, 0}, {4, 6, 1202, 3, 1, 0}}, {}},
        {"TheLaterMoves", {{5, 5, 1401, 4, 4, 0}, {5, 5, 1201, 0, 0, 0}}, {{5, 5, 1401, 4, 4, 0}, {4, 6, 1201, 0, 0, 0}}, {}},
        {"TheEarlierMoves", {{5, 5, 1201, 0, 0, 0}, {5, 5, 1401, 4, 4, 0}}, {{5, 5, 1401, 4, 4, 0}, {4, 6, 1201, 0, 0, 0}}, {}},
        {"NeitherMoves", {{5, 5, 1401, 4, 4, 0}, {5, 5, 1101, 1, 1, 0}}, {{5, 5, 1401, 4, 4, 0}}, {{5, 5, 1101, 1, 1, 0}}},
        // The palace at (6, 6) stands on (6, 6), (7, 6), (5, 6) and (6, 7).
        {"APalaceKeepsItsPlace", {{7, 6, 1201, 0, 0, 0}, {6, 6, 1701, 0, 0, 0}}, {{6, 6, 1701, 0, 0, 0}, {8, 7, 1201, 0, 0, 0}}, {}},
        {"AGreyPieceMovedOntoOpenLandIsFree", {{5, 5, 1401, 0, 0, 0}, {5, 5, 1201, 0, 0, -1}}, {{5, 5, 1401, 0, 0, 0}, {4, 6, 1201, 0, 0, 0}}, {}},
    };
    UserInfo::CurMapInfo().UnlockTile = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::CurBoxInfo().Boxs = c.saved;
        LogCapture log;
        Build();
        EXPECT_EQ(Records(), c.shown);
        EXPECT_EQ(board->KeptBoxs(), c.kept);
        EXPECT_EQ(log.Lines().size(), 1u);
        for (const BoxAttr& b : c.shown) {
            const auto* reserved = board->TileByRC(b.Row, b.Col)->TempBoxData;
            ASSERT_NE(reserved, nullptr) << b.Row << "," << b.Col;
            EXPECT_EQ(reserved->BoxId(), b.BoxId);
        }
        board->SaveBoxInfo();
        std::vector<BoxAttr> saved = c.shown;
        saved.insert(saved.end(), c.kept.begin(), c.kept.end());
        EXPECT_EQ(UserInfo::CurBoxInfo().Boxs, saved);
    }
}

// The board record is damaged in both files: the board comes back from the
// layout as the map record describes it, once, and is written at once.
TEST_F(BoardLoadTest, ABoardLostFromBothFilesIsRebuiltFromTheLayout) {
    auto cell = [this](int row, int col, int area, int id, int cut = 0) {
        layout.Levels[col + row * 30] = {area, id, cut};
    };
    cell(14, 4, 2, 1701);  // area 2: palace, built
    cell(18, 4, 2, 2701);  // area 2: another island's palace, not built
    cell(22, 8, 3, 1403);  // area 3: shut in by resources, so grey
    for (auto [r, c] : {std::pair{21, 8}, {23, 8}, {23, 7}, {21, 7}}) cell(r, c, 3, 1401, 2);
    for (int r = 30; r < 32; ++r) {
        for (int c = 0; c < 30; ++c) layout.Levels[c + r * 30].TileType = 91;
    }
    cell(30, 2, 91, 1202);  // the second special land, not bought

    UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    UserInfo::SaveUser();
    auto& map = UserInfo::CurMapInfo();
    map.UnlockTile = 8;
    map.UnlockAnim = 1;
    map.UnlockBuild = {1};
    UserInfo::SaveMap(true);
    store->SetString(Mossvale::SaveKeys::BoxInfo, "{\"Boxs\":[{\"Row\":");
    ASSERT_TRUE(store->Save());
    std::filesystem::copy_file(folder / "TovFrameworkSetting.dat", folder / "TovFrameworkSettingBack.dat");
    store = Reopen();
    UserInfo::Init(*store);
    ASSERT_TRUE(UserInfo::Lost(Mossvale::SaveKeys::BoxInfo));

    LogCapture log;
    Build();
    const std::vector<BoxAttr> rebuilt{
        {2, 3, 1401, 4, 4, 0},  {4, 5, 1101, 1, 0, 0},  // area 1 free, the first animal freed
        {12, 3, 1402, 0, 0, 0}, {14, 4, 1701, 0, 1, 0}, {18, 4, 2701, 0, 0, 0},
        {21, 7, 1401, 2, 2, 0}, {21, 8, 1401, 2, 2, 0}, {22, 8, 1403, 0, 0, -1},
        {23, 7, 1401, 2, 2, 0}, {23, 8, 1401, 2, 2, 0},
        {30, 2, 1202, 0, 0, -2},  // its land is for sale: under its cloud
    };
    EXPECT_EQ(Records(), rebuilt);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("rebuilt from the layout"), std::string::npos) << lines[0];
    auto written = Reopen()->GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Boxs, rebuilt);
    EXPECT_TRUE(std::filesystem::exists(folder / "TovFrameworkSetting.dat.bad"));
    EXPECT_TRUE(std::filesystem::exists(folder / "TovFrameworkSettingBack.dat.bad"));
}

}  // namespace
