// The explore levels' built-in tables: the diamond price of waiting, which
// save slot a level uses, the star-task tables side by side, and the three
// level definitions.
#include <gtest/gtest.h>

#include <numeric>

#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "frame/player/UserInfo.h"

namespace {

using Mossvale::ExploreMapHelper;

// Most of the cases come in pairs on the two sides of a price step, so a threshold moved by one
// second fails here. A wait already over (-5) and one of 30 seconds or less cost nothing.
TEST(ExploreTablesTest, DiamondPricesAWaitByTheSecondsLeft) {
    // The prices fit one more diamond per 60 seconds from 30 up to 930, then one per 600 seconds.
    // So 929 gives 1 + 899 / 60 = 15, and 14400 gives 16 + (14400 - 930) / 600 = 16 + 22 = 38,
    // both divisions rounded down.
    const std::pair<int, int> cases[] = {{-5, 0},   {30, 0},    {31, 1},    {89, 1},    {90, 2},
                                         {929, 15}, {930, 16}, {1529, 16}, {1530, 17}, {14400, 38}};
    for (auto [seconds, diamonds] : cases) EXPECT_EQ(ExploreMapHelper::Diamond(seconds), diamonds) << seconds << " s";
}

// The slot follows from the level number alone: 99 and 100 are not among the defined levels (1,
// 101, 102) and stand here to pin the border between the two slots.
TEST(ExploreTablesTest, LevelsFromAHundredOnKeepTheirMapInTheEventSlot) {
    const std::pair<int, Mossvale::MapData*> cases[] = {{1, &Mossvale::UserInfo::CurExploreMapInfo()},
                                                        {99, &Mossvale::UserInfo::CurExploreMapInfo()},
                                                        {100, &Mossvale::UserInfo::CurEventMapInfo()},
                                                        {101, &Mossvale::UserInfo::CurEventMapInfo()},
                                                        {102, &Mossvale::UserInfo::CurEventMapInfo()}};
    for (auto [level, record] : cases) {
        // Addresses are compared, not contents, since two fresh records could be equal and hide a
        // wrong slot.
        EXPECT_EQ(&Mossvale::IExploreHelper::ForLevel(level).GetData(), record) << "level " << level;
        EXPECT_EQ(ExploreMapHelper::IsEventLevel(level), level >= 100) << "level " << level;
    }
}

TEST(ExploreTablesTest, TheStarTaskTablesAlignByIndexAndTheStarsAddUpToTheLastScore) {
    const auto& tasks = ExploreMapHelper::AllTasks();
    // The size must hold before the loop, because i also indexes the 19 entries of ids.
    ASSERT_EQ(tasks.size(), 19u);
    const int ids[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 1001, 1002, 1003, 2001, 2002, 2003, 3001, 3002, 3003};
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i].Id, ids[i]) << i;
        EXPECT_EQ(tasks[i].Star, 3) << i;
        // The image is empty exactly for ids from 10 on, so just the first seven tasks carry one.
        EXPECT_EQ(tasks[i].Image.empty(), tasks[i].Id >= 10) << i;
    }
    ASSERT_EQ(ExploreMapHelper::TaskRewards().size(), 19u);
    int stars = 0;
    // x, y and z are the stars of a task's three steps; 19 tasks adding up to 570 makes 30 a task
    // on average.
    for (const auto& reward : ExploreMapHelper::TaskRewards()) stars += reward.x + reward.y + reward.z;
    const auto& ladder = ExploreMapHelper::TaskScores();
    ASSERT_EQ(ladder.size(), 10u);
    EXPECT_EQ(stars, 570);
    // The top of the ladder equals the sum of all stars, so it is reached only with every task
    // finished. Changing a reward means changing the last score too.
    EXPECT_EQ(ladder.back().x, stars);
    EXPECT_EQ(ladder.back().y, 2);  // the last step pays diamonds
    // The comparison is on the score alone and lets two equal neighbours pass; it catches a step
    // that falls.
    EXPECT_TRUE(std::is_sorted(ladder.begin(), ladder.end(), [](auto a, auto b) { return a.x < b.x; }));
    for (const auto& [level, nums] : ExploreMapHelper::TaskNums()) {
        ASSERT_EQ(nums.size(), 19u) << "level " << level;
        EXPECT_TRUE(ExploreMapHelper::FindLevel(level)) << level;
        // The three goals of a task must rise strictly, or two of its steps would be met at the
        // same count.
        for (const auto& n : nums) EXPECT_TRUE(n.x < n.y && n.y < n.z) << "level " << level;
    }
    // Index 6 is the task with Id 7, as the tables line up by position and not by id.
    EXPECT_EQ(ExploreMapHelper::TaskNums().at(102)[6].z, 12);  // the monster hits of the hardest map
}

