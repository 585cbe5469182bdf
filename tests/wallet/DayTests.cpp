// The day: the daily reset at start-up and on resume, and the season skin
// chosen from the date at start-up.
#include "WalletFixture.h"

namespace {

using TovFramework::DateTime;
using TovFramework::TimeUtility;

// Each test boots the wallet at a chosen moment and, where needed, edits the stored record first,
// so that the reset meets a known last login.
class DayTest : public WalletFixture {
protected:
    // Noon unless a time is given, which keeps a date well away from both midnights.
    static std::int64_t At(int year, int month, int day, int hour = 12, int minute = 0) {
        return TimeUtility::GetTimeMillis(DateTime::FromParts(year, month, day, hour, minute));
    }
    // The lucky counters are written to the current lucky record and not to the argument, so the
    // edit changes two records. SignNum is filled as a control: the reset must leave it alone.
    static void FillDayCounters(Mossvale::UserData& user) {
        user.DayBuyEnergy = 2;
        user.DayAdsEnergy = 3;
        user.FreeEnergyNum = 1;
        user.FreeEnergyTime = 99;
        user.DropNum = 4;
        user.VipGiftNum = 1;
        user.SignNum = 6;
        auto& lucky = Mossvale::UserInfo::CurLuckyInfo();
        lucky.Gots = {1, 2};
        lucky.OneDayAds = 3;
        lucky.ClubData = {7, 8, 9};
    }
};

TEST_F(DayTest, TheFirstStartOfADayClearsTheDayCountersAndSavesAtOnce) {
    // Only two minutes lie between the last reset and this start, but midnight is among them. What
    // counts is the change of date, not the hours gone by.
    const std::int64_t lastReset = At(2026, 3, 9, 23, 59);
    Boot(At(2026, 3, 10, 0, 1), [&](Mossvale::UserData& user) {
        FillDayCounters(user);
        user.LoginTime = lastReset;
    });
    const Mossvale::UserData& user = User();
    // One sum stands for five counters: 2 + 3 + 1 + 4 + 1 must have dropped to 0.
    EXPECT_EQ(user.DayBuyEnergy + user.DayAdsEnergy + user.FreeEnergyNum + user.DropNum + user.VipGiftNum, 0);
    EXPECT_EQ(user.FreeEnergyTime, 0);
    EXPECT_EQ(user.SignNum, 6);  // not a day counter
    EXPECT_EQ(user.LoginTime, Now());
    const auto& lucky = Mossvale::UserInfo::CurLuckyInfo();
    EXPECT_TRUE(lucky.Gots.empty());
    // The reset keeps the first club value and zeroes the other two without shortening the list:
    // {7, 8, 9} becomes {7, 0, 0}.
    EXPECT_EQ(lucky.ClubData, (std::vector<std::int32_t>{7, 0, 0}));
    // No time has been run since the start, so the records found here were written by the reset
    // itself and not by a later flush.
    EXPECT_NE(disk->at("UserInfo.User").find("\"LoginTime\":" + std::to_string(Now())), std::string::npos);
    EXPECT_NE(disk->at("UserInfo.LuckyInfo").find("\"Gots\":[]"), std::string::npos);
}

TEST_F(DayTest, ALaterStartOnTheSameDayKeepsThem) {
    // Nearly a whole day passes, 00:01 to 23:59, but the date is the same. LoginTime stays at the
    // earlier moment too, so it marks the last reset and not the last start.
    const std::int64_t lastReset = At(2026, 3, 10, 0, 1);
    Boot(At(2026, 3, 10, 23, 59), [&](Mossvale::UserData& user) {
        FillDayCounters(user);
        user.LoginTime = lastReset;
    });
    EXPECT_EQ(User().DropNum, 4);
    EXPECT_EQ(User().LoginTime, lastReset);
    EXPECT_EQ(Mossvale::UserInfo::CurLuckyInfo().Gots.size(), 2u);
}

TEST_F(DayTest, MidnightPassesUnnoticedUntilTheNextResume) {
    Boot(At(2026, 3, 10, 23, 59));
    User().DropNum = 5;
    // The clock goes from 23:59 to 00:01 while the game runs, and the counter survives the change
    // of date.
    Seconds(120);
    EXPECT_EQ(User().DropNum, 5);

    // Coming back from the pause makes the date check that running through midnight did not.
    PauseFor(10);
    EXPECT_EQ(User().DropNum, 0);
    EXPECT_EQ(tasks.dayChecks, 1);
}

TEST_F(DayTest, TheSeasonSkinFollowsTheDateAtStartUp) {
    struct Case {
        int month, day;
        Mossvale::DataTimeType skin;
    };
    // The cases come in pairs around each edge: the last day outside a season and the first
    // inside, or the reverse. Saint runs from 27 October to 6 November, both included. Christmas
    // runs from 18 December to 4 January, so its range wraps round the year's end and a plain
    // "from <= date <= to" would miss it.
    const std::vector<Case> cases = {
        {10, 26, Mossvale::DataTimeType::Normal},    {10, 27, Mossvale::DataTimeType::Saint},
        {11, 6, Mossvale::DataTimeType::Saint},      {11, 7, Mossvale::DataTimeType::Normal},
        {12, 17, Mossvale::DataTimeType::Normal},    {12, 18, Mossvale::DataTimeType::Christmas},
        {1, 4, Mossvale::DataTimeType::Christmas},   {1, 5, Mossvale::DataTimeType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // One minute before midnight, so a season's last day has to count to its very end.
        Boot(At(2026, c.month, c.day, 23, 59));
        EXPECT_EQ(wallet->DataTimeType, c.skin);
    }
    // It is not revised while the game runs.
    Boot(At(2026, 12, 17, 23, 59));
    // This crosses into 18 December, a Christmas date in the table above, yet the skin chosen at
    // the start stays.
    Seconds(120);
    EXPECT_EQ(wallet->DataTimeType, Mossvale::DataTimeType::Normal);
}

TEST_F(DayTest, SigningAndTheSubscriberGiftAreJudgedByToday) {
    User().SignTime = Now() - Day;
    EXPECT_FALSE(wallet->IsSigned());
    User().SignTime = Now();
    EXPECT_TRUE(wallet->IsSigned());

    EXPECT_FALSE(wallet->CanGetVipGift());
    // Buying makes today's gift available at once and taking it uses it up. The two steps together
    // cause a single upload.
    wallet->BuyVipSuc();
    EXPECT_TRUE(wallet->CanGetVipGift());
    wallet->GetVipGift();
    EXPECT_FALSE(wallet->CanGetVipGift());
    EXPECT_EQ(network.uploads, 1);
}

}  // namespace
