// The cat's orders in the real game headless: the six orders of a new map,
// the refills the time away makes good, the waiting slot and its price, the
// order form's bag, rows and panel through touches, paying with items or
// diamonds next to the cat, and what a kill or another map's record keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "ExploreBoxFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "explore/MapData.h"
#include "explore/orders/ExploreOrder.h"
#include "explore/orders/ExploreOrderCells.h"
#include "explore/orders/ExploreOrderEventArgs.h"
#include "explore/orders/ExploreOrderForm.h"
#include "explore/orders/ExploreOrderManager.h"
#include "explore/orders/ExploreOrderPanel.h"
#include "explore/orders/ExploreOrderView.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::ExploreOrderAttr;
using Mossvale::ExploreOrderManager;

constexpr const char* Form = "UI Form Instances/UI Group - Default/ExploreOrderForm";

// These reward functions are static, so the table needs no booted game. The totals 31 and 32 sit
// on either side of a step: 31 still gives two of 102001, while 32 gives one of the next piece,
// 102002.
TEST(ExploreOrderRewards, FollowTheTotalsAndTheDraw) {
    struct Ball { int total, id, count; };
    for (const Ball b : {Ball{5, 102001, 1}, Ball{16, 102001, 2}, Ball{31, 102001, 2}, Ball{32, 102002, 1}}) {
        EXPECT_EQ(ExploreOrderManager::BallReward(b.total), (Mossvale::Vector2Int{b.id, b.count})) << b.total;
    }
    struct Second { int total; bool thorn; int draw, id, count; };
    // A thorn order gets the thorn item passed in as the third argument. Otherwise the draw
    // decides: up to 85 it gives 103002 and from 86 on 104001, so 85 and 86 pin the border and 0
    // and 99 the ends.
    const Second cases[] = {
        {20, true, 0, 105001, 2},    // level 1's thorn chain
        {40, false, 0, 103002, 1},   // gold
        {40, false, 85, 103002, 1},
        {40, false, 86, 104001, 2},  // diamonds
        {40, false, 99, 104001, 2},
    };
    for (const Second& c : cases) {
        EXPECT_EQ(ExploreOrderManager::SecondReward(c.total, c.thorn, 105001, c.draw), (Mossvale::Vector2Int{c.id, c.count}))
            << c.total << " " << c.thorn << " " << c.draw;
    }
    // The argument is the number of open areas and the result is in seconds. Zero open areas is a
    // valid input, and a number past the last entry must be held at 600 instead of reading beyond
    // the table.
    EXPECT_EQ(ExploreOrderManager::OrderInterval(0), 30);
    EXPECT_EQ(ExploreOrderManager::OrderInterval(2), 60);
    EXPECT_EQ(ExploreOrderManager::OrderInterval(11), 600);
    EXPECT_EQ(ExploreOrderManager::OrderInterval(14), 600) << "larger maps keep the last interval";
}