TEST(ExploreTablesTest, ThreeLevelsShareTheMonsterAndDifferInTheirGoals) {
    const auto& levels = ExploreMapHelper::AllLevels();
    ASSERT_EQ(levels.size(), 3u);
    // One row of expected values per level. The field small is used twice below: as the level's
    // SmallId and as the id of its second target.
    struct Case {
        int id, house, levelRes, small, thorn, thornDrop, thornMerge, enemy, thornIndex, target, reward;
        bool gift;
    };
    const Case cases[] = {{1, 9001, 4001, 8001, 5001, 4001, 105001, 0, 1, 106006, 90101, false},
                          {101, 9002, 11001, 8002, 5002, 4002, 110001, 1, 2, 108008, 90102, true},
                          {102, 9003, 12001, 8003, 5002, 4002, 110001, 1, 2, 109009, 90103, true}};
    for (const Case& c : cases) {
        const auto* level = ExploreMapHelper::FindLevel(c.id);
        // Stops the test on a missing level, since the lines below read through the pointer.
        ASSERT_TRUE(level) << c.id;
        EXPECT_EQ(level->HouseId, c.house);
        EXPECT_EQ(level->LevelRes, c.levelRes);
        EXPECT_EQ(level->SmallId, c.small);
        EXPECT_EQ(level->ThornId, c.thorn);
        EXPECT_EQ(level->ThornDrop, c.thornDrop);
        EXPECT_EQ(level->ThornMerge, c.thornMerge);
        EXPECT_EQ(level->EnemyIndex, c.enemy);
        EXPECT_EQ(level->ThornIndex, c.thornIndex);
        EXPECT_EQ(level->ShowGift, c.gift);
        ASSERT_EQ(level->Targets.size(), 3u);
        EXPECT_EQ(level->Targets[0].x, c.target);
        EXPECT_EQ(level->Targets[1].x, c.small);
        EXPECT_EQ(level->Rewards, std::vector<std::int32_t>{c.reward});
        // The ten hit point values are the same for all three levels, which is why they are not
        // part of Case.
        EXPECT_EQ(level->EnemyHP, (std::vector<std::int32_t>{80, 170, 270, 380, 500, 630, 770, 920, 1080, 1250}));
    }
    EXPECT_EQ(ExploreMapHelper::FindLevel(102)->Targets[2].y, 4);
    // An id without a definition gives a null pointer, so callers have to test the result.
    EXPECT_EQ(ExploreMapHelper::FindLevel(2), nullptr);
    const auto& items = ExploreMapHelper::ObsDrops();
    ASSERT_EQ(items.size(), 11u);
    for (const auto& [id, item] : items) EXPECT_EQ(item.Price, 2) << id;
    EXPECT_EQ(items.at(4002).Name, "Firework");
}

// For row 3, column 5 of a map of 7 rows and 9 columns, x is 5 * 0.95 less half the width, 4 *
// 0.95 = 3.8. The middle row gives y = 0, and z is -10 + 3 * 0.1 = -9.7, so higher rows get a
// larger z.
TEST(ExploreTablesTest, MapPosCentresAMapOnTheOrigin) {
    const auto p = ExploreMapHelper::MapPos(3, 5, 7, 9);
    EXPECT_NEAR(p.x, -3.8f + 4.75f, 1e-4);
    EXPECT_NEAR(p.y, -1.65f + 1.65f, 1e-4);
    EXPECT_NEAR(p.z, -9.7f, 1e-4);
}

}  // namespace
