// Energy: the cap, the regeneration countdown and the catch-up at start-up
// and on resume.
#include "WalletFixture.h"

using Mossvale::UserInfo;

namespace {

// The numbers below rest on a fresh wallet that starts full at the cap of 80 and on a point coming
// back every 180 s.
class EnergyTest : public WalletFixture {};

TEST_F(EnergyTest, AGainPastTheCapKeepsEveryPointAndStopsRegeneration) {
    wallet->ChangeEnergy(-2, false);
    ASSERT_EQ(User().Energy, 78);
    ASSERT_NE(wallet->EnergyCountDown(), nullptr);
    // Lets the events of the spend arrive before the log is emptied, so that what is logged
    // afterwards belongs to the gain alone.
    Frames(1);
    log.clear();

    wallet->ChangeEnergy(5, true);
    Frames(1);

    // 78 + 5 = 83: the cap of 80 limits regeneration, not a gain.
    EXPECT_EQ(User().Energy, 83);
    EXPECT_EQ(User().EnergyTime, 0);
    EXPECT_EQ(wallet->EnergyCountDown(), nullptr);
    // The cleared due time is told before the energy, and the energy event carries the change, 5,
    // not the new total, 83.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"EnergyTime", 0}, {"Energy", 5}}));
}

TEST_F(EnergyTest, SpendingBelowTheCapStartsOneCountdownAndLaterSpendsKeepItsEnd) {
    wallet->ChangeEnergy(-30, false);
    const std::int64_t end = User().EnergyTime;
    EXPECT_EQ(end, Now() + 180'000);
    Seconds(80);
    wallet->ChangeEnergy(-5, false);

    // The second spend does not push the due time back: 80 of the 180 s are gone, so 100 are left.
    EXPECT_EQ(User().EnergyTime, end);
    EXPECT_EQ(EnergyLeft(), 100);

    // The pause keeps the stored due time; the resume counts from it.
    PauseFor(20);
    EXPECT_EQ(User().EnergyTime, end);
    // The 20 s of the pause count as well: 100 - 20 = 80. No point fell due in that time, so
    // energy is 80 - 30 - 5 = 45.
    EXPECT_EQ(EnergyLeft(), 80);
    EXPECT_EQ(User().Energy, 45);
}

TEST_F(EnergyTest, EachCountdownEndAddsAPointUntilTheCap) {
    wallet->ChangeEnergy(-2, false);
    // One second more than the interval, so the first point has been paid and the countdown for
    // the second is already running. The next 180 s bring the cap, which ends the countdown and
    // zeroes the due time.
    Seconds(181);
    EXPECT_EQ(User().Energy, 79);
    EXPECT_NE(wallet->EnergyCountDown(), nullptr);
    Seconds(180);
    EXPECT_EQ(User().Energy, 80);
    EXPECT_EQ(User().EnergyTime, 0);
    EXPECT_EQ(wallet->EnergyCountDown(), nullptr);
}

struct CatchUpCase {
    const char* name;
    int energy;
    std::int64_t lateMs;  // restart this long after the next point fell due (negative: before)
    int energyAfter;
    int nextPointSeconds;  // -1: no countdown
};

class EnergyCatchUpTest : public WalletFixture, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(EnergyCatchUpTest, ARestartPaysThePointsDueAndTimesTheNext) {
    const CatchUpCase& c = GetParam();
    // The due time is set against the clock as the edit reads it, so the day spent away adds
    // nothing to the lateness in the case.
    Restart(Day, [&](Mossvale::UserData& user) {
        user.Energy = c.energy;
        user.EnergyTime = clock->NowLocalMs() - c.lateMs;
    });

    EXPECT_EQ(User().Energy, c.energyAfter);
    EXPECT_EQ(EnergyLeft(), c.nextPointSeconds);
    // With a countdown the stored due time must agree with the seconds left; without one it must
    // be 0, not an old moment.
    EXPECT_EQ(User().EnergyTime, c.nextPointSeconds < 0 ? 0 : Now() + c.nextPointSeconds * 1000LL);
    // However many points were paid, one change of 1; none while nothing was due.
    EXPECT_EQ(Logged("Energy"), c.lateMs > 0 ? 1 : 0);
    // The amount in the event is not the number of points paid: going from 10 to 16 is still told
    // as 1.
    if (c.lateMs > 0) {
        EXPECT_EQ(log.back(), (std::pair<std::string, int>{"Energy", 1}));
    }
    // The comma closes the number in the search text; without it an expected 10 would also match
    // 100.
    EXPECT_NE(disk->at("UserInfo.User").find("\"Energy\":" + std::to_string(c.energyAfter) + ","), std::string::npos);
}

// In the first case the due point is 1000 s late: that point, plus one for each of 5 whole
// intervals (900 s), makes 10 + 6 = 16, and the 100 s over leave 180 - 100 = 80 to the next. Fifty
// days would pay far more than the 10 points missing from 70, but the catch-up stops at 80. A
// point due this very moment is not yet paid at the start, so energy stays 10 with 0 s left.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyCatchUpTest,
    ::testing::Values(CatchUpCase{"FiveIntervalsAndAHundredSeconds", 10, 1'000'000, 16, 80},
                      CatchUpCase{"LongAfterReachesTheCapOnly", 70, 50 * WalletFixture::Day, 80, -1},
                      CatchUpCase{"JustDueWaitsForTheNextWholeSecond", 10, 0, 10, 0},
                      CatchUpCase{"NotDueYetWaitsForTheStoredTime", 10, -30'000, 10, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnergyTest, AtOrAboveTheCapARestartLeavesEnergyAndClearsTheDueTime) {
    // The due time is long past, yet 95 is neither raised by a catch-up nor cut down to 80.
    Restart(1000, [](Mossvale::UserData& user) {
        user.Energy = 95;
        user.EnergyTime = 12345;
    });
    EXPECT_EQ(User().Energy, 95);
    EXPECT_EQ(User().EnergyTime, 0);
    EXPECT_EQ(wallet->EnergyCountDown(), nullptr);
}

TEST_F(EnergyTest, EnergyEnoughAnswersAndOptionallyTipsAndOpensTheEnergyTab) {
    // Needing exactly what is there is enough, and a positive answer shows nothing even with both
    // flags set.
    EXPECT_TRUE(wallet->EnergyEnough(80, true, true));
    EXPECT_FALSE(wallet->EnergyEnough(81, false, false));
    EXPECT_TRUE(ui.tips.empty());
    EXPECT_TRUE(ui.forms.empty());
    EXPECT_FALSE(wallet->EnergyEnough(81, true, true));
    EXPECT_EQ(ui.tips, std::vector<std::string>{"Energy is not enough!"});
    ASSERT_EQ(ui.forms.size(), 1u);
    EXPECT_EQ(ui.forms[0].first, 110);
    // The form's data must hold exactly an int: any_cast throws for any other type, a long
    // included.
    EXPECT_EQ(std::any_cast<int>(ui.forms[0].second), 2);
}

}  // namespace