// Each test seeds a map record, boots the game on it with Play, and then drives the order form by
// touch. Checks read the manager, the live map record and the form's texts, so a mismatch between
// those three shows up.
class ExploreOrders : public ExploreBoxFixture {
protected:
    // Each need and reward is a pair of id and amount. The default rewards are two single pieces,
    // for tests that do not care what an order pays.
    static ExploreOrderAttr Order(std::vector<Mossvale::Vector2Int> needs,
                                  std::vector<Mossvale::Vector2Int> rewards = {{102001, 1}, {103001, 1}}) {
        return ExploreOrderAttr{std::move(needs), std::move(rewards)};
    }
    // A level-1 map with these orders standing since `since` and this bag.
    static Mossvale::MapData WithOrders(std::vector<ExploreOrderAttr> orders, std::vector<Mossvale::FoodAttr> items,
                                        std::int64_t since, int open = 1, std::vector<Mossvale::DataBoxAttr> boxes = {}) {
        // Seeded gives the base record and only the order fields are replaced. The time is in
        // milliseconds, and 0 stands for no wait running, which fits a full list of six.
        Mossvale::MapData map = Seeded(boxes, open);
        map.Orders = std::move(orders);
        map.Items = std::move(items);
        map.OrderTime = since;
        return map;
    }
    // Six orders that ask for 9 of each of three items. Even fifty of 1001 leave 2001 and 3001
    // missing, so none of them can be completed from the bags these tests use.
    static std::vector<ExploreOrderAttr> Six() {
        std::vector<ExploreOrderAttr> six;
        for (int i = 0; i < 6; ++i) six.push_back(Order({{1001, 9}, {2001, 9}, {3001, 9}}));
        return six;
    }
    ExploreOrderManager& Manager() { return Explore().OrderManager(); }
    // AllOrder also returns the waiting slot when there is one, so this count leaves it out. With
    // five orders and a running wait AllOrder has six entries and Standing gives 5.
    int Standing() {
        auto all = Manager().AllOrder();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](auto* o) { return !o->TimeOrder(); }));
    }
    // Gives null while the form is closed, which the tests use as their check for closing. Fetch
    // the form again after each close and reopen instead of keeping the pointer.
    Mossvale::ExploreOrderForm* OrderForm() {
        auto* form = Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreOrderForm);
        return dynamic_cast<Mossvale::ExploreOrderForm*>(form);
    }
    ::testing::AssertionResult OpenForm() { return Script("tap " + At(CatCell) + "\nwait 0.4"); }
    ::testing::AssertionResult Tap(const std::string& path) {
        // Paths are relative to the form's Bg object. The short wait lets the game handle the
        // touch before the test reads any result.
        return Script("tap ui \"" + std::string(Form) + "/Panel/Bg/" + path + "\"\nwait 0.2");
    }
    std::string Shown(const std::string& path) {
        Engine::GameObject* object = app->GetWorld().Find(std::string(Form) + "/Panel/Bg/" + path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    int Food(int id) { return Manager().GetFoodNum(id); }
};

TEST_F(ExploreOrders, ANewMapHasSixOrdersNoWaitAndItsOrdersFromTheLevelsPool) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Standing(), 6);
    EXPECT_EQ(Manager().TimeOrder(), nullptr);
    EXPECT_EQ(Explore().CurMapData().OrderTime, 0);
    ASSERT_EQ(Explore().CurMapData().Orders.size(), 6u);
    for (const auto& order : Explore().CurMapData().Orders) {
        ASSERT_EQ(order.Needs.size(), 3u);
        // The three comparisons cover every pair, so no order may ask for the same item twice.
        EXPECT_NE(order.Needs[0].x, order.Needs[1].x);
        EXPECT_NE(order.Needs[1].x, order.Needs[2].x);
        EXPECT_NE(order.Needs[0].x, order.Needs[2].x);
        int total = 0;
        bool thorn = false;
        for (const auto& need : order.Needs) {
            // Item 4001 is the thorn item of this level and has its own smaller range. As needs
            // are distinct, an order holds it at most once, so totals run from 5 (1+2+2) to 12
            // (4+4+4).
            const bool isThorn = need.x == 4001;
            thorn = thorn || isThorn;
            // Made while no area was open: thorn items 1 to 3, others 2 to 4.
            EXPECT_GE(need.y, isThorn ? 1 : 2);
            EXPECT_LE(need.y, isThorn ? 3 : 4);
            EXPECT_NE(need.x, 4002) << "not level 101's item";
            total += need.y;
        }
        ASSERT_EQ(order.Rewards.size(), 2u);
        EXPECT_EQ(order.Rewards[0], ExploreOrderManager::BallReward(total));
        // The draw behind a saved order is not known here, so only thorn orders can be checked
        // exactly. Their second reward must equal the one for draw 0, whatever was drawn.
        if (thorn) {
            EXPECT_EQ(order.Rewards[1], ExploreOrderManager::SecondReward(total, true, 105001, 0));
        }
    }
}

