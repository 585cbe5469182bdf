// Reward bundles on the small board: each grant joins one saved record,
// written at once; the bag on the island shows the first, the second and
// the newest id; a short tap unpacks all of it or nothing, a drag only
// moves it, and nothing granted is lost across a restart.
#include "KindsFixture.h"

#include <memory>

#include "board/bundles/ShopBoxEntity.h"
#include "board/pieces/BoxExploreEntity.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "store/ShopManager.h"

namespace KindsTest {
namespace {

using Mossvale::RewardBoxInfo;
using Mossvale::ShopBoxEntity;
using Mossvale::UserInfo;

// FillBut() lists this cell in the cases that need it free, so that a tap on the bundle has a tile
// right under it.
constexpr int BundleRow = 25, BundleCol = 9;

class RewardBundles : public KindsFixture {
protected:
    // The manager is made before there is a board and lives through each rebuild of the test, so
    // its links are set later, in BuildWithBundles().
    RewardBundles() { shop = World().CreateObject("Shop")->AddComponent<Mossvale::ShopManager>(); }
    // Plays a start of the game: builds the board, then has the manager put the bundles of the map
    // record on it. Waiting() therefore has to come first.
    void BuildWithBundles() {
        // A second build in one test first hides the pieces and bags of the earlier one and gives
        // the hiding a frame to happen.
        if (board) {
            entities->HideAllLoadedEntities();
            Frames(1);
        }
        Build();
        // The manager gets a plain pointer to the board, so the links are set after Build() and
        // again after each later one.
        shop->SetLinks({board.get(), nullptr, entities, &forms, &sounds});
        shop->Init();
        shop->InitRewardBox();
        Frames(3);
    }
    Engine::Vec3 TilePos(int row, int col) const { return board->TileByRC(row, col)->Pos; }
    // A bundle of `ids` waiting on (BundleRow, BundleCol), in the save.
    void Waiting(std::vector<int> ids) {
        // Worked out from a grid of its own, because a bundle is recorded before the first
        // Build(), when TilePos() has no board to ask.
        const Engine::Vec3 at = MapGrid().GetPos(BundleRow, BundleCol);
        // This changes the record in memory; a case that compares with the disk before anything is
        // unpacked also needs SaveMap(true).
        UserInfo::CurMapInfo().RewardBoxs.push_back(RewardBoxInfo{at.x, at.y, std::move(ids)});
    }
    // These numbers have to match the fixture's board: with another origin the bundle would lie
    // off (BundleRow, BundleCol), and the first id would land on a different tile.
    static Mossvale::MapGrid MapGrid() { return Mossvale::MapGrid(71, 30, -19.0f, -19.25f); }
    // Null for no bag and also for two or more, so a check against null also proves that exactly
    // one is shown.
    ShopBoxEntity* TheBundle() const {
        const auto shown = shop->MapBoxes();
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    // A touch on the bag, moved by `by`, lifted after `held` seconds.
    void Release(ShopBoxEntity& bundle, Engine::Vec3 by, float held) {
        const Engine::Vec3 at = bundle.GetTransform().Position();
        shop->StartMove(bundle.GetGameObject());
        // Without an offset no Move() is sent at all, which makes it a still touch; the offset
        // counts from where the bag stood when touched.
        if (by.x != 0 || by.y != 0) shop->Move(at + by);
        shop->MoveDone(held);
        // An unpacked bag has left MapBoxes() by now, so the cases ask TheBundle() again instead
        // of using their old reference.
        Frames(3);
    }
    // Opens the settings anew on each call, so it sees what has been written and not what UserInfo
    // still holds in memory. A missing record reads as an empty one.
    Mossvale::MapInfo MapOnDisk() const {
        Mossvale::TovSettingHelper disk(root / "settings");
        EXPECT_TRUE(disk.Load());
        return disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo).value_or(Mossvale::MapInfo{});
    }
    // Counts saved records, not tiles: a box that covers four tiles still counts once here.
    int SavedPieces(int id) const {
        Mossvale::TovSettingHelper disk(root / "settings");
        EXPECT_TRUE(disk.Load());
        int found = 0;
        for (const auto& b : disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo).value_or(Mossvale::BoxInfo{}).Boxs) {
            found += b.BoxId == id;
        }
        return found;
    }

