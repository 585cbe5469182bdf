/*
 * Checks the id lookups and random draws of RewardSystem against hand-written tables of ids. Apart
 * from the chain test, the tests set island progress in the record that UserInfo::CurMapInfo()
 * hands out by reference, then call the static functions, which take no progress argument. That
 * record outlives a test, so the fixture keeps a copy of it and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/pieces/RewardSystem.h"
#include "engine/core/Random.h"
#include "frame/player/UserInfo.h"

namespace {

using Mossvale::RewardSystem;
using Mossvale::UserInfo;

class RewardSystemTest : public ::testing::Test {
protected:
    void SetUp() override { saved = UserInfo::CurMapInfo(); }
    void TearDown() override { UserInfo::CurMapInfo() = saved; }
    // Sets both progress fields at once, so a call without palaces also clears the list that an
    // earlier case left.
    void Freed(int animals, std::vector<int> palaces = {}) {
        UserInfo::CurMapInfo().UnlockAnim = animals;
        UserInfo::CurMapInfo().UnlockBuild = std::move(palaces);
    }
    Mossvale::MapInfo saved;
};

TEST_F(RewardSystemTest, NextIdFollowsEachChain) {
    struct { int id, next; } cases[] = {
        {1203, 1204}, {1204, 1205},            // plants continue; the table decides where they stop
        {1501, 1502},                          // keys
        {1304, 1305}, {1305, 1701},            // island 1's chain tops out at level 6
        {2306, 2701}, {2305, 2306},            // island 2's at level 7
        {1101, 0}, {1401, 0}, {1601, 0}, {1701, 0},
        {20001, 0}, {21003, 0}, {22007, 0}, {23001, 0},
        {80205, 80206}, {80206, 0}, {80105, 0}, {80000, 0},
        {30104, 30105}, {30105, 0}, {30201, 0},
        {20301, 0},                            // no island 20: no building chain to follow
    };
    for (auto c : cases) EXPECT_EQ(RewardSystem::NextId(c.id), c.next) << c.id;
}

TEST_F(RewardSystemTest, KeyIdIsTheNextIslandsFirstKey) {
    // The id is 1000 times the next island plus 501: with 10 freed, island 11 gives 11501. With 11
    // freed there is no next key, shown as 0.
    struct { int freed, key; } cases[] = {{0, 1501}, {1, 2501}, {10, 11501}, {11, 0}};
    for (auto c : cases) {
        Freed(c.freed);
        EXPECT_EQ(RewardSystem::KeyId(), c.key) << c.freed;
    }
}

TEST_F(RewardSystemTest, BuildsListsIslandsWithoutAPalace) {
    // Whole vectors are compared, so the order counts too: islands 1 to 3 without palace 2 must
    // give 1301 before 3301.
    struct Case {
        int freed;
        std::vector<int> palaces;
        std::vector<int> builds;
    } cases[] = {
        {3, {}, {1301, 2301, 3301}},
        {3, {2}, {1301, 3301}},
        {3, {1, 2, 3}, {3301}},  // every palace built: the last freed island's first building
        {0, {}, {1301}},         // before the first animal: island 1
    };
    for (const auto& c : cases) {
        Freed(c.freed, c.palaces);
        EXPECT_EQ(RewardSystem::Builds(), c.builds) << c.freed;
    }
}

TEST_F(RewardSystemTest, DrawsCoverExactlyTheFreedIslands) {
    Engine::Random random(42);
    struct Case {
        int (*draw)(Engine::Random&);
        int chainId;
    } cases[] = {{RewardSystem::DropPlant, 201}, {RewardSystem::RandomPlant, 204},
                 {RewardSystem::RandomFood, 601}, {RewardSystem::RandomAnimal, 101}};
    for (auto c : cases) {
        Freed(3);
        std::set<int> seen;
        // The fixed seed makes the run repeatable, and 300 draws over three islands leave room for
        // each to turn up. Comparing sets catches a missing island as well as one outside the
        // freed range.
        for (int i = 0; i < 300; ++i) seen.insert(c.draw(random));
        EXPECT_EQ(seen, (std::set<int>{1000 + c.chainId, 2000 + c.chainId, 3000 + c.chainId})) << c.chainId;
        Freed(0);
        EXPECT_EQ(c.draw(random), 1000 + c.chainId);
    }
}

}  // namespace
