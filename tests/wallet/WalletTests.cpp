// Gold and diamonds: changes with their task reports, the shortage checks
// with their toasts and shop tabs, and rewards with their flight.
#include "WalletFixture.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "store/GoldEffectArgs.h"

namespace {

class WalletTest : public WalletFixture {
protected:
    // The pool exists once the base SetUp has booted, hence the order. These two subscriptions
    // belong to that first run's pool: after a Restart, gold and diamond changes would no longer
    // be logged. The final clear lets each test start from an empty log.
    void SetUp() override {
        WalletFixture::SetUp();
        events->Subscribe<Mossvale::GoldChangeEventArgs>(
            [this](const void*, Mossvale::GoldChangeEventArgs& e) { log.emplace_back("Gold", e.Gold); });
        events->Subscribe<Mossvale::DiamondChangeEventArgs>(
            [this](const void*, Mossvale::DiamondChangeEventArgs& e) { log.emplace_back("Diamond", e.Num); });
        log.clear();
    }
};

// A negative change is reported as a positive amount under type 8, a gain under type 7 and also as
// a main task. Zero falls on the spending side, with an amount of 0.
TEST_F(WalletTest, GoldChangesAreSavedAndReportedAsSpendingOrCollecting) {
    struct Case {
        int num;
        std::vector<std::pair<int, int>> daily;
        std::vector<std::tuple<int, int, int>> mainTasks;
    };
    const std::vector<Case> cases = {
        {-30, {{8, 30}}, {}},
        {0, {{8, 0}}, {}},
        {25, {{7, 25}}, {{10, 10, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        tasks.daily.clear();
        tasks.mainTasks.clear();
        // The cases build on one another's balance, so each is measured from where the last one
        // ended.
        const int before = User().Gold;
        wallet->AddGold(c.num, false);
        EXPECT_EQ(User().Gold, before + c.num);
        // No frame runs in between: the save has to be on the disk when AddGold returns. The comma
        // after the number stops 120 from matching inside 1200.
        EXPECT_NE(disk->at("UserInfo.User").find("\"Gold\":" + std::to_string(before + c.num) + ","), std::string::npos);
        EXPECT_EQ(tasks.daily, c.daily);
        EXPECT_EQ(tasks.mainTasks, c.mainTasks);
    }
}

// 12 - 5 leaves 7, and just the 5 spent reaches the daily tasks. The event is delivered after both
// calls yet still carries 12, so its value is fixed when it is fired. The second call passes false
// and fires none.
TEST_F(WalletTest, DiamondsCountOnlyTheirSpending) {
    wallet->AddDiamond(12, true);
    wallet->AddDiamond(-5, false);
    Frames(1);
    EXPECT_EQ(User().Diamond, 7);
    EXPECT_EQ(tasks.daily, (std::vector<std::pair<int, int>>{{11, 5}}));
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"Diamond", 12}}));
}

// Having exactly the amount is enough: 50 of 50 passes and 51 doesn't. The toast comes with either
// value of `goShop`; the flag decides whether form 110 opens too, on tab 3 for gold or 4 for
// diamonds.
TEST_F(WalletTest, AShortageAnswersFalseWithItsToastAndMayOpenTheShopOnItsTab) {
    User().Gold = 50;
    User().Diamond = 5;
    struct Case {
        bool gold;
        int need;
        bool goShop;
        bool enough;
        std::vector<std::string> tips;
        int tab;  // -1: the shop stays closed
    };
    const std::vector<Case> cases = {
        {true, 50, true, true, {}, -1},
        {true, 51, false, false, {"Gold is not enough!"}, -1},
        {true, 51, true, false, {"Gold is not enough!"}, 3},
        {false, 5, true, true, {}, -1},
        {false, 6, true, false, {"Diamond is not enough!"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gold ? "gold " : "diamond ") + std::to_string(c.need));
        ui.tips.clear();
        ui.forms.clear();
        const bool enough = c.gold ? wallet->GoldEnough(c.need, c.goShop) : wallet->DiamondEnough(c.need, c.goShop);
        EXPECT_EQ(enough, c.enough);
        EXPECT_EQ(ui.tips, c.tips);
        // Fatal on purpose, since the checks below index the first form.
        ASSERT_EQ(ui.forms.size(), c.tab < 0 ? 0u : 1u);
        if (c.tab >= 0) {
            EXPECT_EQ(ui.forms[0].first, 110);
            EXPECT_EQ(std::any_cast<int>(ui.forms[0].second), c.tab);
        }
    }
    // The checks ask and take nothing: the balance is the same after five cases.
    EXPECT_EQ(User().Gold, 50);
}

// Types 1 to 4 pay gold, diamonds, energy and experience in that order. Type 5 changes none of
// these balances, but its flight opens all the same.
TEST_F(WalletTest, ARewardIsAddedAtOnceAndItsFlightRefreshesTheCounter) {
    struct Case {
        int type;
        int gold, diamond, energy, exp;
    };
    const std::vector<Case> cases = {{1, 7, 0, 0, 0}, {2, 0, 7, 0, 0}, {3, 0, 0, 7, 0}, {4, 0, 0, 0, 7}, {5, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A copy, because User() returns a reference that would change along with the reward.
        const Mossvale::UserData before = User();
        ui.forms.clear();
        log.clear();

        wallet->AddReward(c.type, 7, {1, 2, 0}, true, false, 15);
        Frames(1);

        EXPECT_EQ(User().Gold - before.Gold, c.gold);
        EXPECT_EQ(User().Diamond - before.Diamond, c.diamond);
        EXPECT_EQ(User().Energy - before.Energy, c.energy);
        EXPECT_EQ(User().Exp - before.Exp, c.exp);
        // Without refresh the wallet tells no counter; the flight will.
        EXPECT_EQ(Logged("Gold") + Logged("Diamond") + Logged("Energy") + Logged("Exp"), 0);
        ASSERT_EQ(ui.forms.size(), 1u);
        EXPECT_EQ(ui.forms[0].first, 107);
        auto args = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(ui.forms[0].second);
        EXPECT_EQ(static_cast<int>(args->EffectType), c.type);
        EXPECT_EQ(args->Gold, 7);
        EXPECT_EQ(args->Num, 7);
        EXPECT_TRUE(args->isWorld);
        EXPECT_FALSE(args->IsActivity);
        EXPECT_FALSE(args->HasEndPos());
        EXPECT_EQ(args->Position.x, 1);
        EXPECT_EQ(args->Position.y, 2);
    }
    // Checked after the loop: of the five types only gold is reported to analytics, with the
    // source 15 and the amount 7.
    EXPECT_EQ(analytics.goldGets, (std::vector<std::pair<int, int>>{{15, 7}}));
}

}  // namespace