TEST_F(ExploreOrders, TimeAwayMakesOneOrderPerWholeIntervalUpToSix) {
    const std::vector<ExploreOrderAttr> six = Six();
    const std::vector<ExploreOrderAttr> three(six.begin(), six.begin() + 3);
    // 75 seconds at 30 seconds per order are two whole intervals and 15 seconds over. Three orders
    // become five, and the remainder must stay in the running wait.
    const std::int64_t since = StartClockMs - 75000;
    ASSERT_TRUE(Play(WithOrders(three, {}, since)));
    EXPECT_EQ(Standing(), 5);
    EXPECT_EQ(Explore().CurMapData().Orders.size(), 5u);
    // The start moves on by whole intervals and is not set to the present. Setting it to now would
    // lose the 15 seconds already waited, and the slot would show 30.
    EXPECT_EQ(Explore().CurMapData().OrderTime, since + 60000) << "advanced by two intervals";
    ASSERT_NE(Manager().TimeOrder(), nullptr);
    EXPECT_EQ(Manager().TimeOrder()->Time(), 15) << "half an interval left";
    Quit();

    // Ten intervals have passed but only three places are free. The other seven are dropped, and
    // with the list full there is no waiting slot left.
    ASSERT_TRUE(Play(WithOrders(three, {}, StartClockMs - 300000)));
    EXPECT_EQ(Standing(), 6) << "ten intervals stop at six";
    EXPECT_EQ(Manager().TimeOrder(), nullptr);
}

TEST_F(ExploreOrders, MissingItemsCostTwoDiamondsEachAndPayingTakesWhatTheBagHolds) {
    // With the bag below, 1001 is covered (5 of 3), 2002 lacks 3 (1 of 4) and 4001 lacks 2 (0 of
    // 2). Five missing items at two diamonds each give the price of 10.
    const ExploreOrderAttr order = Order({{1001, 3}, {2002, 4}, {4001, 2}}, {{102001, 1}, {103001, 2}});
    ASSERT_TRUE(Play(WithOrders({order}, {{1001, 5}, {2002, 1}}, StartClockMs, 2)));
    ASSERT_TRUE(OpenForm());
    ASSERT_NE(OrderForm(), nullptr);
    Mossvale::ExploreOrder* shown = OrderForm()->OrderPanel()->Order();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Attr(), order) << "the only order is selected";
    EXPECT_EQ(shown->Diamond(), 10);
    // What is taken is the smaller of held and needed amounts: 3 of the five 1001 and the single
    // 2002. Item 4001 has nothing to take and so gets no entry.
    EXPECT_EQ(shown->RemoveNeeds(), (std::vector<std::pair<int, int>>{{1001, 3}, {2002, 1}}));
    EXPECT_EQ(Shown("OrderPanel/OrderObj/DiamondBtnObj/DiamondText"), "10");
    EXPECT_EQ(Shown("OrderPanel/OrderObj/Need0/NeedText"), "5/3");
    EXPECT_EQ(Shown("OrderPanel/OrderObj/Need1/NeedText"), "1/4");
    EXPECT_EQ(Shown("OrderPanel/OrderObj/Need2/NeedText"), "0/2");
    EXPECT_EQ(Shown("OrderPanel/OrderObj/Reward1/RewardText"), "x2");
    // The plain done button is hidden while anything is missing, so the diamond button is the way
    // to finish this order.
    EXPECT_FALSE(OrderForm()->OrderPanel()->DoneBtnObj()->ActiveSelf());

    // The wallet is set directly after the form has opened, so the tap must read the balance at
    // that moment. 50 less the price of 10 leaves 40.
    Mossvale::UserInfo::CurUser().Diamond = 50;
    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DiamondBtnObj"));
    EXPECT_EQ(OrderForm(), nullptr) << "the form closed";
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_EQ(Food(1001), 2);
    EXPECT_EQ(Food(2002), 0);
    EXPECT_EQ(Food(4001), 0);
    // Looking up an unknown item must return a zero entry without adding it to the record. Item
    // 2002 is different: it was collected once, so it stays in the bag at 0 and the size remains
    // 2.
    EXPECT_EQ(Manager().GetFood(4001), (Mossvale::FoodAttr{4001, 0})) << "an item never collected counts 0";
    EXPECT_EQ(Explore().CurMapData().Items.size(), 2u) << "and joins no bag";
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(CountOf(102001), 1) << "the pieces stand next to the cat";
    EXPECT_EQ(CountOf(103001), 2);
    EXPECT_EQ(Counted(5), 1);

    // A kill now: the paid order and the spent diamonds are on disk together.
    Kill();
    // The record is read back from storage after the kill, not from memory. The order must be gone
    // and its pieces placed in the same saved state, or a restart could pay twice or lose the
    // reward.
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    EXPECT_TRUE(std::none_of(disk->Orders.begin(), disk->Orders.end(), [&](const auto& o) { return o == order; }));
    EXPECT_EQ(std::count_if(disk->Boxs.begin(), disk->Boxs.end(), [](const auto& b) { return b.Id == 103001; }), 2);
    BootOnSave();
    EXPECT_EQ(Diamonds(), 40);
}

