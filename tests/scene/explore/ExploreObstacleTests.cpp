// Obstacles, the area monster and the explore world panels in the real game
// headless: mining through the mine panel's button, the item bag, energy
// sources, deposits without room, permanent resources with their cool-down
// and speed-up, the monster's hits, and the saves around a kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DropFlightWatch.h"
#include "ExploreBoxFixture.h"
#include "board/panels/InfoPanel.h"
#include "board/panels/WuiManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SkeletonAnimation.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/entities/EnemyEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/obstacles/ObsPermEntity.h"
#include "explore/panels/EnemyPanel.h"
#include "explore/panels/WMinePanel.h"
#include "explore/panels/WTimePanel.h"
#include "explore/shop/ExploreShopForm.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "tov/ui/UITabManager.h"

namespace {

using Mossvale::ObsData;
using Mossvale::ObsEntity;

// Paths for the scripts' `tap ui`. They contain no spaces, so they are used without quotes.
constexpr const char* CutButton = "GameManagers/WCanvas/WMinePanel/CutBtn";
constexpr const char* SpeedButton = "GameManagers/WCanvas/WTimePanel/SpeedBtn";
constexpr const char* Bubble = "GameManagers/WCanvas/InfoPanel/BgTrans";

// Most tests put a single obstacle on Spot and work it by taps. InRecord asks the map's record and
// ObsAt the entities on screen; mining takes an obstacle out of the record well before its entity
// goes, so the two can differ for a while.
class ExploreObstacles : public ExploreBoxFixture {
protected:
    static constexpr Cell Spot{5, 9};

    // The last field of an obstacle is its time: 0 means it can be mined, ObsData::DoneTime that
    // it is mined and its boxes wait to be collected, and another value is the clock time in
    // milliseconds at which a cool-down ends.
    static Mossvale::MapData WithObs(std::vector<Mossvale::DataObsAttr> obss, std::vector<Mossvale::DataBoxAttr> boxes = {},
                                     int open = 1) {
        Mossvale::MapData map = Seeded(boxes, open);
        for (auto& obs : obss) map.Obss.push_back(obs);
        return map;
    }
    // Null means that no entity stands on the cell, which the tests use as the sign that an
    // obstacle is gone. Entities without data are passed over.
    ObsEntity* ObsAt(Cell cell) {
        for (ObsEntity* obs : Explore().AllObsEntities()) {
            if (obs->Data() && obs->Data()->Row() == cell.row && obs->Data()->Col() == cell.col) return obs;
        }
        return nullptr;
    }
    bool InRecord(int id) {
        const auto& obss = Explore().CurMapData().Obss;
        return std::any_of(obss.begin(), obss.end(), [id](const auto& o) { return o.Id == id; });
    }
    Mossvale::WuiManager& Wui() { return *Mossvale::Mossvale::WuiManager; }
    int Energy() const { return Mossvale::UserInfo::CurUser().Energy; }
    // Counts the openings noted in `ui`, so a form that has closed again still counts.
    int Forms(int id) const { return static_cast<int>(std::count(ui.forms.begin(), ui.forms.end(), id)); }
    std::int64_t Now() { return Explore().NowMs(); }
    // Frames of `seconds` each, as a player away from the screen would not see.
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) app->RunFrame(seconds);
    }
};

