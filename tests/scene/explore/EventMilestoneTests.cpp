// The February event played through touches on the real game headless, on
// 10 February 2024 by a level-11 player with five island areas open: the
// event button opens the event levels, level 101 starts with its first
// dialogue; on the map the player mines, merges, fulfils the cat's order,
// beats the first monster and claims a star; entering again offers the gift
// pack by itself, which the player buys; a restart finds it all in the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GiftStoreFixture.h"
#include "engine/core/LocalDateTime.h"
#include "explore/ExploreMapHelper.h"
#include "explore/MapData.h"
#include "explore/tasks/ExploreTask.h"
#include "explore/tasks/ExploreTaskForm.h"
#include "explore/tasks/ExploreTaskItem.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"

namespace {

using Mossvale::Vector3Int;
using Answer = TestStoreService::Answer;

// On the local clock: inside the event.
constexpr const char* February10 = "2024-02-10T10:00";
constexpr const char* EventBtn = "UI Form Instances/UI Group - Main/MainForm/RightSide/EventBtn";
constexpr const char* TaskForm = "UI Form Instances/UI Group - Default/ExploreTaskForm/Panel/Bg/";

class EventMilestone : public GiftStoreFixture {
protected:
    // Level 101's cat, and the cells of its first area the run plays on.
    static constexpr Cell CatAt{3, 13};
    static constexpr Cell Weeds[] = {{3, 11}, {5, 11}};
    static constexpr Cell A{4, 12}, Drop{5, 13}, Third{4, 14};
    static constexpr Cell Balls[] = {{2, 12}, {2, 14}, {3, 15}};
    static constexpr int Ball3 = 102003;

    // The normal slot's map, which the event never touches.
    static Mossvale::MapData NormalMap() {
        Mossvale::MapData map = Seeded({{Rose, 4, 8}});
        map.TaskNum = 15;
        return map;
    }

    // A level-11 player past the tutorial with five island areas open, on the event's date.
    void BootFirst() {
        Seed seed;
        seed.energy = 100;
        seed.openAreas = 5;
        seed.date = February10;
        seed.normal = NormalMap();
        BootReturning(seed);
        Attach();
    }
    // Closes the game and starts it again on the save, on the same date.
    void RestartOnDate() {
        Quit();
        const auto clockMs = Engine::ParseLocalDateTime(February10);
        ASSERT_TRUE(clockMs);
        BootOnSave(Engine::AssetPaths(), *clockMs);
        Attach();
    }

    // From the island: the event button, then level 101's go button.
    ::testing::AssertionResult EnterByEventButton() {
        auto listed = Script(std::string("expect object-active \"") + EventBtn + "\"\ntap ui \"" + EventBtn +
                             "\"\nwait-until form-open 159 within 1\nwait 0.4");
        if (!listed) return listed;
        auto tapped = TapGo(101);
        if (!tapped) return tapped;
        auto entered = Script("wait-until procedure == ProcedureExplore within 6\nwait-until form-open 104 == false within 3");
        if (!entered) return entered;
        Settle();
        return ::testing::AssertionSuccess();
    }
    void LookAt(Cell cell) {
        if (const Mossvale::LevelTile* tile = Explore().GetTile(cell.row, cell.col)) {
            Explore().Input().SetCameraPos({tile->Pos.x, tile->Pos.y, 7});
        }
        Frames(2);
    }