TEST_F(ExploreOrders, ABagCellAtZeroStaysAndShowsZero) {
    // The bag holds exactly the amounts needed, so the order costs no diamonds. The fourth item,
    // 2001, is not asked for and shows whether cells move up once the first three reach 0.
    ASSERT_TRUE(Play(WithOrders({Order({{1001, 1}, {1002, 1}, {1003, 1}})}, {{1001, 1}, {1002, 1}, {1003, 1}, {2001, 4}},
                                StartClockMs, 2)));
    ASSERT_TRUE(OpenForm());
    ASSERT_TRUE(OrderForm()->OrderPanel()->DoneBtnObj()->ActiveSelf());
    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DoneBtnObj"));
    EXPECT_EQ(Food(1001), 0);
    ASSERT_TRUE(OpenForm());
    ASSERT_NE(OrderForm(), nullptr);
    EXPECT_EQ(Shown("Bag/Item0/FoodNum"), "0");
    // 2001 is still in the fourth cell, so the emptied items kept their places. The fifth cell has
    // no item behind it and is hidden.
    EXPECT_EQ(Shown("Bag/Item3/FoodNum"), "4");
    EXPECT_TRUE(Script("expect object-active \"" + std::string(Form) + "/Panel/Bg/Bag/Item0\" == true"));
    EXPECT_TRUE(Script("expect object-active \"" + std::string(Form) + "/Panel/Bg/Bag/Item4\" == false"));
}

TEST_F(ExploreOrders, WithoutRoomNextToTheCatNothingIsTakenOrPaid) {
    std::vector<Mossvale::DataBoxAttr> boxes;
    // Filling every cell of the only open area leaves no place for the reward pieces.
    for (const Cell& cell : FirstArea()) boxes.push_back({103004, cell.row, cell.col});
    ASSERT_TRUE(Play(WithOrders({Order({{1001, 1}, {1002, 1}, {1003, 4}})}, {{1001, 1}, {1002, 1}}, StartClockMs, 1, boxes)));
    // Four missing 1003 cost 8 diamonds, so 50 are more than enough and lack of room is the only
    // thing that can stop the payment. The room has to be checked before items or diamonds are
    // taken.
    Mossvale::UserInfo::CurUser().Diamond = 50;
    const int standing = Standing();
    ASSERT_TRUE(OpenForm());
    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DiamondBtnObj"));
    EXPECT_EQ(std::count(ui.tips.begin(), ui.tips.end(), "NoSpace"), 1);
    EXPECT_NE(OrderForm(), nullptr) << "the form stays open";
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Food(1001), 1);
    EXPECT_EQ(Standing(), standing);
}

TEST_F(ExploreOrders, DeletingFromSixStartsTheWaitOfTheOpenAreasAndASecondDeleteDoesNotRestartIt) {
    for (int open : {1, 2}) {
        // A full list has no wait running, so the seeded time is 0 and the first delete must start
        // the wait from the present.
        ASSERT_TRUE(Play(WithOrders(Six(), {}, 0, open)));
        ASSERT_TRUE(OpenForm());
        ASSERT_TRUE(Tap("OrderPanel/OrderObj/DeleteBtn"));
        ASSERT_NE(Manager().TimeOrder(), nullptr);
        EXPECT_EQ(Manager().TimeOrder()->Time(), open == 1 ? 30 : 60);
        EXPECT_EQ(OrderForm()->OrderPanel()->Order(), Manager().TimeOrder()) << "the waiting slot is selected";
        // Five orders remain, so the waiting slot takes the last row, index 5. Its time is shown
        // as minutes and seconds.
        EXPECT_EQ(Shown("Orders/Order5/TimeText"), open == 1 ? "00:30" : "01:00");
        // This is a copy of the record in memory. The waiting slot is not part of it, which is why
        // it holds five orders while the form still shows six rows.
        const auto disk = Explore().CurMapData();
        EXPECT_EQ(disk.Orders.size(), 5u);
        ASSERT_TRUE(Pass(5));
        EXPECT_EQ(Shown("Orders/Order5/TimeText"), open == 1 ? "00:25" : "00:55");
        // The waiting slot is selected after the first delete, so a real order has to be selected
        // before the delete button can be used again.
        ASSERT_TRUE(Tap("Orders/Order0"));
        ASSERT_TRUE(Tap("OrderPanel/OrderObj/DeleteBtn"));
        EXPECT_EQ(Standing(), 4);
        // A restart by the second delete would show the full 30 or 60 here instead of 25 or 55.
        EXPECT_EQ(Manager().TimeOrder()->Time(), (open == 1 ? 30 : 60) - 5) << "the wait runs on";
        Quit();
    }
}