// The expected values fit a chain as long as the target's level minus 4, with areas divided by
// chain length, rounded, as the number of areas per level. For 106006 on 6 areas that is 6 / 2 =
// 3, so areas 1-3 give level 1 and 4-6 level 2. For 109009 on 8 areas, 8 / 5 = 1.6 rounds to 2, so
// 8 open areas reach level 4 and not 5.
TEST(PermTargetId, FollowsTheOpenAreasAndRoundsHalvesUp) {
    struct Case { int target, areas, unlock, expect; };
    const Case cases[] = {
        {106006, 6, 1, 106001}, {106006, 6, 3, 106001}, {106006, 6, 4, 106002}, {106006, 6, 6, 106002},
        {109009, 8, 1, 109001}, {109009, 8, 2, 109001}, {109009, 8, 3, 109002}, {109009, 8, 7, 109004},
        {109009, 8, 8, 109004},
        // 7 areas over a 2-level chain: 3.5 rounds to 4, so areas 1-4 give level 1.
        {106006, 7, 4, 106001}, {106006, 7, 5, 106002},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mossvale::ObsPermEntity::TargetId(c.target, c.areas, c.unlock), c.expect)
            << c.target << " on " << c.areas << " areas with " << c.unlock << " open";
    }
    // 4 - 4 leaves a chain of no levels, so there is nothing to divide by.
    EXPECT_EQ(Mossvale::ObsPermEntity::TargetId(104004, 6, 2), std::nullopt) << "a target of level 4 gives none";
    // 2 / 5 = 0.4 rounds to 0 areas per level, which gives no level either.
    EXPECT_EQ(Mossvale::ObsPermEntity::TargetId(109009, 2, 2), std::nullopt) << "too few areas give none";
}

TEST_F(ExploreObstacles, DropRangesExcludeTheirUpperBound) {
    // 5001 drops 4001 in 2..4; its bag count after mining is 2 or 3, never 4.
    std::vector<Mossvale::DataObsAttr> obss;
    ASSERT_TRUE(Play(WithObs({{5001, Spot.row, Spot.col, {}, 0}})));
    ObsEntity* bush = ObsAt(Spot);
    ASSERT_NE(bush, nullptr);
    std::set<int> seen;
    // DictDrops rolls anew on each call, so many calls are made to see both counts turn up. Drops,
    // checked below, keeps its roll.
    for (int roll = 0; roll < 200; ++roll) {
        for (const auto& [id, count] : bush->DictDrops()) seen.insert(count);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    const auto& once = bush->Drops();
    EXPECT_EQ(bush->Drops(), once) << "rolled once per showing";
}

// Follows one mining from tap to end. The payment, the record and the bag are settled while the
// obstacle is still being mined; its entity, the task counts and the flights are checked once it
// is over.
TEST_F(ExploreObstacles, AWeedIsPaidMinedAndItsItemsReachTheBag) {
    ASSERT_TRUE(Play(WithObs({{1002, Spot.row, Spot.col, {}, 0}})));
    const int energy = Energy();
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2"));
    auto* panel = dynamic_cast<Mossvale::WMinePanel*>(Wui().CurExploreBase());
    ASSERT_NE(panel, nullptr) << "the mine panel opens";
    EXPECT_EQ(panel->EnergyShown(), "2");
    EXPECT_FALSE(panel->FreeShown());
    ASSERT_TRUE(Script("tap ui " + std::string(CutButton) + "\nwait 1"));
    EXPECT_EQ(Energy(), energy - 2) << "paid at once";
    EXPECT_FALSE(InRecord(1002)) << "settled at once";
    // The amounts are rolled, so they are read from the bag here and the task counts are later
    // compared with them.
    const int weeds = Orders().GetFoodNum(1001), patches = Orders().GetFoodNum(1002);
    EXPECT_GE(weeds, 1);
    EXPECT_GE(patches, 1);
    ASSERT_NE(ObsAt(Spot), nullptr) << "still mining";
    EXPECT_TRUE(ObsAt(Spot)->IsMining());
    // This tap falls into the running mining and must not charge a second time. Its wait brings
    // the time since the cut to about 2.2 s, by when the entity has gone.
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 1.2"));
    EXPECT_EQ(ObsAt(Spot), nullptr);
    // The obstacle counts once for its task, while the two items count by the number of pieces.
    EXPECT_EQ(Counted(1), 1) << "the weeds task once";
    EXPECT_EQ(Counted(1001), weeds);
    EXPECT_EQ(Counted(1002), patches);
    EXPECT_EQ(Forms(155), 2) << "one flight per item";
    EXPECT_EQ(Energy(), energy - 2) << "a tap while mining is refused";
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->Items.size(), 2u);
}

