// A returning level-11 player's trips to explore level 1 and back, played
// through touches on the real game headless: a first visit, and a map of
// the player's own where boxes merge, a pickup pays and the camera moves,
// all of which a restart keeps. The island's explore portal is not built
// yet: the script opens the level list the portal opens.
#include <gtest/gtest.h>

#include <string>

#include "ExploreBoxFixture.h"
#include "ExploreFixture.h"
#include "board/bundles/ShopBoxEntity.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/ObsData.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "store/ShopManager.h"

namespace {

class ExploreTrip : public ExploreFixture {
protected:
    // Draw commands of the last frame whose sprite starts with `prefix` and
    // whose rectangle lies on the screen.
    int OnScreen(const std::string& prefix) const {
        // The size of the headless screen in pixels. Since it starts at 0, its width and height
        // also serve as the right and bottom edges below.
        const Engine::Rect screen{0, 0, 540, 960};
        int count = 0;
        for (const auto& command : backend->LastFrame().commands) {
            if (command.kind != Engine::DrawCommand::Kind::Sprite || !command.sprite.starts_with(prefix)) continue;
            const Engine::Rect& r = command.screenRect;
            // The rectangle has to overlap the screen by more than an edge. One at x -20 with
            // width 20 ends at 0 and is not counted.
            const bool inside = r.x + r.width > screen.x && r.x < screen.width && r.y + r.height > screen.y &&
                                r.y < screen.height;
            count += inside ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ExploreTrip, ToLevelOneAndBackWithTheMapSavedAndNoSecondDialogue) {
    BootReturning();
    // The script waits for conditions with time limits instead of fixed times, because loading a
    // level takes a varying number of frames. The level counts as entered once the procedure has
    // changed and the clouds have gone.
    ASSERT_TRUE(Script(
        "open-form 151\n"                                   // the explore portal's list
        "wait-until form-open 151 within 1\n"
        "wait 0.4\n"
        "tap ui \"" + Row(1) + "/GoBtn\"\n"
        "wait-until form-open 104 within 1\n"               // under the clouds
        "wait-until procedure == ProcedureExplore within 6\n"
        "wait-until form-open 104 == false within 3\n"
        "wait 0.5\n"
        "expect form-open 152\n"
        "expect form-open 124\n"                             // the level's first dialogue
        "expect cell-box 3 11 == 107001\n"
        "expect explore-record Id == 1\n"
        "expect explore-record UnlockArea == 1"));
    EXPECT_EQ(OnScreen("ExCat"), 1) << "the cat is on screen";
    EXPECT_GT(OnScreen("Obs_"), 5) << "so are the first area's obstacles";
    ASSERT_TRUE(Script(
        "tap screen 270 480\nwait 0.6\ntap screen 270 480\nwait 0.6\n"   // the dialogue's two lines
        "expect form-open 124 == false\n"
        "tap ui \"" + std::string(ExploreScene::Screen) + "/MainBtnTrans\"\n"
        "wait-until procedure == ProcedureMain within 6\n"
        "wait-until touch-on within 2\n"
        "wait-until form-open 104 == false within 3\n"
        "expect tile-box 16 6 == 1301\nexpect tile-box 17 6 == 1301\nexpect tile-box 18 9 == 1301\n"
        "expect object-exists \"Main/Main Camera\""));
    // Leaving the level has to write the map, so the record is read from storage here and not from
    // memory.
    const auto saved = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Id, 1);
    EXPECT_EQ(saved->UnlockArea, 1);
    const auto& info = *Explore().CurInfo();
    bool cat = false;
    // In the level's data the cat's x is a row and its y a column.
    for (const auto& box : saved->Boxs) cat = cat || (box.Id == 107001 && box.Row == info.CatPos.x && box.Col == info.CatPos.y);
    EXPECT_TRUE(cat) << "the cat waits on its cell";
    // The level's camera position is stored without the map's offset of 100 on both axes, so the
    // saved position is larger by that much. The 7 is the zoom of a new map.
    EXPECT_EQ(saved->CameraPos, (Engine::Vec3{info.CameraPos.x + 100, info.CameraPos.y + 100, 7}));

    // The second trip finds a saved record, so the level's first dialogue must not open again and
    // the cat must stand on the same cell.
    ASSERT_TRUE(Script(
        "open-form 151\nwait-until form-open 151 within 1\nwait 0.4\n"
        "tap ui \"" + Row(1) + "/GoBtn\"\n"
        "wait-until procedure == ProcedureExplore within 6\n"
        "wait-until form-open 104 == false within 3\n"
        "wait 0.5\n"
        "expect form-open 124 == false\n"
        "expect cell-box 3 11 == 107001"));
}

// The shipped level 1 on a new map: the weed three rows under the cat is
// in reach; its items reach the bag the cat's order form shows.
TEST_F(ExploreTrip, ANewMapsWeedFillsTheBagTheCatsFormShows) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(EndTalk());
    const Mossvale::LevelTile* weed = Explore().GetTile(6, 10);
    ASSERT_NE(weed, nullptr);
    // A zoom of 7 shows 14 units of height. Looking 1.5 units above the weed keeps both the weed
    // and the cat's cell on screen, and the script has to tap both.
    Explore().Input().SetCameraPos({weed->Pos.x, weed->Pos.y + 1.5f, 7});
    Frames(2);
    const std::string form = "UI Form Instances/UI Group - Default/ExploreOrderForm/Panel/Bg/";
    // The wait of 2.3 seconds covers the cutting and the flight of the items into the bag. On a
    // new map the weed's item is the first one collected, so only the first bag cell may be shown.
    ASSERT_TRUE(Script(
        "expect cell-obstacles 6 10 == 1001:0\n"
        "tap cell 6 10\nwait 0.2\n"
        "tap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 2.3\n"
        "expect cell-obstacles 6 10 == \"\"\n"
        "tap cell 3 11\nwait 0.4\n"
        "expect form-open 153\n"
        "expect object-active \"" + form + "Bag/Item0\" == true\n"
        "expect object-active \"" + form + "Bag/Item1\" == false"));
    auto& orders = Explore().OrderManager();
    const int weeds = orders.GetFoodNum(1001);
    // The weed drops one or two items by chance. The form's text is therefore compared with the
    // number the manager holds and not with a fixed one.
    EXPECT_GE(weeds, 1);
    EXPECT_LE(weeds, 2);
    EXPECT_TRUE(Script("expect text \"" + form + "Bag/Item0/FoodNum\" == " + std::to_string(weeds)));
    EXPECT_EQ(orders.AllOrder().size(), 6u);
}

// Adds nothing of its own: it gives these tests a suite name apart from the trips, on the fixture
// that can seed boxes.
class ExploreMapPlay : public ExploreBoxFixture {};

TEST_F(ExploreMapPlay, MergeCollectZoomAndPanThenLeaveAndFindItAllAfterARestart) {
    // The three roses lie on a diagonal. Dragging the first onto the middle one joins all three
    // there as 106002 and empties the other two cells.
    const Cell a{4, 8}, drop{5, 9}, third{6, 10}, pickup{4, 12};
    ASSERT_TRUE(Play(Seeded({{Rose, a.row, a.col}, {Rose, drop.row, drop.col}, {Rose, third.row, third.col},
                             {103004, pickup.row, pickup.col}})));
    const int gold = Gold();
    ASSERT_TRUE(Script(
        "drag " + At(a) + " to " + At(drop) + " over 0.4\n"   // one box onto the other two
        "wait 0.6\n"
        "expect cell-box 5 9 == 106002\n"
        "expect cell-box 4 8 == 0\n"
        "expect cell-box 6 10 == 0\n"
        "tap " + At(pickup) + "\n"                            // the gold pickup
        "wait 1.5\n"
        "expect cell-box 4 12 == 0"));
    // The pickup 103004 pays 27 gold. The same sum is checked after the restart, where a pickup
    // that was paid but not removed from the saved map would show up.
    EXPECT_EQ(Gold(), gold + 27);
    const Engine::Vec3 before = *Explore().Input().CameraPos();
    ASSERT_TRUE(Script("pinch screen 270 480 by 1.25 over 0.3\nwait 0.1"));
    const Engine::Vec3 zoomed = *Explore().Input().CameraPos();
    // z is half the height in view, so a smaller value is closer: 7 / 1.25 gives 5.6.
    EXPECT_NEAR(zoomed.z, 7 / 1.25f, 0.05f) << "fingers apart zoom in";
    ASSERT_TRUE(Script("drag screen 270 300 to screen 270 500 over 0.3\nwait 0.1"));
    const Engine::Vec3 panned = *Explore().Input().CameraPos();
    // At zoom 5.6 the 960 pixels show 11.2 units, about 85.7 pixels each, so a drag of 200 pixels
    // moves the camera by about 2.33. Measuring from the position before the pinch also proves
    // that a pinch around the screen's centre does not shift the view.
    EXPECT_NEAR(panned.y, before.y - 200 / (960 / (2 * zoomed.z)), 0.05f) << "the ground follows the finger";
    EXPECT_NEAR(panned.x, before.x, 0.01f);
    // The drag began on the map, so it must move the camera and leave the merged box where it was.
    ASSERT_TRUE(Script("expect cell-box 5 9 == 106002"));

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Gold(), gold + 27);
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(Script("expect cell-box 5 9 == 106002\nexpect cell-box 4 12 == 0\nexpect cell-box 4 8 == 0"));
    EXPECT_EQ(Gold(), gold + 27);
    // Zoom and position both come from the saved map. A camera reset on entry would be back at z
    // 7.
    const Engine::Vec3 again = *Explore().Input().CameraPos();
    EXPECT_NEAR(again.y, panned.y, 0.01f);
    EXPECT_NEAR(again.z, zoomed.z, 0.01f) << "the zoom is kept with the map";
}