TEST_F(ExploreOrders, TheTimedRefillIsAnnouncedButAWaitBoughtWithDiamondsIsNot) {
    ASSERT_TRUE(Play(WithOrders(Six(), {}, 0, 1)));
    int announced = 0;
    auto* events = TovFramework::Game::Event;
    // The callback holds a reference to the local counter, so it has to be unsubscribed before
    // this test returns.
    const auto subscription = events->Subscribe<Mossvale::ExploreOrderEventArgs>(
        [&announced](const void*, Mossvale::ExploreOrderEventArgs&) { ++announced; });
    ASSERT_TRUE(OpenForm());
    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DeleteBtn"));
    EXPECT_EQ(Shown("OrderPanel/TimeObj/TimeDiaBtn/TimeDiaText"), "1") << "30 s cost one diamond";
    ASSERT_TRUE(Pass(1));
    EXPECT_EQ(Shown("OrderPanel/TimeObj/TimeText"), "00:29");
    EXPECT_EQ(Shown("OrderPanel/TimeObj/TimeDiaBtn/TimeDiaText"), "0") << "29 s or less are free";
    EXPECT_EQ(OrderForm()->OrderPanel()->DiamondTime(), 0);
    const int diamonds = Diamonds();
    ASSERT_TRUE(Tap("OrderPanel/TimeObj/TimeDiaBtn"));
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Standing(), 6);
    EXPECT_EQ(Manager().TimeOrder(), nullptr);
    Mossvale::ExploreOrder* made = OrderForm()->OrderPanel()->Order();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->TimeOrder()) << "the form selected the new order";
    // A new order is added at the end of the record, so the last entry must be the one the form
    // now shows.
    EXPECT_EQ(made->Attr(), Explore().CurMapData().Orders.back());
    // The wait gives a queued event time to arrive. Checking at once could pass only because the
    // event had not been delivered yet.
    ASSERT_TRUE(Script("wait 0.2"));
    EXPECT_EQ(announced, 0);

    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DeleteBtn"));
    // The second delete starts a fresh wait of 30 seconds, so 31 seconds bring exactly one order
    // and one event.
    ASSERT_TRUE(Pass(31));
    EXPECT_EQ(announced, 1) << "the timed refill";
    EXPECT_EQ(Standing(), 6);
    EXPECT_NE(OrderForm()->Selected(), nullptr);
    EXPECT_FALSE(OrderForm()->OrderPanel()->Order()->TimeOrder()) << "the slot left; the first row is selected";
    events->Unsubscribe(Mossvale::ExploreOrderEventArgs::EventId, subscription);
}

TEST_F(ExploreOrders, ANeedsFindArrowTurnsTheCameraToAnObstacleThatDropsTheItem) {
    Mossvale::MapData map = WithOrders({Order({{3001, 1}, {1001, 1}, {2001, 1}})}, {}, StartClockMs);
    const Cell stone{6, 6}, weed{6, 12};
    // Obstacle ids and item ids are separate numbers that can look alike. Obstacle 2001, the
    // stone, is the one expected for item 3001, and not for the item 2001 that the order also asks
    // for.
    map.Obss.push_back({2001, stone.row, stone.col, {}, 0});
    map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
    ASSERT_TRUE(Play(map));
    struct Case { int need; Cell at; };
    for (const Case c : {Case{0, stone}, Case{1, weed}}) {
        ASSERT_TRUE(OpenForm());
        ASSERT_TRUE(Tap("OrderPanel/OrderObj/Need" + std::to_string(c.need) + "/FindBtn"));
        EXPECT_EQ(OrderForm(), nullptr) << "the form closed";
        ASSERT_TRUE(Script("wait 1.2"));
        const Engine::Vec3 target = Explore().GetTile(c.at.row, c.at.col)->Pos;
        const Engine::Vec3 camera = *Explore().Input().CameraPos();
        // Only x and y are compared, because z holds the camera's zoom and not a place on the map.
        EXPECT_NEAR(camera.x, target.x, 0.05f) << "need " << c.need;
        EXPECT_NEAR(camera.y, target.y, 0.05f) << "need " << c.need;
    }
}