// The second round moves the camera away from the obstacle, so a flight aimed at a fixed world
// point, or at a place relative to the obstacle, would miss the button.
TEST_F(ExploreObstacles, MinedItemsFlyToTheOrderButtonWhereverTheCameraIs) {
    // The weed patch drops two kinds, the tuft one.
    constexpr Cell Tuft{3, 15};
    ASSERT_TRUE(Play(WithObs({{1002, Spot.row, Spot.col, {}, 0}, {1001, Tuft.row, Tuft.col, {}, 0}})));
    const Engine::GameObject* button = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/OrderBtnTrans");
    ASSERT_NE(button, nullptr);
    struct Case {
        Cell obstacle;
        Engine::Vec2 camera;  // from the obstacle
        int flights;
    };
    for (const Case c : {Case{Spot, {0, 0}, 2}, Case{Tuft, {-1.5f, 1.0f}, 1}}) {
        SCOPED_TRACE(c.obstacle.col);
        const Engine::Vec3 at = Explore().GetTile(c.obstacle.row, c.obstacle.col)->Pos;
        Explore().Input().SetCameraPos({at.x + c.camera.x, at.y + c.camera.y, 7});
        Frames(2);
        ASSERT_TRUE(Script("tap " + At(c.obstacle) + "\nwait 0.2\ntap ui " + std::string(CutButton) + "\nwait 1.5"));
        const ExploreScene::DropLandings landed = ExploreScene::FollowDropFlights(*app, 3);
        EXPECT_EQ(landed.flights, c.flights) << "one flight per item, all at once";
        EXPECT_FALSE(landed.spots.empty());
        // Read after the camera has been moved, in the same world coordinates as the landing
        // spots; half a unit of difference is allowed on each axis.
        const Engine::Vec3 target = button->GetTransform().Position();
        for (const Engine::Vec3& spot : landed.spots) {
            EXPECT_NEAR(spot.x, target.x, 0.5);
            EXPECT_NEAR(spot.y, target.y, 0.5);
        }
        EXPECT_EQ(ObsAt(c.obstacle), nullptr);
    }
}

// Nothing is charged, and a rolled 5 to 10 energy is paid within 0.1 s of the tap. The entity and
// the record are checked 2.1 s later, when the mining is over.
TEST_F(ExploreObstacles, AFreeEnergySourceShowsTheGiftIconAndPaysEnergy) {
    ASSERT_TRUE(Play(WithObs({{7003, Spot.row, Spot.col, {}, 0}})));
    const int energy = Energy();
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2"));
    auto* panel = dynamic_cast<Mossvale::WMinePanel*>(Wui().CurExploreBase());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FreeShown());
    ASSERT_TRUE(Script("tap ui " + std::string(CutButton) + "\nwait 0.1"));
    EXPECT_GE(Energy(), energy + 5);
    EXPECT_LT(Energy(), energy + 11);
    ASSERT_TRUE(Script("wait 2.1"));
    EXPECT_EQ(ObsAt(Spot), nullptr);
    EXPECT_FALSE(InRecord(7003));
}

TEST_F(ExploreObstacles, ShortOfEnergyOpensTheShopOnItsEnergyPage) {
    ASSERT_TRUE(Play(WithObs({{1003, Spot.row, Spot.col, {}, 0}})));
    // Set after the map is entered, so that it replaces the energy the save came with and falls
    // below the price.
    Mossvale::UserInfo::CurUser().Energy = 1;
    const int offers = shop.offers;
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2\ntap ui " + std::string(CutButton) + "\nwait 0.1"));
    EXPECT_EQ(shop.offers, offers + 1) << "the gift pack is asked first";
    EXPECT_EQ(Forms(154), 1);
    // A refused mining leaves everything as it was: the one energy is kept and the obstacle is
    // still in the record.
    EXPECT_EQ(Energy(), 1);
    EXPECT_TRUE(InRecord(1003));
}