    Mossvale::ShopManager* shop = nullptr;
};

// No frame runs between the grants, so the panel has no chance to open: three grants make one
// request for the form and leave two icons queued.
TEST_F(RewardBundles, GrantsBeforeThePanelOpensJoinOneRecordWrittenAfterEachGrant) {
    BuildWithBundles();
    for (int id : {1301, 1302, 1303}) {
        shop->MoveToBox(id, "UI_pic_Build_1_1", {1, 2, 0}, Mossvale::ShopBoxType::Shop);
        const auto onDisk = MapOnDisk().RewardBoxs;
        ASSERT_EQ(onDisk.size(), 1u);
        EXPECT_EQ(onDisk[0].Ids.back(), id) << "written with the grant";
    }
    EXPECT_EQ(MapOnDisk().RewardBoxs[0].Ids, (std::vector<int>{1301, 1302, 1303}));
    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::ShopBoxForm)), 1) << "one panel for the bundle";
    ASSERT_EQ(shop->AddBoxArgs().size(), 2u) << "the later icons wait for the panel";
    EXPECT_EQ(shop->AddBoxArgs()[1].Position, (Engine::Vec3{1, 2, 0}));
}

TEST_F(RewardBundles, ARestartWhileThePanelIsOpenLosesNothing) {
    BuildWithBundles();
    shop->MoveToBox(1301, "", {}, Mossvale::ShopBoxType::Daily);
    shop->MoveToBox(1302, "", {}, Mossvale::ShopBoxType::Daily);
    EXPECT_EQ(shop->MapBoxes().size(), 0u);
    // The next start finds the saved bundle and puts it on the island.
    UserInfo::Init(*store);
    // The same manager object that took the grants goes through this build, so the null check
    // below also shows that a build lets go of the open bundle.
    BuildWithBundles();
    ASSERT_NE(TheBundle(), nullptr);
    EXPECT_EQ(TheBundle()->Ids(), (std::vector<int>{1301, 1302}));
    EXPECT_EQ(shop->CurRewardInfo(), nullptr) << "no bundle is open after a build";
}

TEST_F(RewardBundles, AnEndedActivitysRewardsBecomeOneBagGlidingInFromTheButton) {
    BuildWithBundles();
    const Engine::Vec3 button = TilePos(27, 12);
    shop->AddBoxs({1301, 1302, 1303}, button);
    ASSERT_EQ(MapOnDisk().RewardBoxs.size(), 1u) << "written at once";
    EXPECT_EQ(MapOnDisk().RewardBoxs[0].Ids, (std::vector<int>{1301, 1302, 1303}));
    Frames(1);
    ShopBoxEntity* bag = TheBundle();
    ASSERT_NE(bag, nullptr);
    // The record holds the place where the bag comes to rest, not the button it starts from.
    const RewardBoxInfo& record = UserInfo::CurMapInfo().RewardBoxs[0];
    // One frame of the glide has already passed, hence the wide tolerance; after another 0.6
    // seconds the bag has to be at the recorded place to within 1e-4.
    EXPECT_NEAR(bag->GetTransform().Position().x, button.x, 0.2f) << "it starts at the button";
    Run(0.6);
    EXPECT_NEAR(bag->GetTransform().Position().x, record.PosX, 1e-4);
    EXPECT_NEAR(bag->GetTransform().Position().y, record.PosY, 1e-4);
    EXPECT_EQ(shop->CurRewardInfo(), nullptr) << "it is not an open bundle later grants join";
}

