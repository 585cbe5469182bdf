// The daily tasks on the shipped game: the first start of a record, the day
// and week rollover around local midnight, counting and reaching a task,
// the claim with its liveness, and the red dot of the chests.
#include <gtest/gtest.h>

#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "progression/DayTaskType.h"
#include "progression/tasks/TaskFixture.h"
#include "tov/platform/TimeUtility.h"

namespace {

using Day = Mossvale::DayTaskType;
// The enum value doubles as the position of the task's counter in DayTasks, so reordering the enum
// would move the counters of saved records.
constexpr int Index(Day type) { return static_cast<int>(type); }

using DailyTasks = TaskFixture;

TEST_F(DailyTasks, AFirstStartResetsTheDayAndTheWeekAndCountsOpeningTheGame) {
    // With nullopt the game boots without a saved task record, so the values below come from the
    // start-up itself.
    ASSERT_NO_FATAL_FAILURE(BootTasks(std::nullopt));
    const Mossvale::TaskInfo& info = Record();
    EXPECT_EQ(info.DayTime, Noon);
    // WeekTime holds a moment on the last day of the week, not on its first: noon today plus six
    // days.
    EXPECT_EQ(info.WeekTime, Noon + 6 * DayMs);
    ASSERT_EQ(info.DayTasks.size(), 12u);
    // One opening is already enough for this task, which is why a reward waits right after the
    // first start.
    EXPECT_EQ(info.DayTasks[Index(Day::OpenGame)], 1);
    EXPECT_TRUE(Tasks().HasDailyReward());
    // The whole record is compared with the saved one, so the start-up has to write its resets and
    // the counted opening to disk, not just keep them in memory.
    const auto disk = OnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(*disk, info);
}

// One row of the midnight table. The times are millisecond offsets that the test adds to
// StartClockMs, and the two flags say which half of the record the resume must clear.
struct Rollover {
    const char* name;
    std::int64_t savedDay;   // DayTime of the saved record, from the start of 2026-01-01
    std::int64_t savedWeek;  // its WeekTime, the same way
    std::int64_t resumeAt;   // when the game is brought back
    bool dayReset;
    bool weekReset;
};

class DayRollover : public TaskFixture, public ::testing::WithParamInterface<Rollover> {};

// A game started at 23:59 of the first day is brought back after midnight,
// or still before it; the week ends at the first day change after its date.
TEST_P(DayRollover, AResumeOnANewLocalDayResetsTheDayWithoutCountingTheOpening) {
    const Rollover& c = GetParam();
    constexpr std::int64_t h = 3600000;
    const std::int64_t beforeMidnight = StartClockMs + 24 * h - 60000;
    Mossvale::TaskInfo saved = Today(StartClockMs + c.savedDay);
    saved.WeekTime = StartClockMs + c.savedWeek;
    saved.DayLiveness = 45;
    saved.WeekLiveness = 260;
    // The chests taken are kept as bits, with the first chest at value 2, so 2 | 4 means that the
    // first and second day chests are taken.
    saved.DayGetNum = 2 | 4;
    saved.WeekGetNum = 2;
    saved.DayTasks[Index(Day::MakeAnyMerge)] = 4;
    // A counter of -1 marks a task as claimed. The boot counts an opening, and it has to leave
    // this mark alone.
    saved.DayTasks[Index(Day::OpenGame)] = -1;
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved, beforeMidnight));
    // Still the first day: the claimed opening stays claimed.
    ASSERT_EQ(Record().DayTasks[Index(Day::OpenGame)], -1);

    // The clock is moved before the pause and resume, so that the resume already finds the new
    // time when it compares the days.
    Clock().Set(StartClockMs + c.resumeAt);
    PauseAndResume();

    const Mossvale::TaskInfo& info = Record();
    if (c.dayReset) {
        // The new DayTime is the moment of the resume itself and is not rounded to midnight: a
        // resume at 24 h + 1000 ms stores exactly that offset.
        EXPECT_EQ(info.DayTime, StartClockMs + c.resumeAt);
        EXPECT_EQ(info.DayTasks, std::vector<int>(12, 0)) << "a resume does not count the opening";
        EXPECT_EQ(info.DayLiveness, 0);
        EXPECT_EQ(info.DayGetNum, 0);
    } else {
        EXPECT_EQ(info.DayTasks[Index(Day::MakeAnyMerge)], 4);
        EXPECT_EQ(info.DayLiveness, 45);
        EXPECT_EQ(info.DayGetNum, 6);
    }
    // The week is judged apart from the day, because a new day inside a running week clears the
    // day's values and leaves the week's.
    if (c.weekReset) {
        EXPECT_EQ(info.WeekTime, StartClockMs + c.resumeAt + 6 * DayMs);
        EXPECT_EQ(info.WeekLiveness, 0);
        EXPECT_EQ(info.WeekGetNum, 0);
    } else {
        EXPECT_EQ(info.WeekTime, StartClockMs + c.savedWeek);
        EXPECT_EQ(info.WeekLiveness, 260);
        EXPECT_EQ(info.WeekGetNum, 2);
    }
}