// The boxes of a deposit are placed all together or not at all. A refusal shows the tip, keeps the
// bubble and must not change the roll, otherwise a player could tap again for better boxes.
TEST_F(ExploreObstacles, ADepositWithoutRoomKeepsItsBubbleAndLaterPlacesTheSameBoxes) {
    std::vector<Mossvale::DataBoxAttr> boxes;
    // Every cell of the first area except the deposit's own gets gold, which leaves no empty cell
    // at the start.
    for (const Cell& cell : FirstArea()) {
        if (cell.row != Spot.row || cell.col != Spot.col) boxes.push_back({103004, cell.row, cell.col});
    }
    ASSERT_TRUE(Play(WithObs({{4001, Spot.row, Spot.col, {}, ObsData::DoneTime}}, boxes)));
    ObsEntity* deposit = ObsAt(Spot);
    ASSERT_NE(deposit, nullptr);
    ASSERT_NE(deposit->Info(), nullptr) << "a done deposit shows its bubble";
    // Copied before the first tap, as the entity is gone by the time the placed boxes are compared
    // with it.
    const std::vector<int> drops = deposit->Drops();
    // The deposit itself and its bubble both ask for the boxes; the gold in
    // front of it keeps its own outline.
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2"));
    EXPECT_EQ(CountOf(106001), 0) << "no room";
    EXPECT_EQ(CountOf(103004), static_cast<int>(boxes.size())) << "no gold was touched";
    EXPECT_EQ(std::count(ui.tips.begin(), ui.tips.end(), "NoSpace"), 1);
    EXPECT_NE(deposit->Info(), nullptr);
    ASSERT_TRUE(Script("tap ui " + std::string(Bubble) + "\nwait 0.2"));
    EXPECT_EQ(std::count(ui.tips.begin(), ui.tips.end(), "NoSpace"), 2);
    EXPECT_NE(deposit->Info(), nullptr);
    // Four cells are freed, enough for the rolled boxes to fit.
    for (int n = 0; n < 4; ++n) Explore().RemoveLevelBox(Explore().GetOneBoxEntity(103004));
    ASSERT_TRUE(Script("wait 0.1\ntap " + At(Spot) + "\nwait 0.6"));
    EXPECT_EQ(ObsAt(Spot), nullptr);
    // The filling gold is 103004, so neither of these ids was on the map before and the counts
    // come from the deposit alone.
    for (int id : {106001, 103001}) {
        EXPECT_EQ(CountOf(id), std::count(drops.begin(), drops.end(), id)) << id;
    }
}

// The price is 3 plus the number of open areas: 4 energy with one open and 6 with three.
TEST_F(ExploreObstacles, APermanentResourceCostsMoreWithEachOpenArea) {
    for (int open : {1, 3}) {
        ASSERT_TRUE(Play(WithObs({{6001, Spot.row, Spot.col, {}, 0}}, {}, open)));
        ASSERT_NE(ObsAt(Spot), nullptr);
        EXPECT_EQ(ObsAt(Spot)->Data()->Energy(), 3 + open);
        Quit();
    }
}