TEST_F(RewardBundles, TheBagShowsTheFirstTheSecondAndTheNewestId) {
    struct Case {
        std::vector<int> ids;
        std::vector<std::string> shown;
    };
    // With two ids the third slot stays empty; with five it shows 1305, and 1303 and 1304 are not
    // seen.
    const Case cases[] = {
        {{1301, 1302}, {"UI_pic_Build_1_1", "UI_pic_Build_1_2", ""}},
        {{1301, 1302, 1303, 1304, 1305}, {"UI_pic_Build_1_1", "UI_pic_Build_1_2", "UI_pic_Build_1_5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        // Without this the second case would have two bags and TheBundle() would give null.
        UserInfo::CurMapInfo().RewardBoxs.clear();
        Waiting(c.ids);
        BuildWithBundles();
        ASSERT_NE(TheBundle(), nullptr);
        EXPECT_EQ(TheBundle()->SlotsShown(), c.shown);
        EXPECT_FLOAT_EQ(TheBundle()->GetTransform().Position().z, -1.2f);
    }
}

TEST_F(RewardBundles, AShortStillTapUnpacksADragOnlyMovesTheBag) {
    struct Case {
        float held, moved;
        bool unpacks, moves;
    };
    // The pairs lie on both sides of the limits: 0.9 seconds is still a tap and 1.2 is not, while
    // a shift of 0.4 is still and 0.5 is a drag. Past that shift the time no longer matters, as
    // 1.5 seconds with 0.6 shows.
    for (const Case& c : {Case{0.9f, 0.4f, true, false}, Case{1.2f, 0.4f, false, false}, Case{0.3f, 0.5f, false, true},
                          Case{1.5f, 0.6f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.held << " s, " << c.moved);
        UserInfo::CurMapInfo().RewardBoxs.clear();
        // The first case unpacks a 1301 onto the board, which would otherwise be counted in the
        // cases after it.
        UserInfo::CurBoxInfo().Boxs.clear();
        Waiting({1301});
        // Puts the starting place on disk, so that the last check can tell an unwritten move from
        // a written one.
        UserInfo::SaveMap(true);
        BuildWithBundles();
        ShopBoxEntity* bundle = TheBundle();
        ASSERT_NE(bundle, nullptr);
        const Engine::Vec3 from = bundle->GetTransform().Position();
        Release(*bundle, {c.moved, 0, 0}, c.held);
        EXPECT_EQ(UserInfo::CurMapInfo().RewardBoxs.size(), c.unpacks ? 0u : 1u);
        const auto ids = IdsOnBoard();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1301), c.unpacks ? 1 : 0);
        // An unpacked bundle leaves no record, so there is no first element to look at below.
        if (c.unpacks) continue;
        const RewardBoxInfo& record = UserInfo::CurMapInfo().RewardBoxs[0];
        EXPECT_FLOAT_EQ(record.PosX, c.moves ? from.x + c.moved : from.x);
        EXPECT_FLOAT_EQ(MapOnDisk().RewardBoxs[0].PosX, from.x) << "a move waits for the next flush";
    }
}

TEST_F(RewardBundles, UnpackingLandsEveryIdInOrderAndTakesTheBundleAwayInOneWrite) {
    Waiting({1301, 1401, 1601});
    BuildWithBundles();
    ShopBoxEntity* bundle = TheBundle();
    ASSERT_NE(bundle, nullptr);
    Release(*bundle, {}, 0.2f);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::BubbleClick), 1);
    EXPECT_EQ(shop->MapBoxes().size(), 0u);
    EXPECT_TRUE(MapOnDisk().RewardBoxs.empty());
    for (int id : {1301, 1401, 1601}) EXPECT_EQ(SavedPieces(id), 1) << id;
    ASSERT_NE(At(BundleRow, BundleCol), nullptr);
    EXPECT_EQ(At(BundleRow, BundleCol)->BoxId(), 1301) << "the first id takes the nearest tile";
    for (const auto& data : board->BoxDatas()) {
        if (data->BoxId() == 1401) {
            EXPECT_EQ(data->MaxCut(), 15) << "a resource from a bundle has 15 cuts";
        }
    }
}

