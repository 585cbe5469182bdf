/*
 * Builds boards from a layout, outlines, a piece table and the player's saved state, then checks
 * what the board holds, refuses and writes back. The tests set UserInfo, guide and the other
 * inputs before calling Build, and build again when those inputs change. A loaded piece first
 * exists as data in BoxDatas and reserves its tile through TempBoxData; showing its entity then
 * moves the claim to the tile's Box. SaveBoxInfo turns the list back into records, and Reopen
 * gives a second store that shows what was really written.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/pieces/BoxDataKinds.h"
#include "frame/player/SaveKeys.h"

namespace {

using BoardTest::BoardFixture;
using BoardTest::LogCapture;
using Mossvale::BoxAttr;
using Mossvale::BoxType;
using Mossvale::MapManager;
using Mossvale::UserInfo;

// Copies the records out in board order, so comparing the result with a list also checks the order
// of the pieces.
std::vector<BoxAttr> Records(const MapManager& board) {
    std::vector<BoxAttr> out;
    for (const auto& data : board.BoxDatas()) out.push_back(data->BoxAttrInfo());
    return out;
}

using MapManagerTest = BoardFixture;

TEST_F(MapManagerTest, NewPlayerStartsFromTheLayoutsFirstArea) {
    guide.step = 0;  // the tutorial runs
    // Neither saved value counts while the tutorial runs: UnlockTile 5 would open areas 2 and 3,
    // yet both keep their clouds below, and the saved piece does not show up.
    UserInfo::CurMapInfo().UnlockTile = 5;
    UserInfo::CurBoxInfo().Boxs = {BoxAttr{15, 4, 1403, 0, 0, 0}};  // ignored inside the tutorial
    auto& board = Build();

    EXPECT_EQ(Records(board), (std::vector<BoxAttr>{{2, 3, 1401, 4, 4, 0}, {4, 5, 1101, 1, 1, 0}}));
    // Building also replaces the saved records with the first area's pieces, so the ignored record
    // for 1403 is gone from the player's data.
    EXPECT_EQ(UserInfo::CurBoxInfo().Boxs, board.MapLevels().at(1));
    EXPECT_EQ(board.MapLevels().at(2), (std::vector<BoxAttr>{{12, 3, 1402, 0, 0, 0}}));
    EXPECT_EQ(board.WitchStage(), 0);
    EXPECT_EQ(board.WitchPos(board.WitchStage()), (Engine::Vec3{0, 0, -1.1f}));

    // The grid is 30 columns wide, so 300 clouds cover ten rows and 60 cover two. State 1 marks
    // the next area to open, here area 2 because area 1 is clear; area 3 behind it and land 90
    // stay at 0.
    struct { int area; size_t clouds; int state; } expected[] = {{1, 0, 0}, {2, 300, 1}, {3, 300, 0}, {90, 60, 0}};
    for (auto e : expected) {
        const auto& clouds = board.Clouds().at(e.area);
        ASSERT_EQ(clouds.size(), e.clouds) << e.area;
        for (const auto& cloud : clouds) EXPECT_EQ(cloud.State, e.state) << e.area;
    }
    EXPECT_FALSE(board.TileByRC(9, 0)->isLock);
    EXPECT_TRUE(board.TileByRC(10, 0)->isLock);
    EXPECT_FALSE(board.TileByRC(40, 0)->isLock);  // water is never locked
    EXPECT_EQ(board.TileByRC(2, 3)->TempBoxData, board.BoxDatas()[0].get());  // reserved until its entity shows
}

TEST_F(MapManagerTest, ReturningPlayerGetsTheSavedBoard) {
    UserInfo::CurMapInfo().UnlockTile = 2;
    // The last number is the time word: 0 is free, -2 is under a cloud, and a large value such as
    // 1700000000000 is a time that must come through the load unchanged.
    const std::vector<BoxAttr> saved{{3, 3, 1401, 9, 7, 0}, {12, 3, 1402, 0, 0, 1700000000000}, {22, 8, 1403, 0, 0, -2}};
    UserInfo::CurBoxInfo().Boxs = saved;
    auto& board = Build();

    EXPECT_EQ(Records(board), saved);  // no layout pieces
    EXPECT_TRUE(board.BoxDatas()[2]->Cloud());
    // Outside the tutorial the witch stage follows UnlockTile. Area 2 is therefore clear, and area
    // 3 becomes the next one to open, with state 1.
    EXPECT_EQ(board.WitchStage(), 2);
    EXPECT_TRUE(board.Clouds().at(2).empty());
    EXPECT_EQ(board.Clouds().at(3).front().State, 1);
    // The third piece, 1403, is still under its cloud, so no "Res 1 3" is reported. The piece with
    // a running time counts as free.
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"Res 1 1", "Res 1 2"}));  // free resources report again on load
}

TEST_F(MapManagerTest, SpecialLandCloudsFollowTheOpenAreasAndPurchases) {
    // With four open areas land 90 is covered with state 0, and with five it changes to state 2.
    // UnlockLand is not a simple threshold: 2 clears this land while the larger 4 leaves it
    // covered.
    struct Case {
        int unlockTile, unlockLand;
        size_t clouds;
        int state;
    } cases[] = {{4, 0, 60, 0}, {5, 0, 60, 2}, {5, 2, 0, 0}, {5, 4, 60, 2}};
    for (auto c : cases) {
        UserInfo::CurMapInfo().UnlockTile = c.unlockTile;
        UserInfo::CurMapInfo().UnlockLand = c.unlockLand;
        // The clouds are laid out during Build, so each pair of values needs a board of its own.
        auto& board = Build();
        const auto& clouds = board.Clouds().at(90);
        ASSERT_EQ(clouds.size(), c.clouds) << c.unlockTile << "/" << c.unlockLand;
        if (!clouds.empty()) {
            EXPECT_EQ(clouds.front().State, c.state);
        }
        // Lock and cloud go together: the tile in row 30 is locked exactly when the land still has
        // clouds.
        EXPECT_EQ(board.TileByRC(30, 0)->isLock, c.clouds > 0);
    }
}

// Pieces the board cannot show take no tile and are logged once, but stay
// in the save exactly as they were.
TEST_F(MapManagerTest, SavedPiecesThatCannotStandAreKeptInTheSaveWithOneLineEach) {
    UserInfo::CurMapInfo().UnlockTile = 3;
    // One record for each reason to refuse a piece. The list order matters, because the log lines
    // are matched to it by index further down.
    const std::vector<BoxAttr> unshown{
        {71, 3, 1401, 0, 0, 0},   // row past the grid
        {5, -1, 1401, 0, 0, 0},   // column before it
        {5, 30, 1401, 0, 0, 0},   // column past it
        {5, 5, 0, 0, 0, 0},       // no piece id
        {5, 6, 99999, 2, 1, 5},   // no Box row
        {5, 7, 77777, 0, 0, 0},   // no outline
    };
    UserInfo::CurBoxInfo().Boxs = unshown;
    // Placed after the refused pieces to show that they do not end the load.
    UserInfo::CurBoxInfo().Boxs.push_back({5, 8, 1402, 0, 3, 0});  // fine
    // The capture has to exist before Build, since the refusals are logged while the board loads.
    LogCapture log;
    auto& board = Build();
    EXPECT_EQ(Records(board), (std::vector<BoxAttr>{{5, 8, 1402, 0, 3, 0}}));
    EXPECT_EQ(board.KeptBoxs(), unshown);
    // The position 5,6 is inside the grid, so this shows that a piece refused for its missing row
    // leaves no reservation behind.
    EXPECT_EQ(board.TileByRC(5, 6)->TempBoxData, nullptr);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find("1401 at 71,3"), std::string::npos) << lines[0];
    EXPECT_NE(lines[4].find("no Box row"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("no outline"), std::string::npos) << lines[5];
    EXPECT_NE(lines[5].find("kept in the save"), std::string::npos) << lines[5];

    // Saving twice shows that the kept pieces are not appended a second time.
    board.SaveBoxInfo();
    board.SaveBoxInfo();
    auto reopened = Reopen();
    auto written = reopened->GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(written);
    // The written order is the board's own pieces first and then the kept ones, so a kept piece
    // may change its place in the list but not its contents.
    std::vector<BoxAttr> all{{5, 8, 1402, 0, 3, 0}};
    all.insert(all.end(), unshown.begin(), unshown.end());
    EXPECT_EQ(written->Boxs, all);
}

// A later data set that knows the piece again brings it back as it was.
TEST_F(MapManagerTest, AKeptPieceComesBackWithDataThatKnowsIt) {
    UserInfo::CurMapInfo().UnlockTile = 3;
    UserInfo::CurBoxInfo().Boxs = {{5, 6, 99999, 2, 1, 0}, {5, 8, 1402, 0, 3, 0}};
    // At this point the table has no row for 99999, so that piece travels through the save as a
    // kept record.
    Build().SaveBoxInfo();  // the first board write after such a load

    // Replacing the store and initialising UserInfo from it makes the next Build start from what
    // was written, not from values still in memory.
    store = Reopen();
    UserInfo::Init(*store);
    std::vector<std::unique_ptr<TovFramework::DataRowBase>> rows;
    rows.push_back(BoardTest::MakeRow(1402, BoxType::Resource));
    rows.push_back(BoardTest::MakeRow(99999, BoxType::Resource));
    std::int32_t duplicate = 0;
    ASSERT_TRUE(table.SetRows(std::move(rows), duplicate));
    // A table row is not enough to bring the piece back. Without an outline it would be refused
    // again, as 77777 is in the test above.
    outlines.BoxColliders.push_back({99999, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
    auto& later = Build();
    // The order differs from the list set at the start: 1402 was written first as a shown piece,
    // and 99999 followed it as a kept one.
    EXPECT_EQ(Records(later), (std::vector<BoxAttr>{{5, 8, 1402, 0, 3, 0}, {5, 6, 99999, 2, 1, 0}}));
    EXPECT_TRUE(later.KeptBoxs().empty());
}

TEST_F(MapManagerTest, FactoryPreparesNewPlantsBuildingsAndBundleResources) {
    auto& board = Build();
    struct Case {
        const char* what;
        int id;
        bool newAdd;
        int leftCut;
        // A new plant gets 3 harvests, whatever the 0 passed in, and a new building gets 1 from
        // level 3 on. The level is the last two digits of the id, so 1303 is given one and 1302
        // none. Loaded pieces keep the number they were passed.
        int expectLeft;
    } cases[] = {
        {"new plant", 1204, true, 0, 3},
        {"loaded plant keeps its harvests", 1204, false, 1, 1},
        {"new building above level 2", 1303, true, 0, 1},
        {"new building of level 2", 1302, true, 0, 0},
        {"loaded building", 1303, false, 0, 0},
    };
    int col = 0;
    for (const auto& c : cases) {
        // The column advances with every case so that no two pieces ask for the same tile.
        auto data = board.CreateBoxData(c.id, 5, col++, 0, c.newAdd, c.leftCut);
        ASSERT_TRUE(data) << c.what;
        EXPECT_EQ(data->LeftCut(), c.expectLeft) << c.what;
    }
    // An id that cannot become a piece here gives a null result, which callers have to check for.
    EXPECT_EQ(board.CreateBoxData(11001, 6, 0, 0, true, 0), nullptr);  // an activity board's kind
    EXPECT_EQ(board.CreateBoxData(99999, 6, 0, 0, true, 0), nullptr);  // no row

    board.ShowBox(1402, 6, 1, Engine::Vec3{1, 2, 0}, true, false);
    board.ShowBox(20001, 6, 2, Engine::Vec3{1, 2, 0}, true, false);
    const auto& datas = board.BoxDatas();
    // ShowBox appends to the list, so the resource 1402 is second from the end and the chest 20001
    // is last. A new resource starts full, with left and maximum both 15, while the chest has no
    // maximum.
    EXPECT_EQ(datas[datas.size() - 2]->LeftCut(), 15);
    EXPECT_EQ(datas[datas.size() - 2]->MaxCut(), 15);
    EXPECT_EQ(datas[datas.size() - 2]->Position(), (Engine::Vec3{1, 2, 0}));  // glides in from there
    EXPECT_EQ(datas.back()->MaxCut(), 0);
}

TEST_F(MapManagerTest, RewardsLandOnTheNearestTilesOrNotAtAll) {
    auto& board = Build();
    // The giver stands on the odd row 5, which decides which neighbour counts as the nearest tile
    // below.
    auto giver = board.CreateBoxData(1403, 5, 5, 0, false, 0);
    auto* piece = Show<BoardTest::RewardingPiece>(giver);
    ASSERT_EQ(board.TileByRC(5, 5)->Box, piece);

    EXPECT_FALSE(board.ShowRewards(*piece));  // nothing to hand out
    EXPECT_TRUE(ui.tips.empty());

    piece->ids = {1201, 22001};
    // The size before the call doubles as the index of the first piece that the call adds.
    const size_t before = board.BoxDatas().size();
    EXPECT_TRUE(board.ShowRewards(*piece));
    ASSERT_EQ(board.BoxDatas().size(), before + 2);
    const auto& first = *board.BoxDatas()[before];
    EXPECT_EQ(std::make_pair(first.Row(), first.Col()), std::make_pair(4, 6));  // lower right of an odd row
    EXPECT_EQ(first.ShowType(), Mossvale::BoxData::ShowGlide);
    // The data already names the target tile 4,6, but its position is still the giver's tile,
    // because the glide starts there.
    EXPECT_EQ(first.Position(), board.TileByRC(5, 5)->Pos);
    EXPECT_TRUE(first.NewAdd());

    // Leave exactly one free tile for two rewards.
    for (int r = 0; r < 71; ++r)
        for (int c = 0; c < 30; ++c) board.TileByRC(r, c)->isLock = !(r == 9 && c == 9);
    // Two rewards and one free tile, 9,9: nothing is placed, not even the first reward, and the
    // player gets the NoSpace tip. The earlier call with no rewards also returned false but gave
    // no tip.
    const size_t full = board.BoxDatas().size();
    EXPECT_FALSE(board.ShowRewards(*piece));
    EXPECT_EQ(board.BoxDatas().size(), full);
    EXPECT_EQ(ui.tips, (std::vector<std::string>{"NoSpace"}));
}

TEST_F(MapManagerTest, BubblesFollowMergesOfHighBuildingsAndKeys) {
    auto& board = Build();
    struct Case {
        int id;
        bool bubble;
    } cases[] = {
        {1305, true},   // building level 5
        {5308, false},  // building level 8
        {4505, true},   // key level 5 below island 4's top key (6)
        {3505, false},  // island 3's top key
        {1401, false},  // a resource
    };
    // The merged piece is offered again as a bubble of the same id, or not at all. Being of a high
    // level is not enough: the top key of island 3 and a level 8 building give none.
    for (auto c : cases) {
        auto merged = board.CreateBoxData(c.id, 8, 8, 0, true, 0);
        const size_t before = board.BoxDatas().size();
        board.ShowBubbleReward(*merged);
        ASSERT_EQ(board.BoxDatas().size(), before + (c.bubble ? 1 : 0)) << c.id;
        if (!c.bubble) continue;
        const auto& bubble = *board.BoxDatas().back();
        // Temporary is what sets a bubble apart from the real piece with the same id; the save
        // check at the end depends on bubbles being left out.
        EXPECT_TRUE(bubble.Temporary);
        EXPECT_FALSE(bubble.CanMerge());
        EXPECT_EQ(bubble.BoxId(), c.id);
    }
    board.SaveBoxInfo();
    // Two of the cases, 1305 and 4505, left a bubble on the board, hence the difference of 2.
    EXPECT_EQ(UserInfo::CurBoxInfo().Boxs.size(), board.BoxDatas().size() - 2);  // bubbles are never saved
}

TEST_F(MapManagerTest, APauseWritesTheBoardAndTheCamera) {
    UserInfo::CurMapInfo().UnlockTile = 2;
    UserInfo::CurBoxInfo().Boxs = {{3, 3, 1401, 9, 7, 0}};
    auto& board = Build();
    // One Build registers one handler. The assertion also protects the indexing below.
    ASSERT_EQ(pauseHandlers.size(), 1u);
    board.BoxDatas()[0]->SetRC(6, 6);  // moved by a drag: in memory only
    camera = Engine::Vec3{4.5f, -2.0f, -10};

    pauseHandlers[0](false, 3);  // a resume writes nothing
    // Nothing at all is stored under the key, so neither building the board nor moving the piece
    // has written it.
    EXPECT_EQ(Reopen()->GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo), std::nullopt);

    pauseHandlers[0](true, 0);
    // Reading through a reopened store checks the written state. The fixture's own objects would
    // show the moved piece even without a save.
    auto reopened = Reopen();
    auto boxes = reopened->GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    auto map = reopened->GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo);
    ASSERT_TRUE(boxes && map);
    EXPECT_EQ(boxes->Boxs, (std::vector<BoxAttr>{{6, 6, 1401, 9, 7, 0}}));
    EXPECT_FLOAT_EQ(map->CameraX, 4.5f);
    EXPECT_FLOAT_EQ(map->CameraY, -2.0f);
}

TEST_F(MapManagerTest, PalacesStandOnFourTilesAndRaiseTheAttack) {
    UserInfo::CurMapInfo().UnlockTile = 3;
    UserInfo::CurMapInfo().UnlockBuild = {2, 1};
    UserInfo::CurBoxInfo().Boxs = {{14, 4, 2701, 0, 3, 0}, {6, 6, 1701, 0, 0, 0}};
    auto& board = Build();
    EXPECT_EQ(board.GetPlaceStar(2), 2);
    EXPECT_EQ(board.GetPlaceStar(1), -1);  // grey
    // Three answers have to stay apart: a star count for a standing palace, -1 for one that is
    // still grey, and 0 where the island has none.
    EXPECT_EQ(board.GetPlaceStar(7), 0);   // no palace data
    EXPECT_EQ(board.GetAttackAdd(), 140);  // 100 + 10 x (2 + 2); a grey palace adds nothing

    auto* palace = Show(board.BoxDatas()[0]);
    // A palace covers more than its own position, so each tile returned by GetFourTile must point
    // to the same entity. If one were missed, it would look free to other pieces.
    for (auto* tile : board.GetFourTile(board.TileByRC(14, 4), true)) EXPECT_EQ(tile->Box, palace);
    // Once the entity owns the tile the reservation has to be cleared.
    EXPECT_EQ(board.TileByRC(14, 4)->TempBoxData, nullptr);

    auto* animal = Show(board.CreateBoxData(1101, 3, 3, 0, false, 1));
    EXPECT_EQ(board.GetAnimalEntity(1101), animal);

    board.RemoveBox(animal);  // not shown through the entity manager: id 0
    // RemoveBox leaves a piece with entity id 0 where it is, and its tile still points to it.
    EXPECT_EQ(board.TileByRC(3, 3)->Box, animal);
}

TEST_F(MapManagerTest, MergedPalacesLookupsAndTheTutorialsPieces) {
    UserInfo::CurMapInfo().UnlockTile = 3;
    // UnlockTile 3 opens the area around row 22, but the food at 22,5 keeps its own -2 and so
    // stays under its cloud.
    UserInfo::CurBoxInfo().Boxs = {{3, 3, 22001, 0, 0, 0}, {3, 4, 1201, 0, 0, 0}, {3, 5, 1601, 0, 0, 0},
                                   {22, 5, 1601, 0, 0, -2}, {3, 6, 23001, 0, 0, 0}, {3, 7, 23001, 0, 0, 0},
                                   {3, 8, 1601, 0, 0, 0}};
    auto& board = Build();

    // The palace made by a merge is only in flight here: it reserves its tile and is drawn at z
    // -1, yet it is not added to BoxDatas, which still holds the seven loaded pieces.
    auto flying = board.CreatePalaceData(1701, 7, 7);
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->LeftCut(), -1);
    EXPECT_FLOAT_EQ(flying->Position().z, -1.0f);
    EXPECT_EQ(board.TileByRC(7, 7)->TempBoxData, flying.get());
    EXPECT_EQ(board.BoxDatas().size(), 7u);  // never saved
    EXPECT_EQ(board.GetPlaceStar(1), 0);     // and not a palace of the island yet

    EXPECT_EQ(board.GetBoxType(1201), BoxType::Plant);
    // Lookups for an unknown id answer with Undefined or an empty name instead of failing.
    EXPECT_EQ(board.GetBoxType(424242), BoxType::Undefined);
    // Sprite names are built from the row's image: "UI_pic_" before it and, for the head, "_Head"
    // after it.
    EXPECT_EQ(board.GetPicSprite(1201), "UI_pic_Img1201");
    EXPECT_EQ(board.GetPicHeadSprite(1201), "UI_pic_Img1201_Head");
    EXPECT_EQ(board.GetPicSprite(424242), "");

    auto foods = board.GetFoodData();  // the clouded one is left out
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0]->Col(), 5);
    EXPECT_EQ(foods[1]->Col(), 8);
    ASSERT_NE(board.GetAttackData(), nullptr);
    // Two attack pieces stand at columns 6 and 7, and the first in board order is returned.
    EXPECT_EQ(board.GetAttackData()->Col(), 6);
}

TEST_F(MapManagerTest, PreloadRegistrationsKeepTheFirstMaterialAndTheLastTemplate) {
    auto& board = Build();
    LogCapture log;
    board.SetMat("BoxGray", Engine::Material{"BoxGray", {{"_GrayScale", 1}}});
    // The second material lacks _GrayScale, so reading 1 below shows that the first registration
    // was kept.
    board.SetMat("BoxGray", Engine::Material{"BoxGray", {}});
    EXPECT_FLOAT_EQ(board.GetGrayMat().GrayScale(), 1);
    EXPECT_EQ(board.GetDefaultMat().name, "Box");  // not loaded: a plain one of that name
    // The count covers the capture so far: one line after the material calls and one more after
    // the template calls below.
    EXPECT_EQ(log.Lines().size(), 1u);

    board.SetAnimalData(3, *Engine::ObjectTemplate::Parse(R"({"name": "First"})", "a"));
    // Templates follow the opposite rule to materials: registering index 3 again replaces the
    // earlier one.
    board.SetAnimalData(3, *Engine::ObjectTemplate::Parse(R"({"name": "Parrot"})", "b"));
    ASSERT_NE(board.GetAnimalData(3), nullptr);
    EXPECT_EQ(board.GetAnimalData(3)->Root().name, "Parrot");
    EXPECT_EQ(board.GetActivityData(3), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
