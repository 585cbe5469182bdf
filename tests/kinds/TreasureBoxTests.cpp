// Treasure chests: their draws stay within the chest's table, a tap spills
// them onto the nearest free tiles and the chest goes; without room the
// chest stays and the player is told.
#include <algorithm>
#include <map>
#include <set>

#include "KindsFixture.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/TreasureBoxEntity.h"
#include "frame/kits/SoundID.h"
#include "progression/BadgeType.h"

namespace KindsTest {
namespace {

using Mossvale::UserInfo;

// The upper bound is excluded, so {1, 4, 1} means one to three pieces of level 1, while {0, 1, 1}
// means none at all and leaves its level unused.
struct Bounds {
    int min, max, level;  // a count in [min, max) of pieces of that level
};

struct ChestCase {
    int level;
    Bounds gold, diamonds, seedlings, buildings;
};

// What a draw gave, by column: counts and the levels seen.
struct Drawn {
    std::map<int, int> count;
    std::map<int, std::set<int>> levels;
};

// Gold and diamonds are told by the thousands, the other two columns by the hundreds digit. So
// 22003 goes to column 0 with level 3, and 3303 goes to column 3 with level 3. The thousands are
// tested first, so a 22xxx id counts as gold whatever its hundreds digit. An id that fits nowhere
// lands under -1, which the draw test rejects.
Drawn Sort(const std::vector<int>& rewards) {
    Drawn drawn;
    for (int id : rewards) {
        int column = -1;
        if (id / 1000 == 22) column = 0;
        else if (id / 1000 == 21) column = 1;
        else if (id % 1000 / 100 == 2) column = 2;
        else if (id % 1000 / 100 == 3) column = 3;
        ++drawn.count[column];
        drawn.levels[column].insert(id % 100);
    }
    return drawn;
}

class ChestDrawTest : public KindsFixture, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestDrawTest, EveryDrawStaysWithinTheChestsTable) {
    const ChestCase& chest = GetParam();
    UserInfo::CurMapInfo().UnlockAnim = 3;  // islands 1 to 3 freed, no palace built
    Saved(20000 + chest.level, 25, 9);
    Build();
    auto* box = At<Mossvale::TreasureBoxEntity>(25, 9);
    ASSERT_NE(box, nullptr) << "chests are shown as their own kind";
    // The order must match the column numbers given out by Sort.
    const Bounds columns[] = {chest.gold, chest.diamonds, chest.seedlings, chest.buildings};

    std::map<int, std::set<int>> countsSeen;
    // Seeding afresh for each draw makes it repeatable on its own, so a seed named in a failure
    // can be replayed without the ones before it.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random().Seed(seed);
        std::vector<int> rewards;
        box->GetReward(rewards);
        const Drawn drawn = Sort(rewards);
        EXPECT_EQ(drawn.count.count(-1), 0u) << "an id of no column: seed " << seed;
        for (int column = 0; column < 4; ++column) {
            // A column that was not drawn has no entry, and at() would throw on it, hence the
            // count() test first. The same holds for the levels below, which are read only when n
            // is not zero.
            const int n = drawn.count.count(column) ? drawn.count.at(column) : 0;
            countsSeen[column].insert(n);
            EXPECT_GE(n, columns[column].min) << "column " << column << " seed " << seed;
            EXPECT_LT(n, columns[column].max) << "column " << column << " seed " << seed;
            if (n) {
                EXPECT_EQ(drawn.levels.at(column), std::set<int>{columns[column].level}) << "column " << column;
            }
        }
    }
    // The bounds alone would also pass for a chest that gives the same count each time. With the
    // bounds kept, max - min distinct counts mean that the whole range occurred: {0, 3, 1} needs
    // 0, 1 and 2, which is three.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(static_cast<int>(countsSeen[column].size()), columns[column].max - columns[column].min)
            << "every count of column " << column << " turns up";
    }
}

// The four bounds of a row stand for gold, diamonds, seedlings and buildings. The level 4 chest
// thus gives three or four gold pieces of level 3.
INSTANTIATE_TEST_SUITE_P(Levels, ChestDrawTest,
                         ::testing::Values(ChestCase{1, {1, 4, 1}, {0, 1, 1}, {0, 3, 1}, {1, 4, 1}},
                                           ChestCase{2, {1, 4, 1}, {0, 1, 1}, {1, 3, 1}, {1, 4, 2}},
                                           ChestCase{3, {2, 4, 1}, {0, 3, 1}, {0, 3, 2}, {3, 5, 2}},
                                           ChestCase{4, {3, 5, 3}, {2, 4, 2}, {2, 4, 2}, {3, 5, 3}}));

class ChestTest : public KindsFixture {
protected:
    // Tells in advance what a tap will spill. The second seeding rewinds the generator, so the
    // box's next draw repeats this one as long as nothing else draws in between.
    std::vector<int> DrawWith(std::uint32_t seed, Mossvale::TreasureBoxEntity& box) {
        Random().Seed(seed);
        std::vector<int> rewards;
        box.GetReward(rewards);
        Random().Seed(seed);
        return rewards;
    }
};

