// Experience and level-ups: one level per call, the strict threshold, the
// delayed report without refresh and the inert top level. Level L needs 10 × L.
#include "WalletFixture.h"

namespace {

class LevelTest : public WalletFixture {};

TEST_F(LevelTest, TheExactNeedDoesNotLevelUpButOneMorePointDoes) {
    // Level 1 needs 10, and the need has to be exceeded: 10 points fill the bar without raising
    // the level.
    wallet->AddExp(10, true);
    EXPECT_EQ(User().Level, 1);
    EXPECT_EQ(User().Exp, 10);
    EXPECT_TRUE(analytics.levelUps.empty());

    // 11 is over the need of 10, so the level rises and 11 - 10 = 1 is carried over. The single
    // upload so far belongs to this level-up.
    wallet->AddExp(1, true);
    EXPECT_EQ(User().Level, 2);
    EXPECT_EQ(User().Exp, 1);
    EXPECT_EQ(wallet->MaxExp(), 20);
    EXPECT_EQ(analytics.levelUps, std::vector<int>{2});
    EXPECT_EQ(network.uploads, 1);
}

TEST_F(LevelTest, ACallGainsOneLevelAndTheSurplusWaitsForTheNextCall) {
    // 45 - 10 = 35 is left, which is already more than the 20 that level 2 needs, but one call
    // raises the level only once.
    wallet->AddExp(45, true);
    EXPECT_EQ(User().Level, 2);
    EXPECT_EQ(User().Exp, 35);  // above level 2's need of 20 until the next call

    // Adding nothing still runs the level check: 35 - 20 = 15 at level 3, below its need of 30. A
    // caller can use this to work off a surplus.
    wallet->AddExp(0, true);
    EXPECT_EQ(User().Level, 3);
    EXPECT_EQ(User().Exp, 15);
    EXPECT_EQ(analytics.levelUps, (std::vector<int>{2, 3}));
}

TEST_F(LevelTest, WithRefreshTheLevelChangeGoesOutAtOnceBeforeTheExperience) {
    wallet->AddExp(11, true);
    Frames(1);
    // The experience event carries the whole gain of 11, not the 1 left over after the level-up.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"Level", 1}, {"Exp", 11}}));
    EXPECT_EQ(tasks.levelUps, 1);
}

TEST_F(LevelTest, WithoutRefreshTheLevelChangeFollowsAfterTheFlight) {
    wallet->AddExp(11, false);
    // The delayed report lies between 1.25 s and 1.75 s after the call. Task progress waits for it
    // too.
    Seconds(1.25);
    EXPECT_EQ(Logged("Level"), 0);
    EXPECT_EQ(tasks.levelUps, 0);
    Seconds(0.5);
    // The log holds the level change and nothing else: without refresh the wallet sends no
    // experience event of its own.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"Level", 1}}));
    EXPECT_EQ(tasks.levelUps, 1);
    EXPECT_EQ(User().Level, 2);  // the record changed at once
}

TEST_F(LevelTest, TheTopLevelFillsItsBarAndThenTakesNothing) {
    // Level 50 is the top and its bar takes 10 × 50 = 500, so the test starts 10 points short of
    // full.
    Restart(0, [](Mossvale::UserData& user) {
        user.Level = 50;
        user.Exp = 490;
    });
    // 490 + 20 would be 510. The bar stops at 500, and what is over is dropped instead of being
    // carried.
    wallet->AddExp(20, true);
    EXPECT_EQ(User().Level, 50);
    EXPECT_EQ(User().Exp, 500);
    EXPECT_TRUE(wallet->IsMaxLevel());
    EXPECT_TRUE(analytics.levelUps.empty());
    EXPECT_EQ(network.uploads, 0);

    // With the bar full the call changes nothing and tells nothing, so the one experience event
    // counted below is that of the first gain.
    wallet->AddExp(100, true);
    EXPECT_EQ(User().Exp, 500);
    Frames(1);
    EXPECT_EQ(Logged("Level"), 0);
    EXPECT_EQ(Logged("Exp"), 1);

    // The full bar is saved, so the next run knows the top is reached.
    Restart(0);
    EXPECT_TRUE(wallet->IsMaxLevel());
    wallet->AddExp(5, true);
    EXPECT_EQ(User().Exp, 500);
}

TEST_F(LevelTest, NegativeExperienceIsIgnored) {
    wallet->AddExp(5, true);
    // The total stays 5 and does not become 2: a loss is refused, not subtracted.
    wallet->AddExp(-3, true);
    EXPECT_EQ(User().Exp, 5);
}

// The answer says whether the level pack was shown, which decides at some levels if the level gift
// form opens too.
struct AddLevelPack final : Mossvale::ILuckyManager {
    bool answer = false;
    bool ShowAddLevelGift() override { return answer; }
};

// Every call goes into one list, with the index joined to the name for UnlockItems, so a
// comparison catches missing, extra and misplaced calls alike.
struct RecordingMainForm final : Mossvale::IMainForm {
    std::vector<std::string> calls;
    void ShowActivity() override { calls.push_back("ShowActivity"); }
    void UnlockItems(int index) override { calls.push_back("UnlockItems" + std::to_string(index)); }
    void SetLevelGift() override { calls.push_back("SetLevelGift"); }
    void SetExplore() override { calls.push_back("SetExplore"); }
};

struct RecordingMap final : Mossvale::IMapManager {
    std::vector<int> moves;
    void MoveToActivity(int index) override { moves.push_back(index); }
};

TEST_F(LevelTest, UnlockMainOpensWhatTheNewLevelBrings) {
    // For one level: the main-screen calls in order, the indexes handed to MoveToActivity, and how
    // many level gift forms open.
    struct Case {
        int level;
        bool levelPackShown;
        std::vector<std::string> screen;
        std::vector<int> portals;
        int levelGiftForms;
    };
    // Level 13 appears twice because the pack matters there: the gift form opens only when the
    // pack was not shown. At level 21 it opens even though the pack answers true. Level 8 both
    // sets the button and opens the form, while 12 and 22 bring nothing.
    const std::vector<Case> cases = {
        {9, false, {"ShowActivity"}, {1}, 0},     {3, false, {"UnlockItems0"}, {}, 0},
        {6, false, {"UnlockItems3"}, {}, 0},       {8, false, {"SetLevelGift"}, {}, 1},
        {11, false, {"SetExplore"}, {2}, 0},       {12, false, {}, {}, 0},
        {13, false, {}, {}, 1},                    {13, true, {}, {}, 0},
        {16, false, {}, {}, 1},                    {21, true, {}, {}, 1},
        {22, false, {}, {}, 0},                    {45, false, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The recorders are new for each case, so no calls carry over. The fixture's ui is shared
        // by all the cases, which is why its forms are cleared by hand.
        RecordingMainForm screen;
        RecordingMap map;
        AddLevelPack pack;
        pack.answer = c.levelPackShown;
        Mossvale::GameManager::Links links;
        links.clock = clock;
        links.events = events;
        links.mapManager = &map;
        links.luckyManager = &pack;
        links.ui = &ui;
        wallet->SetLinks(links);
        wallet->MainForm = &screen;
        ui.forms.clear();
        User().Level = c.level;

        wallet->UnlockMain(c.level);

        EXPECT_EQ(screen.calls, c.screen);
        EXPECT_EQ(map.moves, c.portals);
        EXPECT_EQ(static_cast<int>(ui.forms.size()), c.levelGiftForms);
        // Whatever the level, the only form that may open is 158.
        for (const auto& form : ui.forms) EXPECT_EQ(form.first, 158);
        // The screen is a local of this pass, so the wallet must let go of it before the pass
        // ends.
        wallet->MainForm = nullptr;
    }
}

}  // namespace
