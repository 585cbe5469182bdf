// Worker slots: the busy count, the extra slot (timed or permanent) and the
// extra-worker offer; the subscription's third slot.
#include "WalletFixture.h"
#include "frame/tables/GameConstant.h"

namespace {

struct RecordingSound final : Mossvale::ISoundExtension {
    std::vector<int> played;
    void PlaySound(int soundId) override { played.push_back(soundId); }
};

class WorkerTest : public WalletFixture {};

// The time left at Init picks one of three outcomes: far ahead gives the slot without a countdown,
// an hour gives it with one, and half a second counts as already over.
TEST_F(WorkerTest, TheSavedExtraSlotEndDecidesTheSlotsAtStartUp) {
    struct Case {
        const char* name;
        std::int64_t aheadMs;
        int workMax;
        bool countdown;
    };
    const std::vector<Case> cases = {
        {"eleven days: permanent", 11 * Day, 3, false},
        {"an hour: timed", 3'600'000, 3, true},
        {"half a second: none", 500, 2, false},
        {"passed: none", -Day, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit runs after the new clock is in place and before Init, so the wallet meets
        // `aheadMs` as if it had been saved. A restart by 0 ms keeps the same moment for each
        // case.
        Restart(0, [&](Mossvale::UserData& user) { user.WorkTime = clock->NowLocalMs() + c.aheadMs; });
        EXPECT_EQ(wallet->WorkMax(), c.workMax);
        EXPECT_EQ(wallet->CanShowWorkAdd(), c.workMax == 2);
        // Only the wallet's own countdowns run: regeneration is at the cap.
        EXPECT_EQ(countManager->Count(), c.countdown ? 1u : 0u);
    }
}

TEST_F(WorkerTest, ATimedExtraSlotEndsWithItsCountdown) {
    wallet->AddOneWork(60);
    EXPECT_EQ(wallet->WorkMax(), 3);
    EXPECT_EQ(User().WorkTime, Now() + 60'000);
    // 59 s and then 1.25 s make 60.25 s, which brackets the end at 60 s from both sides. The log
    // is cleared between them to drop the event from giving the slot.
    Seconds(59);
    EXPECT_EQ(wallet->WorkMax(), 3);
    log.clear();
    Seconds(1.25);
    EXPECT_EQ(wallet->WorkMax(), 2);
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"Work", 0}}));
}

// 259,200,000,000 ms are 3000 days, which is far enough to need no countdown.
TEST_F(WorkerTest, AnExtraSlotIsGivenOnlyWhenNoneIsActiveAndNeverShortensTheSavedEnd) {
    wallet->AddOneWorkAll();
    const std::int64_t permanent = User().WorkTime;
    EXPECT_EQ(permanent, Now() + 259'200'000'000LL);
    wallet->AddOneWork(60);  // refused: a slot is active
    EXPECT_EQ(User().WorkTime, permanent);
    EXPECT_EQ(countManager->Count(), 0u);

    // Half a second left means no active slot after Init, so the next AddOneWork is accepted. The
    // later end is written into the save afterwards, behind the wallet's back: 60 s from now loses
    // to the hour that is already there.
    Restart(0, [&](Mossvale::UserData& user) { user.WorkTime = clock->NowLocalMs() + 500; });
    User().WorkTime = Now() + 3'600'000;  // a later end than the slot about to be given
    wallet->AddOneWork(60);
    EXPECT_EQ(wallet->WorkMax(), 3);
    EXPECT_EQ(User().WorkTime, Now() + 3'600'000);
}

// UseWork plays sound 1006 and reports a daily task, while InitUseWork just raises the busy count.
// With both slots busy, no worker is left. The third FreeWork finds the count at 0: it still plays
// 1007, but fires no event.
TEST_F(WorkerTest, BusyWorkersAreCountedAndFreeingNeverGoesBelowZero) {
    RecordingSound sound;
    Mossvale::GameManager::Links links;
    links.clock = clock;
    links.events = events;
    links.taskManager = &tasks;
    links.sound = &sound;
    wallet->SetLinks(links);

    wallet->UseWork();
    wallet->InitUseWork();
    EXPECT_EQ(wallet->CurWork(), 0);
    EXPECT_FALSE(wallet->WorkEnough());
    wallet->FreeWork();
    wallet->FreeWork();
    wallet->FreeWork();
    Frames(1);
    EXPECT_EQ(wallet->WorkNum(), 0);
    // The four events wait in the pool and arrive in one frame, in firing order and each with the
    // count of its own moment.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"Work", 1}, {"Work", 2}, {"Work", 1}, {"Work", 0}}));
    EXPECT_EQ(sound.played, (std::vector<int>{1006, 1007, 1007, 1007}));
    EXPECT_EQ(tasks.daily, (std::vector<std::pair<int, int>>{{3, 1}}));  // only a new work uses a wand
}

// The fourth call opens nothing. With area 5 unlocked, the first offer is form 133 and the later
// ones are 125.
TEST_F(WorkerTest, TheExtraWorkerOfferOpensThreeTimesARun) {
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 5;
    for (int i = 0; i < 4; ++i) wallet->OpenAddWorkForm();
    ASSERT_EQ(ui.forms.size(), 3u);
    EXPECT_EQ(ui.forms[0].first, 133);  // the first offer is the subscription
    EXPECT_EQ(ui.forms[1].first, 125);
    EXPECT_EQ(ui.forms[2].first, 125);
}

// At area 4 even the first offer is form 125. The second call comes while the 60 s slot runs, so
// the number of forms stays at one.
TEST_F(WorkerTest, TheOfferIsTheWorkerFormBeforeTheFifthAreaAndNothingWhileASlotRuns) {
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 4;
    wallet->OpenAddWorkForm();
    wallet->AddOneWork(60);
    wallet->OpenAddWorkForm();
    ASSERT_EQ(ui.forms.size(), 1u);
    EXPECT_EQ(ui.forms[0].first, 125);
}

// Two normal slots, the timed one and the subscription's make 4. After 61 s the timed slot has run
// out and 3 remain, so the two extras are counted apart.
TEST_F(WorkerTest, ASubscriptionAddsASlotAndKeepsAnActiveExtraOne) {
    FakeStore store;
    store.subscribed["quill_monthly_vip"] = true;
    wallet->SetIAPController(&store);
    wallet->AddOneWork(60);

    wallet->IAPInitDone(true);

    EXPECT_TRUE(wallet->Vip());
    EXPECT_EQ(wallet->WorkMax(), 4);
    EXPECT_EQ(wallet->EnergeMax(), 100);
    Seconds(61);
    EXPECT_EQ(wallet->WorkMax(), 3);
}

// Three ways to end up without a subscription: no controller set, a start reported as failed, and
// a store that knows the id but says it is not subscribed. In each the wallet has to stay at its
// normal slots and cap.
TEST_F(WorkerTest, AFailedOrEmptyStoreStartLeavesThePlayerWithoutSubscription) {
    FakeStore store;
    store.subscribed["quill_weekly_vip"] = false;
    wallet->IAPInitDone(true);  // no controller yet
    wallet->SetIAPController(&store);
    wallet->IAPInitDone(false);
    wallet->IAPInitDone(true);
    EXPECT_FALSE(wallet->Vip());
    EXPECT_EQ(wallet->WorkMax(), Mossvale::GameConstant::MaxWorkNum);
    EXPECT_EQ(wallet->EnergeMax(), 80);
}

}  // namespace