    // What the player has made of the map since the first visit, as a save
    // of a later day holds it: the cat, two roses and a third, three magic
    // balls, two weeds and an order the weeds' items complete.
    static void PlayedSince(Mossvale::MapData& map) {
        map.Boxs.clear();
        map.Obss.clear();
        map.Boxs.push_back({Cat, CatAt.row, CatAt.col});
        for (const Cell rose : {A, Drop, Third}) map.Boxs.push_back({Rose, rose.row, rose.col});
        for (const Cell ball : Balls) map.Boxs.push_back({Ball3, ball.row, ball.col});
        for (const Cell weed : Weeds) map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
        map.Orders.clear();
        map.Orders.push_back({{{1001, 2}, {1002, 1}, {3001, 1}}, {{102001, 1}, {103001, 2}}});
        for (int i = 0; i < 5; ++i) map.Orders.push_back({{{1003, 9}, {2003, 9}, {3003, 9}}, {{102001, 1}, {103001, 1}}});
        map.Items = {{1002, 1}, {3001, 1}};
        map.WitchHp = 200;
    }
};

TEST_F(EventMilestone, TheFebruaryEventFromTheButtonToTheBoughtGiftSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(BootFirst());

    // The event button, level 101 and its first dialogue.
    ASSERT_TRUE(EnterByEventButton());
    ASSERT_TRUE(Script("expect form-open 124\nexpect explore-record Id == 101\nexpect explore-record UnlockArea == 1"));
    ASSERT_TRUE(EndTalk());
    EXPECT_EQ(std::count(ui.forms.begin(), ui.forms.end(), 160), 0) << "a new map offers no pack";
    ASSERT_TRUE(Leave());

    // A later day: the player has worked the map since.
    Quit();
    {
        Mossvale::TovSettingHelper disk(root / "save");
        ASSERT_TRUE(disk.Load());
        auto map = disk.GetObject<Mossvale::MapData>(Mossvale::SaveKeys::EventMap);
        ASSERT_TRUE(map);
        ASSERT_EQ(map->Id, 101);
        PlayedSince(*map);
        disk.SetObject(Mossvale::SaveKeys::EventMap, *map);
        ASSERT_TRUE(disk.Save());
    }
    ASSERT_NO_FATAL_FAILURE(RestartOnDate());
    ASSERT_TRUE(EnterByEventButton());
    EXPECT_FALSE(GiftForm()) << "one area open: no offer";
    Explore().SetEnemy(nullptr);
    LookAt(A);

    // Mine, merge, fulfil the order, beat the monster.
    for (const Cell weed : Weeds) {
        ASSERT_TRUE(Script("tap " + At(weed) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 2.3"));
    }
    ASSERT_TRUE(Script("drag " + At(A) + " to " + At(Drop) + " over 0.4\nwait 0.6\nexpect cell-box " +
                       std::to_string(Drop.row) + " " + std::to_string(Drop.col) + " == 106002"));
    const std::string order = "UI Form Instances/UI Group - Default/ExploreOrderForm/Panel/Bg/";
    ASSERT_TRUE(Script("tap " + At(CatAt) + "\nwait 0.4\nexpect form-open 153\n"
                       "tap ui \"" + order + "OrderPanel/OrderObj/DoneBtnObj\"\nwait 0.7\nexpect form-open 153 == false"));
    for (const Cell ball : Balls) ASSERT_TRUE(Script("tap " + At(ball) + "\nwait 1.5"));
    EXPECT_EQ(Explore().CurMapData().UnlockArea, 2) << "the first monster is beaten";
    ASSERT_TRUE(Script("wait 3"));
    ASSERT_TRUE(EndTalk());

    // The monster task's first star.
    ASSERT_TRUE(Script("tap ui \"" + std::string(ExploreScene::Screen) + "/TaskBtn\"\nwait 0.4\nexpect form-open 156"));
    auto* tasks = dynamic_cast<Mossvale::ExploreTaskForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreTaskForm));
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->TaskItems()[0]->Task()->Info().Id, 7);
    ASSERT_TRUE(Script("tap ui \"" + std::string(TaskForm) + "Tasks/Content/Task0\"\nwait 1.5"));
    const int score = Explore().CurMapData().TaskNum;
    EXPECT_EQ(score, 5);
    ASSERT_TRUE(Script("tap ui \"" + std::string(TaskForm) + "CloseBtn\"\nwait 0.4"));
    const std::vector<Mossvale::FoodAttr> bag = Explore().CurMapData().Items;
    ASSERT_TRUE(Leave());

    // Entering again, the pack offers itself; the player buys it and leaves.
    const int energy = Energy(), diamonds = Diamonds();
    ASSERT_TRUE(EnterByEventButton());
    ASSERT_TRUE(Script("wait-until form-open 160 within 2\nwait 0.4"));
    store->answer = Answer::Deliver;
    ASSERT_TRUE(TapGift("BuyBtn"));
    EXPECT_FALSE(GiftForm());
    ASSERT_TRUE(Script("wait 1.5"));
    ASSERT_TRUE(Leave());

    // After a restart.
    ASSERT_NO_FATAL_FAILURE(RestartOnDate());
    const Mossvale::MapData& event = Mossvale::UserInfo::CurEventMapInfo();
    EXPECT_EQ(event.Id, 101);
    EXPECT_EQ(event.UnlockArea, 2);
    EXPECT_EQ(event.GiftId, 1);
    EXPECT_EQ(event.TaskNum, score);
    EXPECT_EQ(event.Tasks[6], (Vector3Int{3, 1, 0}));
    EXPECT_EQ(event.Items, bag);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo(), NormalMap()) << "the normal slot is untouched";
    EXPECT_EQ(Energy(), energy + 1288);
    EXPECT_EQ(Diamonds(), diamonds + 888);
}

}  // namespace