TEST_F(ChestTest, WithEveryPalaceBuiltTheBuildingsComeFromTheLastFreedIsland) {
    // Islands 1 to 3 are freed and all three have their palace, which leaves no island still
    // waiting for one to supply the buildings.
    UserInfo::CurMapInfo().UnlockAnim = 3;
    UserInfo::CurMapInfo().UnlockBuild = {1, 2, 3};
    Saved(20004, 25, 9);
    Build();
    std::vector<int> rewards = DrawWith(7, *At<Mossvale::TreasureBoxEntity>(25, 9));
    const int buildings = static_cast<int>(std::count_if(rewards.begin(), rewards.end(), [](int id) { return id % 1000 / 100 == 3; }));
    EXPECT_GE(buildings, 3);
    // 3303 is a building of island 3 and level 3. Equal counts mean that no building came from
    // another island.
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), 3303), buildings);
}

TEST_F(ChestTest, ATapSpillsTheRewardsOntoFreeTilesAndTheChestGoes) {
    Saved(20002, 25, 9);
    Build();
    auto* box = At<Mossvale::TreasureBoxEntity>(25, 9);
    // The draw must be taken before the tap, because the tap removes the chest.
    std::vector<int> rewards = DrawWith(3, *box);

    box->Click();
    Run(0.6);

    // The order in which pieces spill does not matter, so the lists are compared sorted. Equality
    // also rules out a reward lost, doubled or turned into another piece.
    std::sort(rewards.begin(), rewards.end());
    EXPECT_EQ(IdsOnBoard(), rewards);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::OpenBox), 1);
    EXPECT_TRUE(tasks.Has("Day 6 1"));
    EXPECT_TRUE(tasks.Has("Main 7 20001 1"));
    EXPECT_EQ(badges.done, (std::vector<std::pair<int, int>>{{static_cast<int>(Mossvale::BadgeType::OpenBox), 1}}));
    // The shown piece and the saved data are separate, so the chest must be gone from the data too
    // or it would return with the save.
    EXPECT_TRUE(std::none_of(board->BoxDatas().begin(), board->BoxDatas().end(),
                             [](const auto& d) { return d->BoxId() == 20002; }));
}

TEST_F(ChestTest, AChestOneTileShortSaysNoSpaceAndStays) {
    Saved(20001, 24, 7);
    Build();
    auto* box = At<Mossvale::TreasureBoxEntity>(24, 7);
    // Fixes the draw of seed 11, whose size decides how many tiles are left open.
    const std::vector<int> rewards = DrawWith(11, *box);
    // Room for all but one of the rewards.
    int free = static_cast<int>(rewards.size()) - 1;
    std::pair<int, int> lastFree;
    // Walks the area row by row, leaves the first tiles open and fills the rest. With five
    // rewards, free starts at 4, so four tiles stay empty and the fifth and later ones get a
    // piece.
    for (int r = FirstRow; r <= LastRow; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) {
            // The chest's own tile is neither filled nor counted as room.
            if (r == 24 && c == 7) continue;
            if (free-- > 0) {
                lastFree = {r, c};
                continue;
            }
            board->ShowBox(1401, r, c, 0);
        }
    }
    Frames(3);
    // Filling the board and turning frames lie between the forecast and the tap, so the generator
    // is rewound again to make the tap draw the same rewards.
    Random().Seed(11);

    box->Click();
    Frames(2);

    EXPECT_EQ(forms.tips, std::vector<std::string>{"NoSpace"});
    EXPECT_EQ(At(24, 7), box);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::OpenBox), 0);
    EXPECT_TRUE(tasks.calls.empty());
    // The refusal comes before any reward is laid down, so the last open tile is still empty.
    EXPECT_EQ(At(lastFree.first, lastFree.second), nullptr);

    // One more free tile and the same draw fits.
    board->RemoveBox(At(27, 12));
    Frames(2);
    Random().Seed(11);
    box->Click();
    Run(0.6);
    // There are now exactly as many free tiles as rewards, and the chest's own tile ends up empty.
    EXPECT_EQ(At(24, 7), nullptr);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::OpenBox), 1);
}

TEST_F(ChestTest, ChestsFromLevelThreeGlowAndALevelThreeChestLeavesADiamondBubble) {
    // Starts the purse at zero, so any payment by the bubble would show at the end.
    UserInfo::CurUser().Diamond = 0;
    Saved(20002, 24, 7);
    Saved(20003, 26, 9);
    Build();
    Frames(2);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMagicEntity>(*At(24, 7)), 0);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMagicEntity>(*At(26, 9)), 1);

    At(26, 9)->Click();
    Run(0.6);

    // The bubble is found by its Temporary mark, since its tile depends on where the rewards fell.
    auto bubble = std::find_if(board->BoxDatas().begin(), board->BoxDatas().end(), [](const auto& d) { return d->Temporary; });
    ASSERT_NE(bubble, board->BoxDatas().end());
    EXPECT_EQ((*bubble)->BoxId(), 21003);
    // The bubble is an offer: tapping it pays nothing.
    Mossvale::BoxEntity* shown = At((*bubble)->Row(), (*bubble)->Col());
    ASSERT_NE(shown, nullptr);
    shown->Click();
    Frames(2);
    EXPECT_EQ(UserInfo::CurUser().Diamond, 0);
}

TEST_F(ChestTest, AGreyChestIgnoresTaps) {
    // The last argument, -1, saves the chest as grey. Neither a sound nor a tip may follow the
    // tap, so it is not treated like a chest that lacks room.
    Saved(20004, 25, 9, -1);
    Build();
    At(25, 9)->Click();
    Frames(2);
    EXPECT_NE(At(25, 9), nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(forms.tips.empty());
}

}  // namespace
}  // namespace KindsTest