// Runs the whole cycle on one resource: collect, cool down, fail to pay for a speed-up, pay for
// it, mine and collect again. The entity stays the same throughout, so `perm` is used from start
// to end.
TEST_F(ExploreObstacles, CollectingAPermanentResourceStartsItsCoolDownAndSpeedUpsArePriced) {
    ASSERT_TRUE(Play(WithObs({{6001, Spot.row, Spot.col, {}, ObsData::DoneTime}})));
    auto* perm = dynamic_cast<Mossvale::ObsPermEntity*>(ObsAt(Spot));
    ASSERT_NE(perm, nullptr);
    // A copy, to be compared with the second collection as well.
    const std::vector<int> drops = perm->Drops();
    const auto target = perm->TargetId();
    ASSERT_TRUE(target);
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.6"));
    EXPECT_EQ(CountOf(101001), std::count(drops.begin(), drops.end(), 101001));
    EXPECT_EQ(CountOf(*target), 1);
    auto* panel = dynamic_cast<Mossvale::WTimePanel*>(Wui().CurExploreBase());
    ASSERT_NE(panel, nullptr) << "the cool-down panel opens";
    EXPECT_EQ(panel->TimeShown(), "04:00:00");
    EXPECT_EQ(panel->DiamondShown(), "38");
    // Four hours are 4 * 3600 * 1000 = 14,400,000 ms. The record keeps the moment of the end and
    // not the time left, so a cool-down also runs on while the game is closed.
    EXPECT_EQ(perm->Data()->Attr()->Time, Now() + 14400000);
    EXPECT_TRUE(perm->CountTime());

    // Short of diamonds: the shop's diamond page, and the cool-down stays.
    Mossvale::UserInfo::CurUser().Diamond = 10;
    const std::int64_t end = perm->Data()->Attr()->Time;
    ASSERT_TRUE(Script("tap ui " + std::string(SpeedButton) + "\nwait 0.1"));
    EXPECT_EQ(Forms(154), 1);
    EXPECT_EQ(perm->Data()->Attr()->Time, end);
    // The opening was noted at once, but the form itself must have arrived before its tab can be
    // read.
    ASSERT_TRUE(Script("wait-until form-open 154 within 2\nwait 0.4"));
    const auto* shop = dynamic_cast<Mossvale::ExploreShopForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreShopForm));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->TabManager()->CurIndex(), Mossvale::ExploreShopForm::DiamondTab);
    // The shop has to be gone before the speed button is tapped again, so the script also checks
    // that it closed.
    ASSERT_TRUE(Script("tap ui \"UI Form Instances/UI Group - Default/ExploreShopForm/Panel/Bg/CloseBtn\"\n"
                       "wait 0.5\nexpect form-open 154 == false"));
    Mossvale::UserInfo::CurUser().Diamond = 50;
    ASSERT_TRUE(Script("tap ui " + std::string(SpeedButton) + "\nwait 0.1"));
    EXPECT_EQ(Diamonds(), 50 - 38);
    // A time of 0 is the state of a resource that can be mined, which is why the mine panel takes
    // over.
    EXPECT_EQ(perm->Data()->Attr()->Time, 0);
    EXPECT_NE(dynamic_cast<Mossvale::WMinePanel*>(Wui().CurExploreBase()), nullptr) << "the mine panel follows";
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    const auto kept = std::find_if(disk->Obss.begin(), disk->Obss.end(), [](const auto& o) { return o.Id == 6001; });
    ASSERT_NE(kept, disk->Obss.end());
    EXPECT_EQ(kept->Time, 0) << "stored with the spending";

    // Mined again and collected again: the same drops and one more target box.
    Mossvale::UserInfo::CurUser().Energy = 50;
    ASSERT_TRUE(Script("tap ui " + std::string(CutButton) + "\nwait 2.2\ntap " + At(Spot) + "\nwait 0.6"));
    // A permanent resource gives its first roll again, so two collections hold exactly twice the
    // boxes.
    EXPECT_EQ(CountOf(101001), 2 * std::count(drops.begin(), drops.end(), 101001));
    EXPECT_EQ(CountOf(*target), 2);
}