// Level 1 near its end: two of the four cursed objects lifted, the roses
// and crowns of the first and third targets made, a magic gem next to the
// third object and a pair of shears from an order beside it.
TEST_F(ExploreMapPlay, AMapNearItsEndIsFinishedAndItsCampClaimedOnTheIsland) {
    using Mossvale::ObsData;
    const Cell house{5, 11}, third{7, 7};
    // Three 106006 and three 101004 are the pieces the two targets ask for. 101002 lies beside the
    // object at 7 7 and is used up there, while 105001 belongs to no target and must survive the
    // ending.
    Mossvale::MapData map = Seeded({{106006, 2, 6}, {106006, 2, 8}, {106006, 2, 10}, {101004, 3, 5}, {101004, 3, 7},
                                    {101004, 3, 9}, {101002, 6, 8}, {105001, 6, 6}});
    map.Obss.push_back({9001, house.row, house.col, {}, 0});
    // DoneTime marks an object as already lifted. Two start that way, the test lifts the third,
    // and the fourth at 8 6 stays, so three lifted ones are enough to finish the level.
    map.Obss.push_back({8001, 1, 5, {}, ObsData::DoneTime});
    map.Obss.push_back({8001, 1, 7, {}, ObsData::DoneTime});
    map.Obss.push_back({8001, third.row, third.col, {}, 0});
    map.Obss.push_back({8001, 8, 6, {}, 0});
    ASSERT_TRUE(Play(map));
    // Lifting the object uses up the gem at 6 8. The dialogue that opens has to be ended before
    // the house can be tapped.
    ASSERT_TRUE(Script(
        "tap " + At(third) + "\nwait 0.2\n"
        "tap ui GameManagers/WCanvas/WRemovePanel/DoneBtnObj\n"
        "wait 0.7\n"
        "expect form-open 124\n"                      // the third lifted curse's dialogue
        "expect cell-box 6 8 == 0"));
    EXPECT_EQ(ui.talks.back(), 2001601);
    ASSERT_TRUE(EndTalk());
    // Finishing takes the target pieces from the board, checked on one cell of each kind, and sets
    // DoneId. The shears at 6 6 show that nothing else is removed.
    ASSERT_TRUE(Script(
        "tap " + At(house) + "\nwait 0.3\n"
        "expect form-open 157\n"
        "tap ui \"UI Form Instances/UI Group - Default/ExploreEndForm/Panel/Bg/DoneBtnObj\"\n"
        "wait 0.7\n"
        "expect form-open 124\n"                      // the closing dialogue
        "expect explore-record DoneId == 1\n"
        "expect cell-box 2 6 == 0\nexpect cell-box 3 5 == 0\n"
        "expect cell-box 6 6 == 105001"));
    EXPECT_EQ(ui.talks.back(), 2001701);
    ASSERT_TRUE(Leave());

    const std::string claim = Row(1) + "/CanClaimObj/GetBtn";
    // The reward is claimed from the level list on the island, and the claim button's parent is
    // active only because the level was finished. Closing the choice form leaves the camp
    // unplaced, so it goes into a bag.
    ASSERT_TRUE(Script(
        "open-form 151\nwait-until form-open 151 within 1\nwait 0.4\n"
        "expect object-active \"" + Row(1) + "/CanClaimObj\" == true\n"
        "tap ui \"" + claim + "\"\nwait 0.2\n"
        "tap ui \"" + std::string(ExploreScene::ChoiceForm) + "/Panel/Bg/CloseBtn\"\nwait 1"));
    const auto& bundles = Mossvale::UserInfo::CurMapInfo().RewardBoxs;
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles.front().Ids, std::vector<std::int32_t>{90101});

    // The game is started again from storage, so the finished level, the claim mark and the bag
    // must all have been saved. A lost claim mark would let the reward be taken twice.
    Quit();
    BootOnSave();
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().DoneId, 1);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().GotReward, 1);
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs.size(), 1u);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs.front().Ids, std::vector<std::int32_t>{90101});
    ASSERT_TRUE(Script("wait 1"));
    // The record above is only data. These are the live bags built from it, which shows that the
    // island really places the bag after loading.
    const auto bags = Mossvale::Mossvale::ShopManager->MapBoxes();
    ASSERT_EQ(bags.size(), 1u) << "the camp waits in its bag on the island";
    EXPECT_EQ(bags.front()->Ids(), std::vector<std::int32_t>{90101});
}