TEST_F(RewardBundles, ThreeIdsWithTwoFreeTilesUnpackNothing) {
    // Two free tiles would hold two of the three ids; the last check shows that not even the first
    // was put down.
    FillBut({{BundleRow, BundleCol}, {26, 10}});
    Waiting({1301, 1302, 1401});
    BuildWithBundles();
    Release(*TheBundle(), {}, 0.2f);
    EXPECT_EQ(forms.tips, std::vector<std::string>{"NoSpace"});
    EXPECT_EQ(UserInfo::CurMapInfo().RewardBoxs.size(), 1u);
    EXPECT_NE(TheBundle(), nullptr);
    EXPECT_TRUE(board->TileByRC(BundleRow, BundleCol)->IsEmpty());
}

TEST_F(RewardBundles, AnExploreRewardNeedsAFreeTwoByTwoPlace) {
    // Single free tiles here and there, no free 2 x 2 place.
    FillBut({{BundleRow, BundleCol}, {24, 7}, {27, 12}, {26, 12}});
    // Four tiles are free, more than one id needs by count, so the refusal comes from their shape.
    Waiting({90101});
    BuildWithBundles();
    Release(*TheBundle(), {}, 0.2f);
    EXPECT_EQ(forms.tips, std::vector<std::string>{"NoSpace"});
    EXPECT_EQ(UserInfo::CurMapInfo().RewardBoxs.size(), 1u);

    // Clears the filling pieces but not the bundle, which the refused tap has left in the record
    // for this second try.
    UserInfo::CurBoxInfo().Boxs.clear();
    BuildWithBundles();
    Release(*TheBundle(), {}, 0.2f);
    EXPECT_TRUE(UserInfo::CurMapInfo().RewardBoxs.empty());
    EXPECT_EQ(SavedPieces(90101), 1);
    // Asks for the nearest free 2 x 2 place again: with the box standing there, the answer has to
    // be some other tile.
    const auto placed = board->GetClosedFourTile(TilePos(BundleRow, BundleCol));
    EXPECT_NE(placed, board->TileByRC(BundleRow, BundleCol)) << "the bundle's place is taken by the box";
}

TEST_F(RewardBundles, AMixedBagGivesItsExploreRewardAloneOntoATwoByTwoPlaceAndKeepsTheRest) {
    Waiting({1301, 90101});
    BuildWithBundles();
    // Counts tiles rather than pieces, so a box on a 2 x 2 place gives 4 and a house gives 1.
    const auto tilesHolding = [this](int id) {
        int found = 0;
        for (int r = 0; r < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) {
                const auto* piece = board->TileByRC(r, c)->Box;
                found += piece && piece->BoxId() == id;
            }
        }
        return found;
    };

    // The explore reward goes first although it is second in the list, and this tap lands nothing
    // else.
    Release(*TheBundle(), {}, 0.2f);
    EXPECT_EQ(tilesHolding(90101), 4);
    EXPECT_EQ(tilesHolding(1301), 0);
    ASSERT_EQ(UserInfo::CurMapInfo().RewardBoxs.size(), 1u);
    EXPECT_EQ(UserInfo::CurMapInfo().RewardBoxs[0].Ids, std::vector<int>{1301});
    EXPECT_EQ(MapOnDisk().RewardBoxs[0].Ids, std::vector<int>{1301}) << "written with the board";
    EXPECT_EQ(SavedPieces(90101), 1);
    ASSERT_NE(TheBundle(), nullptr);
    // The bag that stays is drawn anew from the ids left, so 1301 fills the first slot and the
    // other two are empty.
    EXPECT_EQ(TheBundle()->SlotsShown(), (std::vector<std::string>{board->GetPicSprite(1301), "", ""}));

    // With the explore reward gone, the second tap unpacks the rest like an ordinary bundle and
    // the bag goes too.
    Release(*TheBundle(), {}, 0.2f);
    EXPECT_EQ(tilesHolding(1301), 1);
    EXPECT_EQ(tilesHolding(90101), 4) << "the house landed beside the box, not under it";
    EXPECT_TRUE(UserInfo::CurMapInfo().RewardBoxs.empty());
    EXPECT_EQ(TheBundle(), nullptr);
    EXPECT_EQ(SavedPieces(1301), 1);
}

}  // namespace
}  // namespace KindsTest