TEST_F(ExploreObstacles, SpeedUpsOfASecondOrLessAreFreeAndOthersCostByTheTable) {
    struct Case { std::int64_t leftMs; int price; };
    // 0.9 s is free as a second or less, and 20 s also comes to 0. 31 s costs 1, and the full four
    // hours cost 38, the price the cool-down panel shows.
    for (const Case c : {Case{900, 0}, Case{20000, 0}, Case{31000, 1}, Case{14400000, 38}}) {
        ASSERT_TRUE(Play(WithObs({{6001, Spot.row, Spot.col, {}, StartClockMs + c.leftMs}})));
        Mossvale::UserInfo::CurUser().Diamond = 100;
        ObsEntity* perm = ObsAt(Spot);
        ASSERT_NE(perm, nullptr);
        // Set again against the current clock, so that exactly `leftMs` remains at the call,
        // whatever entering the map took.
        perm->Data()->Attr()->Time = Now() + c.leftMs;
        // The seconds are cut to whole ones and one is added: 900 ms gives 1 and 31,000 ms gives
        // 32.
        perm->TimeEndAction(static_cast<int>(c.leftMs / 1000) + 1);
        EXPECT_EQ(Diamonds(), 100 - c.price) << c.leftMs << " ms left";
        Quit();
    }
}

// The cool-down ended a minute before the game's clock starts, so no panel was there to count it
// down. Entering the map alone must make the resource ready, and a tap then opens the mine panel
// and not the cool-down one.
TEST_F(ExploreObstacles, APermanentResourceThatCooledWhileAwayIsReadyAndMines) {
    ASSERT_TRUE(Play(WithObs({{6001, Spot.row, Spot.col, {}, StartClockMs - 60000}})));
    auto* perm = dynamic_cast<Mossvale::ObsPermEntity*>(ObsAt(Spot));
    ASSERT_NE(perm, nullptr);
    ASSERT_TRUE(Script("wait 0.3"));
    ASSERT_NE(perm->Figure(), nullptr) << "the figure loaded";
    EXPECT_EQ(perm->Figure()->CurrentClip(), "PerRes_1_2");
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2"));
    EXPECT_NE(dynamic_cast<Mossvale::WMinePanel*>(Wui().CurExploreBase()), nullptr);
}

// The panel counts by frame time, so frames of one second each take it through four hours quickly.
TEST_F(ExploreObstacles, TheCoolDownPanelCountsDownAndEndsOnce) {
    ASSERT_TRUE(Play(WithObs({{6001, Spot.row, Spot.col, {}, ObsData::DoneTime}})));
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.6"));
    auto* panel = dynamic_cast<Mossvale::WTimePanel*>(Wui().CurExploreBase());
    ASSERT_NE(panel, nullptr);
    Run(3, 1);
    EXPECT_EQ(panel->TimeShown(), "03:59:57");
    // 3 + 14,397 = 14,400 s, exactly the cool-down. The panel shows zero and is still open,
    // because the end comes when the count falls below 0.
    Run(14397, 1);
    EXPECT_EQ(panel->TimeShown(), "00:00:00");
    EXPECT_EQ(Wui().CurExploreBase(), panel);
    Run(1, 1);  // 14,401 s in all: the count drops below 0 and the mine panel is asked for
    EXPECT_EQ(Wui().CurExploreBase(), nullptr) << "the cool-down panel closed";
    Run(1, 1);  // a template asked for the first time arrives with the next frame, however long
    auto* mine = dynamic_cast<Mossvale::WMinePanel*>(Wui().CurExploreBase());
    ASSERT_NE(mine, nullptr) << "the end opened the mine panel";
    // Five more seconds would show a repeated end, as that would put another panel in place of
    // this one.
    Run(5, 1);
    EXPECT_EQ(Wui().CurExploreBase(), mine) << "it ended once";
}

// Fight enters a map whose monster has the given hit points and fails with a message when no
// monster stands there, so the tests can strike it right away.
class ExploreMonster : public ExploreObstacles {
protected:
    ::testing::AssertionResult Fight(int hp, int open = 1) {
        Mossvale::MapData map = Seeded({}, open);
        map.WitchHp = hp;
        auto played = Play(map);
        if (!played) return played;
        Explore().SetEnemy(nullptr);
        if (!Explore().GetEnemyEntity()) return ::testing::AssertionFailure() << "no monster";
        return ::testing::AssertionSuccess();
    }
};