constexpr std::int64_t H = 3600000;
constexpr std::int64_t Jan1 = 1767225600000;  // the fixture's first day, 00:00
// The third and fourth rows pin the week's edge. With a saved week of 24 h + 8 h, a resume at 24 h
// + 1 s falls on the same date and the week stays; with 8 h the date has passed and a new week
// starts. In the last row -Jan1 cancels StartClockMs, which leaves a WeekTime of 0.
INSTANTIATE_TEST_SUITE_P(
    Midnight, DayRollover,
    ::testing::Values(
        Rollover{"JustBeforeMidnightNothingResets", 8 * H, 6 * 24 * H, 24 * H - 1000, false, false},
        Rollover{"JustAfterMidnightTheDayResets", 8 * H, 6 * 24 * H, 24 * H + 1000, true, false},
        Rollover{"TheWeeksLastDayKeepsTheWeek", 8 * H, 24 * H + 8 * H, 24 * H + 1000, true, false},
        Rollover{"TheDayAfterTheWeeksLastDayStartsANewWeek", 8 * H, 8 * H, 24 * H + 1000, true, true},
        Rollover{"AWeekNeverStartedStartsAtTheReset", 8 * H, -Jan1, 24 * H + 1000, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyTasks, GoldCountsUntilItsNeedIsReachedAndThenIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    Mossvale::GameManager& wallet = *Mossvale::Mossvale::GameManager;
    // The task needs 200 gold, so 150 is counted but nothing is reported yet.
    wallet.AddGold(150, false);
    ASSERT_EQ(Record().DayTasks[Index(Day::CollectGold)], 150);
    Frames(2);
    EXPECT_TRUE(dailyReports.empty());

    // The counter goes from 150 to 250 and is not cut to the need of 200. The 30 that follow find
    // the task reached and are dropped, so 250 is also what the disk holds.
    wallet.AddGold(100, false);
    wallet.AddGold(30, false);
    Frames(2);
    EXPECT_EQ(Record().DayTasks[Index(Day::CollectGold)], 250);
    // The second value is the state reported: 1 for a task reached, 2 for a task claimed. Just one
    // report comes, although gold was added twice after the first 150.
    EXPECT_EQ(dailyReports, (std::vector<std::pair<std::string, int>>{{"CollectGold", 1}}));
    EXPECT_EQ(dailyDots, std::vector<bool>{true});
    EXPECT_EQ(OnDisk()->DayTasks[Index(Day::CollectGold)], 250);

    // Spending counts its own task by the amount spent.
    wallet.AddGold(-120, false);
    EXPECT_EQ(Record().DayTasks[Index(Day::SpendGold)], 120);
}

// The claim pays 15 points to both totals, 95 to 110 for the day and 195 to 210 for the week. That
// crosses the fifth day chest and the first week chest, and both are reported before the task
// itself.
TEST_F(DailyTasks, AClaimPaysLivenessMarksTheTaskAndReportsTheChestsItReaches) {
    Mossvale::TaskInfo saved = Today();
    saved.DayLiveness = 95;
    saved.WeekLiveness = 195;
    saved.DayTasks[Index(Day::CollectGold)] = 200;
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Tasks().TaskDone(Index(Day::CollectGold));
    Frames(2);
    const Mossvale::TaskInfo& info = Record();
    EXPECT_EQ(info.DayTasks[Index(Day::CollectGold)], -1);
    EXPECT_EQ(info.DayLiveness, 110);
    EXPECT_EQ(info.WeekLiveness, 210);
    const std::vector<std::pair<std::string, int>> expected = {
        {"DayReward_5", 1}, {"WeekReward_1", 1}, {"CollectGold", 2}};
    EXPECT_EQ(dailyReports, expected);
    EXPECT_EQ(OnDisk()->DayLiveness, 110);
    // Every chest reached is still to be taken.
    EXPECT_TRUE(Tasks().HasDailyReward());
    // A claimed task counts no more.
    Tasks().AddTaskNum(Index(Day::CollectGold), 50);
    // Adding 50 to the mark would give 49, which would look like a task in progress again and
    // allow a second claim.
    EXPECT_EQ(info.DayTasks[Index(Day::CollectGold)], -1);
}

struct Dot {
    const char* name;
    int dayLiveness;
    int dayBits;
    int weekLiveness;
    int weekBits;
    bool reachedTask;
    bool shows;
};

class DailyRedDot : public TaskFixture, public ::testing::WithParamInterface<Dot> {};

TEST_P(DailyRedDot, ShowsWhileATaskOrAReachedChestWaits) {
    const Dot& c = GetParam();
    Mossvale::TaskInfo saved = Today();
    // The opening counted at the boot would light the dot by itself, so it is marked as claimed in
    // every case.
    saved.DayTasks[Index(Day::OpenGame)] = -1;
    saved.DayLiveness = c.dayLiveness;
    saved.DayGetNum = c.dayBits;
    saved.WeekLiveness = c.weekLiveness;
    saved.WeekGetNum = c.weekBits;
    if (c.reachedTask) saved.DayTasks[Index(Day::OpenChest)] = 5;
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    EXPECT_EQ(Tasks().HasDailyReward(), c.shows);
    // The call has to send exactly one dot event in both directions, including the cases where
    // nothing waits and the value is false.
    Tasks().ReflashDailyReward(true);
    Frames(2);
    EXPECT_EQ(dailyDots, std::vector<bool>{c.shows});
}

// The rows sit on the edges. The first day chest opens at 20 points, so 19 shows nothing; at 39 it
// is taken and the second is not reached. At 125 all five are reached, and leaving out bit 32
// leaves the fifth waiting. The third week chest is still closed at 650 and open at 700.
INSTANTIATE_TEST_SUITE_P(
    Chests, DailyRedDot,
    ::testing::Values(Dot{"NothingReached", 19, 0, 199, 0, false, false},
                      Dot{"ATaskReached", 0, 0, 0, 0, true, true},
                      Dot{"FirstDayChestReached", 20, 0, 0, 0, false, true},
                      Dot{"FirstDayChestTaken", 39, 2, 0, 0, false, false},
                      Dot{"FiveChestsAt125AllTaken", 125, 2 | 4 | 8 | 16 | 32, 0, 0, false, false},
                      Dot{"FiveChestsAt125FifthWaits", 125, 2 | 4 | 8 | 16, 0, 0, false, true},
                      Dot{"BitZeroIsNotAChest", 20, 1, 0, 0, false, true},
                      Dot{"WeekAt650TwoChestsTaken", 0, 0, 650, 2 | 4, false, false},
                      Dot{"WeekAt650SecondWaits", 0, 0, 650, 2, false, true},
                      Dot{"WeekAt700ThirdWaits", 0, 0, 700, 2 | 4, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A list that is too short keeps the values it has and is filled up with zeros, so code that
// indexes DayTasks by task type can rely on twelve entries.
TEST_F(DailyTasks, ADamagedCounterListIsMendedToTwelveCounters) {
    Mossvale::TaskInfo saved = Today();
    saved.DayTasks = {-1, 3};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    const std::vector<int> expected = {-1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Record().DayTasks, expected);
}

}  // namespace
