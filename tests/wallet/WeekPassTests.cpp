// The week pass and the subscription raise the energy cap; the pass also
// halves the regeneration interval, from its purchase to its end time, across
// restarts, and a raised cap restarts regeneration from the old one.
#include "WalletFixture.h"

namespace {

class WeekPassTest : public WalletFixture {
protected:
    std::int64_t PassEnd() const { return Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime; }
};

TEST_F(WeekPassTest, BuyingAtTheOldCapStartsRegeneratingAtTheShorterInterval) {
    ASSERT_EQ(User().Energy, 80);
    ASSERT_EQ(wallet->EnergyCountDown(), nullptr);

    wallet->BuyWeekVip();

    EXPECT_TRUE(wallet->WeekVip());
    EXPECT_EQ(wallet->EnergeMax(), 100);
    EXPECT_EQ(wallet->EnergeTime(), 90);
    EXPECT_EQ(PassEnd(), Now() + 7 * Day);
    EXPECT_EQ(EnergyLeft(), 90);
    EXPECT_EQ(User().EnergyTime, Now() + 90'000);
    EXPECT_EQ(network.uploads, 1);
    Seconds(90);
    EXPECT_EQ(User().Energy, 81);
}

TEST_F(WeekPassTest, ASecondPurchaseExtendsFromTheOldEnd) {
    wallet->BuyWeekVip();
    const std::int64_t firstEnd = PassEnd();
    Seconds(10);
    wallet->BuyWeekVip();
    EXPECT_EQ(PassEnd(), firstEnd + 7 * Day);
}

TEST_F(WeekPassTest, ARestartWhileThePassRunsKeepsItsCapAndInterval) {
    wallet->BuyWeekVip();
    wallet->ChangeEnergy(-60, false);  // 20 of 100, next point in 90 s
    const std::int64_t due = User().EnergyTime;

    Restart(due - Now() + 1000 * 1000);  // 1000 s after that point fell due

    EXPECT_TRUE(wallet->WeekVip());
    EXPECT_EQ(wallet->EnergeMax(), 100);
    EXPECT_EQ(wallet->EnergeTime(), 90);
    // 1000 = 11 × 90 + 10: twelve points, the next in 80 s.
    EXPECT_EQ(User().Energy, 32);
    EXPECT_EQ(EnergyLeft(), 80);
}

TEST_F(WeekPassTest, ThePassEndsAtItsEndTimeWithinARun) {
    Restart(0, [this](Mossvale::UserData& user) {
        user.Energy = 90;
        Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime = clock->NowLocalMs() + 30'000;
    });
    ASSERT_TRUE(wallet->WeekVip());
    ASSERT_NE(wallet->EnergyCountDown(), nullptr);  // 90 of 100

    Seconds(29);
    EXPECT_TRUE(wallet->WeekVip());
    Seconds(1.25);

    EXPECT_FALSE(wallet->WeekVip());
    EXPECT_EQ(wallet->EnergeMax(), 80);
    EXPECT_EQ(wallet->EnergeTime(), 180);
    // Above the normal cap nothing is taken away, but nothing more comes.
    EXPECT_EQ(User().Energy, 90);
    EXPECT_EQ(User().EnergyTime, 0);
    EXPECT_EQ(wallet->EnergyCountDown(), nullptr);
}

TEST_F(WeekPassTest, BelowTheNormalCapThePointUnderWayKeepsItsTimeAndTheNextTakesTheNormalInterval) {
    wallet->BuyWeekVip();
    wallet->ChangeEnergy(-50, false);  // 30 of 100, the next point in 90 s
    Restart(0, [this](Mossvale::UserData&) {
        Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime = clock->NowLocalMs() + 45'000;
    });
    ASSERT_TRUE(wallet->WeekVip());
    Seconds(60);
    EXPECT_FALSE(wallet->WeekVip());
    EXPECT_EQ(User().Energy, 30);
    Seconds(30);
    EXPECT_EQ(User().Energy, 31);
    EXPECT_EQ(EnergyLeft(), 180);
}

TEST_F(WeekPassTest, ARestartAfterThePassEndedPaysItsPartOfTheWaitAtItsInterval) {
    wallet->BuyWeekVip();
    wallet->ChangeEnergy(-70, false);  // 10 of 100
    const std::int64_t due = User().EnergyTime;

    Restart(due + 2'700'000 - Now(), [due](Mossvale::UserData&) {
        Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime = due + 900'000;
    });

    // 900 s of pass: 11 points, the next due 990 s after the first; then
    // 1710 s at 180 s: 10 points, the next in 90 s.
    EXPECT_FALSE(wallet->WeekVip());
    EXPECT_EQ(User().Energy, 31);
    EXPECT_EQ(EnergyLeft(), 90);
    EXPECT_EQ(Logged("Energy"), 1);
}

TEST_F(WeekPassTest, ThePassThatEndsWhileInTheBackgroundIsSettledOnResume) {
    wallet->BuyWeekVip();
    wallet->ChangeEnergy(-70, false);  // 10 of 100
    const std::int64_t due = User().EnergyTime;
    Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime = due + 900'000;

    PauseFor(static_cast<double>(due + 2'700'000 - Now()) / 1000);

    EXPECT_FALSE(wallet->WeekVip());
    EXPECT_EQ(wallet->EnergeMax(), 80);
    EXPECT_EQ(User().Energy, 31);
    EXPECT_EQ(EnergyLeft(), 90);
}

TEST_F(WeekPassTest, ASubscriptionAtTheOldCapStartsRegeneratingTowardsTheNewOne) {
    FakeStore store;
    store.subscribed["quill_weekly_vip"] = true;
    wallet->SetIAPController(&store);
    wallet->IAPInitDone(true);
    EXPECT_EQ(wallet->EnergeMax(), 100);
    EXPECT_EQ(EnergyLeft(), 180);

    // The subscription's cap outlives the pass.
    wallet->BuyWeekVip();
    Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime = Now() + 2000;
    PauseFor(10);
    EXPECT_FALSE(wallet->WeekVip());
    EXPECT_EQ(wallet->EnergeMax(), 100);
}

}  // namespace