// A hit of 90 on 80 points leaves 10 for the next monster, 170 - 10 = 160, and a hit of exactly 80
// leaves it whole. The surplus of 810 - 80 = 730 would exceed 170, but the next monster keeps 1
// point, so one hit opens one area at most. The monster given 200 survives with 110 and no area
// opens.
TEST_F(ExploreMonster, HitsCarryTheirSurplusToTheNextMonster) {
    struct Case { int hp, damage, area, left; };
    for (const Case c : {Case{80, 90, 2, 160}, Case{80, 80, 2, 170}, Case{80, 810, 2, 1}, Case{200, 90, 1, 110}}) {
        ASSERT_TRUE(Fight(c.hp));
        // Clears the counts from entering the map, so that the hit is counted once on its own,
        // whether or not it kills.
        RestartCounts();
        Explore().Enemy().Attacked(c.damage);
        EXPECT_EQ(Explore().CurMapData().UnlockArea, c.area) << c.damage;
        EXPECT_EQ(Explore().CurMapData().WitchHp, c.left) << c.damage;
        EXPECT_EQ(Counted(7), 1);
        // The record is right straight after the hit; the next monster and its panel need this
        // time to appear.
        ASSERT_TRUE(Script("wait 2"));
        Mossvale::EnemyEntity* enemy = Explore().GetEnemyEntity();
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->Panel(), nullptr);
        EXPECT_EQ(enemy->Panel()->HpShown(), std::to_string(c.left) + "/" + (c.area == 2 ? "170" : "80"));
        if (c.area == 2) {
            EXPECT_EQ(ui.talks.back(), 1 * 1000 + 2 * 10 + 2000001);
            EXPECT_TRUE(Explore().CloudsOf(2).empty()) << "area 2's clouds went";
        }
        Quit();
        ui.talks.clear();
    }
}

// With five areas open the surplus of 2000 - 1250 = 750 has no next monster to go to: the hit
// points stop at 0 and no dialogue opens. The entity is looked for after 2 s, so that the hit can
// play first.
TEST_F(ExploreMonster, TheLastAreasMonsterGoesAfterItsHit) {
    ASSERT_TRUE(Fight(1250, 5));
    Explore().Enemy().Attacked(2000);
    EXPECT_TRUE(Explore().UnlockAll());
    EXPECT_EQ(Explore().CurMapData().WitchHp, 0);
    ASSERT_TRUE(Script("wait 2"));
    EXPECT_EQ(Explore().GetEnemyEntity(), nullptr);
    EXPECT_TRUE(ui.talks.empty());
}

// Enters without a seeded map, so the 80 comes from the game's own start of a map.
TEST_F(ExploreMonster, ANewMapsFirstMonsterHasEightyHitPoints) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Explore().CurMapData().WitchHp, 80);
}

// One second after the cut the entity is still being mined, so the save must already hold the
// payment, the removal and the items together. If one were stored later, a kill here could cost
// energy for nothing or leave the obstacle to be mined twice.
TEST_F(ExploreObstacles, AKillOneSecondIntoAMiningFindsItAllSettled) {
    ASSERT_TRUE(Play(WithObs({{1002, Spot.row, Spot.col, {}, 0}})));
    const int energy = Energy();
    ASSERT_TRUE(Script("tap " + At(Spot) + "\nwait 0.2\ntap ui " + std::string(CutButton) + "\nwait 1"));
    Kill();
    BootOnSave();
    EXPECT_EQ(Energy(), energy - 2);
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    EXPECT_TRUE(std::none_of(disk->Obss.begin(), disk->Obss.end(), [](const auto& o) { return o.Id == 1002; }));
    EXPECT_EQ(disk->Items.size(), 2u);
}

}  // namespace
