// Stored times and local dates on an injected clock, the time texts, the
// diamond price of a wait and the short number texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/NumberUtility.h"
#include "tov/platform/TimeUtility.h"

using namespace TovFramework;

namespace {

// Turns calendar parts into a stored time, with midnight as the default hour. The parts are taken
// as they stand, with no time zone shift, so the first day of 1970 gives 0 on any machine.
std::int64_t Ms(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return TimeUtility::GetTimeMillis(DateTime::FromParts(year, month, day, hour, minute, second));
}

TEST(TimeUtilityTest, StoredTimesAreMillisecondsSince1970) {
    EXPECT_EQ(Ms(1970, 1, 1), 0);
    // One day and one second: 86400 s + 1 s = 86401 s, in milliseconds.
    EXPECT_EQ(Ms(1970, 1, 2, 0, 0, 1), 86401000);
    // A leap day just before midnight, with every part different, so a slip in the day count or a
    // mixed-up part shows in the way back.
    const auto date = TimeUtility::GetDateTime(Ms(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Minute(), 59);
    EXPECT_EQ(date.Second(), 58);
    EXPECT_EQ(TimeUtility::getDateTimeUTC(12345), TimeUtility::GetDateTime(12345));
}

TEST(TimeUtilityTest, DayTestsCompareLocalCalendarDatesAroundMidnight) {
    // 23:59:00, a full minute before midnight, so one millisecond before midnight is a later
    // moment on the same date.
    const auto lastSecondYesterday = Ms(2026, 12, 31, 23, 59, 0);
    const auto midnight = Ms(2027, 1, 1);
    struct Case {
        std::int64_t now, stored;
        bool isToday, smaller, bigger;
    };
    // What counts is the date and not the distance: a minute apart can be two days, and 86399999
    // ms after midnight is still the same day while one more is not. Exactly one of the three
    // answers is true in each row. The last row stores a negative time, from before 1970.
    const Case cases[] = {
        {midnight, lastSecondYesterday, false, true, false},
        {midnight - 1, lastSecondYesterday, true, false, false},
        {midnight, midnight, true, false, false},
        {midnight + 86399999, midnight, true, false, false},
        {midnight + 86400000, midnight, false, true, false},
        {lastSecondYesterday, midnight, false, false, true},
        {midnight, Ms(1969, 12, 31, 23), false, true, false},
    };
    for (const auto& c : cases) {
        Engine::ManualWallClock clock(c.now);
        EXPECT_EQ(TimeUtility::IsToday(clock, c.stored), c.isToday) << c.now << " " << c.stored;
        EXPECT_EQ(TimeUtility::SmallToday(clock, c.stored), c.smaller) << c.now << " " << c.stored;
        EXPECT_EQ(TimeUtility::BigToday(clock, c.stored), c.bigger) << c.now << " " << c.stored;
    }
}

TEST(TimeUtilityTest, OffsetsFromNow) {
    Engine::ManualWallClock clock(Ms(2026, 6, 1));
    const auto now = clock.NowLocalMs();
    EXPECT_EQ(TimeUtility::currentTimeMillis(clock), now);
    EXPECT_EQ(TimeUtility::SecLater(clock, 90), now + 90000);
    EXPECT_EQ(TimeUtility::HourLater(clock, 2), now + 7200000);
    EXPECT_EQ(TimeUtility::DayLater(clock, 3), now + 3 * 86400000LL);
    // Long waits do not wrap around.
    EXPECT_EQ(TimeUtility::SecLater(clock, 3000000), now + 3000000000LL);
    // 1000 hours are 3600000000 ms, above the 2147483647 a 32-bit integer can hold, so the product
    // has to be formed in 64 bits.
    EXPECT_EQ(TimeUtility::HourLater(clock, 1000), now + 3600000000LL);
    // The answer is true once the stored time has been reached: a time equal to now counts, one a
    // millisecond ahead does not.
    EXPECT_TRUE(TimeUtility::GreaterThenNow(clock, now));
    EXPECT_FALSE(TimeUtility::GreaterThenNow(clock, now + 1));
    // One millisecond short of two hours, so part hours are cut off and not rounded.
    EXPECT_EQ(TimeUtility::TimeToHour(7199999), 1);
}

TEST(TimeUtilityTest, TimeTexts) {
    // Minutes do not carry into hours: 6001 = 100 * 60 + 1.
    EXPECT_EQ(TimeUtility::SecToTime(6001), "100:01");
    EXPECT_EQ(TimeUtility::SecToTime(59), "00:59");
    EXPECT_EQ(TimeUtility::SecToHour(3725), "01:02:05");
    EXPECT_EQ(TimeUtility::SecToHourMax(3725), "01:02:05");
    EXPECT_EQ(TimeUtility::SecToHour(0), "00:00:00");
    // This form has no leading zeros, unlike the others.
    EXPECT_EQ(TimeUtility::SecToMinSec(65), "1:5");
    EXPECT_EQ(TimeUtility::HourToString(50), "2d 2h");
    EXPECT_EQ(TimeUtility::HourToString(23), "0d 23h");
}

TEST(GameConstantTest, TimeToDiamondChargesPerStartedMinutePastHalfAMinute) {
    // Up to 30 seconds are free. Beyond that the listed prices match minutes rounded with a half
    // going up: 31 s gives 1, 90 s is 1.5 minutes and gives 2, and 150 s is 2.5 and gives 3.
    const std::pair<int, int> cases[] = {{0, 0}, {30, 0}, {31, 1}, {90, 2}, {91, 2}, {150, 3}, {1800, 30}};
    for (auto [seconds, diamonds] : cases) EXPECT_EQ(Mossvale::GameConstant::TimeToDiamond(seconds), diamonds) << seconds;
}

TEST(GameConstantTest, TablesAreIndexedAsTheirUsersExpect) {
    using Mossvale::GameConstant;
    EXPECT_EQ(GameConstant::BuildExp[1], 1);  // by the level itself
    EXPECT_EQ(GameConstant::BuildExp[12], 19683);
    EXPECT_EQ(GameConstant::MergeExp[1 - 1], 0);  // by level - 1
    const auto& gifts = GameConstant::LevelGiftReward();
    // Asserted first, because front(), back() and the index below need the entries to exist.
    ASSERT_EQ(gifts.size(), 19u);
    EXPECT_EQ(gifts.front().first, 0);
    EXPECT_EQ(gifts.back().first, 45);
    EXPECT_EQ(gifts.front().second, gifts.back().second);
    EXPECT_EQ(gifts[1].second, (Engine::Rect{3, 268, 20002, 1}));
    // The gifts and their product names are separate tables read with the same index, so an entry
    // added to one needs its partner at the same place in the other.
    EXPECT_EQ(GameConstant::TwoGifts()[6], (Engine::Rect{2, 328, 3, 188}));
    EXPECT_EQ(GameConstant::TwoGiftProducts[6], "quill_lucky_two");
    EXPECT_EQ(GameConstant::PicHeadName("Alpaca"), "UI_pic_Alpaca_Head");
}

TEST(NumberUtilityTest, ShortTextsThroughSinglePrecision) {
    // Below 10000 and for negatives the number is written out. The unit is chosen before rounding,
    // so 999999 becomes 999.999 and then 1000K, not 1M. Floats near 1e9 lie 64 apart, so 999999999
    // turns into 1e9 before the unit is picked and reads 1B. K shows one decimal place, B and T
    // show two, and trailing zeros are dropped.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "-5"},
        {0, "0"},
        {9999, "9999"},
        {10000, "10K"},
        {10050, "10.1K"},  // a five in the next place rounds away from zero
        {15500, "15.5K"},
        {999949, "999.9K"},
        {999999, "1000K"},  // rounds up inside the K band
        {1000000, "1M"},
        {2500000, "2.5M"},
        {999999999, "1B"},  // already 1e9 as a float
        {1234567890, "1.23B"},
        {1005000000, "1.01B"},
        {1000000000000, "1T"},
        {2345678901234, "2.35T"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(NumberUtility::NumToStr(n), text) << n;
}

}  // namespace
