// The first island's palace in the real game, played through touches: three
// top buildings merge and build the grey palace while a new palace flies
// to it; the built palace eats a finished building dropped on it and pays
// its production when tapped; all of it is found again after a restart.
#include <gtest/gtest.h>

#include <vector>

#include "board/pieces/PalaceBoxEntity.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "startup/IslandSaveFixture.h"
#include "tov/ui/EntityManager.h"

namespace {

using Mossvale::BoxStatus;
using Mossvale::PalaceBoxEntity;

constexpr int Palace = 1701, TopHouse = 1305, House = 1303, Seedling = 1201;
constexpr int PalaceRow = 25, PalaceCol = 7;

class PalaceIsland : public IslandSaveFixture {
protected:
    PalaceIsland() {
        Put(TopHouse, 16, 6);
        Put(TopHouse, 17, 6);
        Put(TopHouse, 18, 9);
        Put(House, 24, 6);
        LookAt(17, 7);
    }
    PalaceBoxEntity* ThePalace() const { return At<PalaceBoxEntity>(PalaceRow, PalaceCol); }
    int PalaceEntities() const {
        int found = 0;
        for (auto* entity : TovFramework::Game::Entity->GetAllLoadedEntities()) {
            found += dynamic_cast<PalaceBoxEntity*>(entity) != nullptr;
        }
        return found;
    }
    std::string Material() const { return ThePalace()->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetMaterial().name; }
    std::int64_t Now() const { return app->Clock().NowLocalMs(); }
    int OnBoard(int id) const {
        int found = 0;
        for (const auto& data : Board().BoxDatas()) found += data->BoxId() == id;
        return found;
    }
};

TEST_F(PalaceIsland, ThreeTopHousesBuildThePalaceWhichIsFedAndPaysItsProductionAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_NE(ThePalace(), nullptr);
    EXPECT_TRUE(ThePalace()->IsGray());
    EXPECT_EQ(Material(), "BoxGray");

    // The merge: its first step writes the built palace without the three houses.
    ASSERT_TRUE(Script("drag " + TileOf(18, 9) + " to " + TileOf(16, 6) + " over 0.6\nwait 0.1"));
    EXPECT_EQ(SavedCount(TopHouse), 0);
    ASSERT_TRUE(SavedAt(PalaceRow, PalaceCol));
    EXPECT_EQ(SavedAt(PalaceRow, PalaceCol)->LeftCut, 1);
    EXPECT_EQ(OnDisk<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo).UnlockBuild, std::vector<int>{1});
    EXPECT_EQ(Board().GetAttackAdd(), 110);

    // The new palace shows on the merge's tile and flies to the grey one with the camera.
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(PalaceEntities(), 2);
    EXPECT_TRUE(Script("expect touch-on == false"));
    ASSERT_TRUE(Script("wait-until touch-on within 3\nwait 0.3"));
    EXPECT_EQ(PalaceEntities(), 1);
    EXPECT_EQ(OnBoard(TopHouse), 0);
    EXPECT_EQ(Material(), "Box");
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::ShowInfo);
    ASSERT_NE(ThePalace()->GetStarPanel(), nullptr);
    EXPECT_EQ(ThePalace()->HouseEffects(), 1);

    // Fed a finished level-3 house: 9 experience towards the first star.
    ASSERT_TRUE(Script("drag " + TileOf(24, 6) + " to " + TileOf(PalaceRow, PalaceCol) + " over 0.6\nwait 0.3"));
    EXPECT_EQ(Board().TileByRC(24, 6)->Box, nullptr);
    EXPECT_EQ(ThePalace()->CurXp(), 9);
    EXPECT_EQ(SavedCount(House), 0);
    EXPECT_EQ(SavedAt(PalaceRow, PalaceCol)->MaxCut, 9);

    // A tap collects: two seedlings, 20 gold and a diamond, then 30 minutes of production.
    const int gold = Mossvale::UserInfo::CurUser().Gold, diamonds = Mossvale::UserInfo::CurUser().Diamond;
    const int seedlings = OnBoard(Seedling);
    const std::int64_t before = Now();
    ASSERT_TRUE(Script("tap " + TileOf(PalaceRow, PalaceCol) + "\nwait 0.1"));
    const std::int64_t after = Now();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold + 20);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, diamonds + 1);
    EXPECT_EQ(OnBoard(Seedling), seedlings + 2);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::CountDown);
    ASSERT_NE(ThePalace()->PlaceCountDown(), nullptr);
    EXPECT_EQ(ThePalace()->PlaceCountDown()->LeftTime(), 1800);
    EXPECT_GE(SavedAt(PalaceRow, PalaceCol)->BTime, before + 1800 * 1000);
    EXPECT_LE(SavedAt(PalaceRow, PalaceCol)->BTime, after + 1800 * 1000);
    EXPECT_EQ(SavedCount(Seedling), seedlings + 2);

    ASSERT_NO_FATAL_FAILURE(Restart(StartClockMs + 60'000));
    ASSERT_NE(ThePalace(), nullptr);
    EXPECT_EQ(ThePalace()->Star(), 0);
    EXPECT_EQ(ThePalace()->CurXp(), 9);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::CountDown);
    EXPECT_EQ(Material(), "Box");
    EXPECT_EQ(OnBoard(TopHouse), 0);
    EXPECT_EQ(OnBoard(Seedling), seedlings + 2);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockBuild, std::vector<int>{1});
    EXPECT_EQ(Board().GetAttackAdd(), 110);
}