// A map of the player's own with two weeds beside the cat and six orders,
// the first of which the weeds' items complete.
TEST_F(ExploreMapPlay, MinedItemsCompleteAnOrderAndTheWaitRunsOnWhileAway) {
    const Cell weeds[] = {{4, 10}, {4, 12}};
    Mossvale::MapData map = Seeded({});
    for (const Cell weed : weeds) map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
    // The bag already covers 1002 and 3001, so only the two 1001 are missing. A weed gives at
    // least one, so two weeds are always enough, whatever they drop.
    map.Orders.push_back({{{1001, 2}, {1002, 1}, {3001, 1}}, {{102001, 1}, {103001, 2}}});
    // These ask for 9 each of items that are never collected here. The dot therefore depends on
    // the first order alone and must go out once that order is paid.
    for (int i = 0; i < 5; ++i) map.Orders.push_back({{{1003, 9}, {2003, 9}, {3003, 9}}, {{102001, 1}, {103001, 1}}});
    map.Items = {{1002, 1}, {3001, 1}};
    ASSERT_TRUE(Play(map));
    const std::string dot = "\"" + std::string(ExploreScene::Screen) + "/OrderBtnTrans/Tip\"";
    ASSERT_TRUE(Script("expect object-active " + dot + " == false"));
    for (const Cell weed : weeds) {
        ASSERT_TRUE(Script("tap " + At(weed) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 2.3"));
    }
    // The items reach the bag through mining, so the dot has to follow bag changes during play and
    // not just the state on entry.
    ASSERT_TRUE(Script("expect object-active " + dot + " == true"));   // an order can be done
    const std::string form = "UI Form Instances/UI Group - Default/ExploreOrderForm/Panel/Bg/";
    ASSERT_TRUE(Script(
        "tap " + At(CatCell) + "\nwait 0.4\n"
        "expect form-open 153\n"
        "tap ui \"" + form + "OrderPanel/OrderObj/DoneBtnObj\"\nwait 0.7\n"
        "expect form-open 153 == false\n"
        "expect object-active " + dot + " == false"));
    EXPECT_EQ(CountOf(102001), 1) << "the order's pieces stand beside the cat";
    EXPECT_EQ(CountOf(103001), 2);
    // Completing the order took the list from six to five and started the wait, so this moment
    // serves as its start for the return below.
    const std::int64_t completed = Explore().NowMs();
    // Deleting another order leaves four and must not restart the wait. A restart would move the
    // time left on return away from 15.
    ASSERT_TRUE(Script(
        "tap " + At(CatCell) + "\nwait 0.4\n"
        "tap ui \"" + form + "OrderPanel/OrderObj/DeleteBtn\"\nwait 0.2\n"
        "tap ui \"" + form + "CloseBtn\"\nwait 0.4"));
    ASSERT_TRUE(Leave());
    Quit();

    // Back 1.5 intervals (45 s) after the order was completed.
    BootOnSave(Engine::AssetPaths(), completed + 45000);
    ASSERT_TRUE(Enter(1));
    auto& orders = Explore().OrderManager();
    ASSERT_NE(orders.TimeOrder(), nullptr);
    EXPECT_EQ(orders.AllOrder().size(), 6u) << "five orders and the waiting slot";
    EXPECT_EQ(Explore().CurMapData().Orders.size(), 5u);
    EXPECT_EQ(orders.TimeOrder()->Time(), 15) << "half an interval left";
}

}  // namespace