TEST_F(ExploreOrders, ADamagedOrderListIsRepairedOnLoad) {
    std::vector<ExploreOrderAttr> saved = {ExploreOrderAttr{}};  // a waiting slot is never saved
    // Together with the empty entry this makes eight. The first need counts up from 1 to 7, so
    // each order can be told apart and the front one shows which were kept.
    for (int i = 0; i < 7; ++i) saved.push_back(Order({{1001, 1 + i}, {2001, 9}, {3001, 9}}));
    ASSERT_TRUE(Play(WithOrders(saved, {}, 0)));
    ASSERT_EQ(Explore().CurMapData().Orders.size(), 6u);
    // Amount 1 at the front proves that the empty entry was dropped and the list was then cut at
    // its end, keeping the oldest six.
    EXPECT_EQ(Explore().CurMapData().Orders.front().Needs.front(), (Mossvale::Vector2Int{1001, 1}));
    EXPECT_EQ(Standing(), 6);
    EXPECT_EQ(Manager().TimeOrder(), nullptr);
}

TEST_F(ExploreOrders, FiftyBagChangesInOneFrameAreWeighedOnce) {
    ASSERT_TRUE(Play(WithOrders(Six(), {}, 0)));
    // These frames let the evaluation caused by loading finish, so it is not counted with the bag
    // changes below.
    Frames(2);
    const int before = Manager().Evaluations();
    // Each change only marks the orders as out of date and the next frame weighs them once.
    // Weighing inside AddFood would raise the counter by fifty.
    for (int n = 0; n < 50; ++n) Manager().AddFood(1001, 1);
    Frames(1);
    EXPECT_EQ(Manager().Evaluations(), before + 1);
    Frames(3);
    EXPECT_EQ(Manager().Evaluations(), before + 1) << "nothing changed since";
}

// The clock runs on for the record bound last; binding another drops the
// old map's waiting slot, whose time the next load of that map makes good.
TEST_F(ExploreOrders, AnotherMapsRecordNeverGetsASeventhOrderNorTheOldLevelsItems) {
    Mossvale::MapData event = Seeded({});
    event.Id = 101;
    event.Orders = Six();
    // A full list with a start time an hour old is the trap: counted without the limit of six, it
    // would bring many more orders.
    event.OrderTime = StartClockMs - 3600000;
    Seed seed;
    seed.normal = WithOrders(Six(), {}, 0);
    seed.event = event;
    BootReturning(seed);
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(OpenForm());
    ASSERT_TRUE(Tap("OrderPanel/OrderObj/DeleteBtn"));
    ASSERT_NE(Manager().TimeOrder(), nullptr);
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(Leave());
    // This binds the event map's record without entering the level, so the clock now runs for that
    // record while the player is still outside.
    ASSERT_TRUE(Explore().SetCurLevel(101));
    EXPECT_EQ(Manager().TimeOrder(), nullptr) << "the old map's wait was dropped";
    // 40 seconds are longer than level 1's interval of 30. If the old slot were still alive, its
    // order would land in the event record as a seventh, made from level 1's items.
    ASSERT_TRUE(Pass(40));
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().Orders.size(), 6u);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().Orders.size(), 5u);
    ASSERT_TRUE(Enter(101));
    EXPECT_EQ(Standing(), 6);
    const auto& pool = Manager().ItemList();
    // The item pool has to be rebuilt for the level entered: 4002 belongs to level 101 and 4001 to
    // level 1.
    EXPECT_NE(std::find(pool.begin(), pool.end(), 4002), pool.end());
    EXPECT_EQ(std::find(pool.begin(), pool.end(), 4001), pool.end());
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(1));
    // Level 1 was left with five orders and a wait of 30 seconds. More than that has passed, so
    // entering it again fills the sixth place.
    EXPECT_EQ(Standing(), 6) << "the time away made the order good";
}

}  // namespace
