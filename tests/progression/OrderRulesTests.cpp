// The rules of the animals' orders: how a saved order comes back, which rows
// an animal is drawn from, the 10 s hold, starting and finishing, the red
// dot, and what a start-up inside the tutorial or a damaged record does.
#include <set>

#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DROrder.h"
#include "progression/DayTaskType.h"
#include "progression/OrderFixture.h"
#include "progression/orders/Order.h"

namespace OrderTest {
namespace {

using Mossvale::Order;
using Mossvale::OrderState;

using OrderRulesTest = OrderFixture;

// Each case starts the manager again from one record. The saved time carries the state: above zero
// it is the moment the animal finishes, while zero and below are marks. With 1.5 s left the order
// counts as done already, and with 2.5 s it goes on with 2 whole seconds. Of the marks tried, only
// -2 comes back as held, and the unknown -600000 falls back to waiting for food.
TEST_F(OrderRulesTest, ASavedOrderComesBackByItsTime) {
    struct Case {
        std::int64_t time;  // relative to now when above 0
        OrderState state;
        int countdown;      // seconds left, or -1 for none
    };
    const Case cases[] = {
        {1500, OrderState::Done, -1},  {2500, OrderState::Doing, 2},  {-1, OrderState::CanStart, -1},
        {0, OrderState::CanStart, -1}, {-2, OrderState::ReCreate, -1}, {-600000, OrderState::CanStart, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Marks are saved as they are. Only real times are moved to the test's clock, so 2500
        // becomes Now + 2500.
        const std::int64_t saved = c.time > 0 ? Now + c.time : c.time;
        Init({{1101, 1001, saved}}, 1);
        Order* order = Orders().GetOrder(1101);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->State(), c.state);
        if (c.countdown < 0) {
            EXPECT_EQ(order->CurCount(), nullptr);
        } else {
            ASSERT_NE(order->CurCount(), nullptr);
            EXPECT_EQ(order->CurCount()->LeftTime(), c.countdown);
        }
        if (c.state == OrderState::Done) {
            EXPECT_EQ(order->Time(), Now);  // done now, as far as the save goes
        }
    }
}

TEST_F(OrderRulesTest, AnOrderHeldWithNoWaitStaysHeld) {
    // Eleven seconds is longer than the hold of a new order, so an order saved with this mark
    // isn't released by that wait.
    Init({{2101, 2001, Order::TimeLock}}, 2);
    Run(11);
    EXPECT_EQ(Orders().GetOrder(2101)->State(), OrderState::ReCreate);
    EXPECT_FALSE(Orders().ShowOrderTip());
}

TEST_F(OrderRulesTest, AnAnimalIsDrawnOnlyFromItsRowsTheFreedAnimalsReach) {
    struct Case {
        int freed;
        std::set<int> rows;
    };
    // Row 3003 asks for the fourth animal's food too, so it waits for four freed animals.
    for (const Case& c : {Case{3, {3001, 3002}}, Case{4, {3001, 3002, 3003}}}) {
        SCOPED_TRACE(c.freed);
        Init({}, c.freed);
        std::set<int> drawn;
        // The set drops repeats. Comparing it whole checks both ways: no row from outside may turn
        // up, and after sixty draws none of the allowed ones may be absent.
        for (int i = 0; i < 60; ++i) drawn.insert(Orders().AddOrder(3)->OrderId());
        EXPECT_EQ(drawn, c.rows);
        for (int id : drawn) EXPECT_LE(Orders().GetOrder(3101)->Table()->Level(), c.freed) << id;
    }
}

TEST_F(OrderRulesTest, ANewOrderIsHeldTenSecondsThenAsksForItsFood) {
    Init({}, 2);
    Order* order = Orders().NewOrder(2);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->State(), OrderState::ReCreate);
    // The hold is saved as a mark and not as an end time.
    EXPECT_EQ(OnDisk(2101)->Time, Order::HeldBack);
    EXPECT_FALSE(Orders().ShowOrderTip());
    // Stops at 9.8 s and goes on to 10.2 s, which puts the release between the two checks without
    // relying on the exact frame.
    Run(9.8);
    EXPECT_EQ(order->State(), OrderState::ReCreate);
    Run(0.4);
    EXPECT_EQ(order->State(), OrderState::CanStart);
    EXPECT_EQ(OnDisk(2101)->Time, 0);
    EXPECT_EQ(board.changed, (std::vector<int>{2101}));
    EXPECT_EQ(sounds.played, (std::vector<int>{Mossvale::SoundID::UI_OrderCreate}));
    // The events are read after two more frames. One entry in each list means the release was
    // announced once.
    Frames(2);
    EXPECT_EQ(RedDots(), (std::vector<bool>{true}));
    EXPECT_EQ(Changes(), (std::vector<int>{2101}));
}

TEST_F(OrderRulesTest, StartingTakesTheFoodsAndSavesWhenTheAnimalWillBeDone) {
    Init({{2101, 2002, 0}}, 2);
    // The stock is larger than the order on purpose: 7 and 3 less 5 and 2 leaves 2 and 1, so
    // taking everything would be noticed.
    wallet->AddFood(2601, 7);
    wallet->AddFood(1601, 3);
    Order* order = Orders().GetOrder(2101);
    ASSERT_EQ(order->Foods(), (std::vector<Mossvale::OrderNum>{{2601, 5}, {1601, 2}}));
    const int seconds = order->Table()->Time();
    order->Start();
    EXPECT_EQ(order->State(), OrderState::Doing);
    // The table gives seconds and the save holds milliseconds, so a meal of 60 s would be saved as
    // Now + 60000.
    EXPECT_EQ(order->Time(), Now + seconds * 1000LL);
    EXPECT_EQ(OnDisk(2101)->Time, Now + seconds * 1000LL);  // written to disk at once
    EXPECT_EQ(wallet->GetFood(2601).Num, 2);
    EXPECT_EQ(wallet->GetFood(1601).Num, 1);
    ASSERT_NE(order->CurCount(), nullptr);
    EXPECT_EQ(order->CurCount()->LeftTime(), seconds);
    EXPECT_EQ(board.changed, (std::vector<int>{2101}));
}

TEST_F(OrderRulesTest, AFinishedCountdownAndASpeedUpBothRunTheWholeDoneSequence) {
    for (bool speedUp : {false, true}) {
        SCOPED_TRACE(speedUp);
        // Both passes share one fixture, so what the first recorded is cleared before the second.
        tasks.daily.clear();
        sounds.played.clear();
        Init({{1101, 1001, Now + 5000}}, 1);
        Order* order = Orders().GetOrder(1101);
        ASSERT_EQ(order->State(), OrderState::Doing);
        // The countdown runs on frames and this clock only moves when set. The order was due at
        // Now + 5000, so a saved time of Now + 4000 proves that the moment of finishing is written
        // and not the planned one.
        static_cast<Engine::ManualWallClock&>(app->Clock()).Set(Now + 4000);
        if (speedUp) order->Done();
        else Run(5.2);
        EXPECT_EQ(order->State(), OrderState::Done);
        EXPECT_EQ(order->CurCount(), nullptr);
        EXPECT_EQ(order->Time(), Now + 4000);
        EXPECT_EQ(OnDisk(1101)->Time, Now + 4000);
        EXPECT_EQ(tasks.daily, (std::vector<std::pair<int, int>>{{static_cast<int>(Mossvale::DayTaskType::CompleteOrder), 1}}));
        EXPECT_EQ(sounds.played, (std::vector<int>{Mossvale::SoundID::UI_OrderDone}));
        EXPECT_TRUE(Orders().ShowOrderTip());
        // Set back so that the next pass again starts with five seconds to go.
        static_cast<Engine::ManualWallClock&>(app->Clock()).Set(Now);
    }
}

TEST_F(OrderRulesTest, TheRedDotShowsWhileAnOrderWaitsForThePlayer) {
    Init({{1101, 1001, 0}, {2101, 2001, Now + 60000}}, 2);
    EXPECT_TRUE(Orders().ShowOrderTip());
    EXPECT_TRUE(RedDots().empty());  // computed at launch without telling the main screen
    // Enough food for the start to go through, since a short stock would leave the order waiting
    // and the dot on.
    wallet->AddFood(1601, 9);
    Orders().GetOrder(1101)->Start();
    EXPECT_FALSE(Orders().ShowOrderTip());
    // Finishing the second order brings the dot back, because a reward to collect counts as
    // waiting too.
    Orders().GetOrder(2101)->Done();
    EXPECT_TRUE(Orders().ShowOrderTip());
    Orders().ResetOrder(*Orders().GetOrder(2101));
    EXPECT_FALSE(Orders().ShowOrderTip());  // a reset order is held, not waiting
    Frames(2);
    // One event for each change after launch: off at the start, on at the finish, off at the
    // reset. The dot that was already on at launch isn't in the list.
    EXPECT_EQ(RedDots(), (std::vector<bool>{false, true, false}));
}

TEST_F(OrderRulesTest, AResetOrderTakesItsNextRowInTheSameOrderAndIsHeld) {
    // A real time that has passed comes back as done, ready to be reset.
    Init({{2101, 2001, Now - 1000}}, 2);
    Order* order = Orders().GetOrder(2101);
    ASSERT_EQ(order->State(), OrderState::Done);
    Orders().ResetOrder(*order);
    // The same object is reused, so pointers to the order stay good across a reset.
    EXPECT_EQ(Orders().GetOrder(2101), order);
    EXPECT_EQ(order->State(), OrderState::ReCreate);
    EXPECT_EQ(order->Time(), Order::HeldBack);
    // A row's id holds its animal's number in the thousands: 2001 / 1000 is 2. The new row may be
    // any of that animal's.
    EXPECT_EQ(order->OrderId() / 1000, 2);
    // The saved record is changed in place and no second one is added for the animal.
    ASSERT_EQ(Mossvale::UserInfo::CurOrderInfo().Orders.size(), 1u);
    Run(10.2);
    EXPECT_EQ(order->State(), OrderState::CanStart);
}

TEST_F(OrderRulesTest, AStartUpInsideTheTutorialDropsEveryOrder) {
    // Has to be set before Init, which decides there whether the saved orders are kept.
    guide.step = 5;
    Init({{1101, 1001, 0}, {2101, 2001, Now + 60000}}, 2);
    EXPECT_TRUE(Orders().GetAllOrder().empty());
    EXPECT_TRUE(Mossvale::UserInfo::CurOrderInfo().Orders.empty());
    // The countdown is counted only after a frame has run.
    Frames(1);
    EXPECT_EQ(counts->Count(), 0u);  // the eating order's countdown went with it
}

TEST_F(OrderRulesTest, DamagedRecordsAreDroppedAndAFreedAnimalStillGetsAnOrder) {
    // The first record is sound. The second repeats its animal, the third gives the first animal a
    // row of the fourth, and the last names an animal that has no orders. Two animals are free, so
    // two orders must come out.
    Init({{2101, 2001, 0}, {2101, 2002, 0}, {1101, 4001, 0}, {77, 1001, 0}}, 2);
    const auto all = Orders().GetAllOrder();
    ASSERT_EQ(all.size(), 2u);
    // The first animal leads although the save began with the second.
    EXPECT_EQ(all[0]->AnimalId(), 1101);
    EXPECT_EQ(all[0]->OrderId() / 1000, 1);  // drawn anew for the row it could not have
    EXPECT_EQ(all[1]->OrderId(), 2001);      // the first record of the animal stays
    EXPECT_EQ(Mossvale::UserInfo::CurOrderInfo().Orders.size(), 2u);
}

}  // namespace
}  // namespace OrderTest