TEST_F(PalaceIsland, AFourthTopHouseStaysAndIsWrittenWithThePalace) {
    Put(TopHouse, 18, 8);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(Script("drag " + TileOf(18, 9) + " to " + TileOf(16, 6) + " over 0.6\nwait 0.1"));
    EXPECT_EQ(SavedCount(TopHouse), 1);
    EXPECT_EQ(SavedAt(PalaceRow, PalaceCol)->LeftCut, 1);
    // Killed before the palace lands: the restart shows it built with its bubble.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(OnBoard(TopHouse), 1);
    EXPECT_EQ(ThePalace()->Star(), 0);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(Material(), "Box");
}

TEST_F(PalaceIsland, TopHousesWhosePalaceIsNotOnTheIslandYetDoNotMerge) {
    constexpr int SecondTopHouse = 2306;  // the second island's palace lies beyond the clouds
    for (auto [r, c] : {std::pair{16, 6}, std::pair{17, 6}, std::pair{18, 9}}) Put(SecondTopHouse, r, c);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_EQ(Board().GetGrayPalace(2701), nullptr);
    ASSERT_TRUE(Script("drag " + TileOf(18, 9) + " to " + TileOf(16, 6) + " over 0.6\nwait 1"));
    EXPECT_EQ(OnBoard(SecondTopHouse), 3) << "nothing is used up for a palace that is not there";
    EXPECT_EQ(SavedCount(SecondTopHouse), 3);
}

TEST_F(PalaceIsland, AFinishedHouseOfTheIslandDraggedOverTheBuiltPalaceRaisesItsUpgradeHint) {
    Put(Palace, PalaceRow, PalaceCol, 1);
    Remove(24, 6);
    Put(House, 22, 6, 1);  // still to be built
    Put(House, 26, 6);
    LookAt(PalaceRow, PalaceCol);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(Script("touch-down " + TileOf(26, 6) + "\nwait 0.2\ntouch-move " + TileOf(25, 6) + "\nwait 0.3"));
    EXPECT_TRUE(ThePalace()->IsShowUpgrade());
    ASSERT_TRUE(Script("wait 0.3"));
    EXPECT_NE(ThePalace()->UpgradeEntity(), nullptr);
    ASSERT_TRUE(Script("touch-up\nwait 0.6"));
    EXPECT_FALSE(ThePalace()->IsShowUpgrade());
    EXPECT_EQ(ThePalace()->UpgradeEntity(), nullptr);

    // An unbuilt house raises no hint, and dropped on the palace it goes back.
    ASSERT_TRUE(Script("touch-down " + TileOf(22, 6) + "\nwait 0.2\ntouch-move " + TileOf(PalaceRow, PalaceCol) + "\nwait 0.3"));
    EXPECT_FALSE(ThePalace()->IsShowUpgrade());
    ASSERT_TRUE(Script("touch-up\nwait 0.8"));
    EXPECT_EQ(ThePalace()->CurXp(), 0);
    ASSERT_NE(At(22, 6), nullptr);
    EXPECT_EQ(At(22, 6)->BoxId(), House);
}

}  // namespace
