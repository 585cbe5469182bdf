// The shop's free chest and free energy: their first times, the 10 s ready
// margin, the three energies a day with their notices, the red dots they
// light and the daily reset on a resume, which leaves the dots alone.
#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "store/IShopForm.h"

namespace {

using Mossvale::ShopManager;

// Moves a test clock past the shop's chest and energy deadlines and checks the ready flags, the
// countdowns, the user record on disk and the events that light or put out the red dots. Deadlines
// are kept in the record in milliseconds, while the countdowns report seconds. The flags are
// settled at start-up and when a countdown ends or a reward is taken, so tests set a deadline in
// the restart callback and not on the running manager. Where a test compares the whole event list
// it clears heard first, and the order of the entries counts.
class ShopTimerTest : public StoreFixture {
protected:
    int BoxLeft() const {
        auto* count = shop->FreeBoxCountDown();
        return count ? count->LeftTime() : -1;
    }
    // -1 covers two states, energy ready now and all of the day's energies taken, so tests check
    // HasFreeEnergy as well.
    int EnergyWait() const {
        auto* count = shop->FreeCountDown();
        return count ? count->LeftTime() : -1;
    }
    nlohmann::json DiskUserJson() const { return nlohmann::json::parse(DiskUser()); }
};

TEST_F(ShopTimerTest, TheFirstChestComesTwoMinutesAfterTheFirstStartUp) {
    EXPECT_FALSE(shop->HasFreeBox());
    EXPECT_EQ(DiskUserJson()["FreeBoxTime"], Now() + 120'000);
    EXPECT_EQ(BoxLeft(), 120);
    // The free energy of a new day is ready at once.
    EXPECT_TRUE(shop->HasFreeEnergy());
    EXPECT_EQ(HeardCount("Tip", 4, true), 1);
    EXPECT_EQ(HeardCount("Tip", 3, true), 1);
    EXPECT_EQ(HeardCount("ShopTip", 2, true), 1);
    // Only the energy's shop dot is lit at first; the chest isn't ready and adds none.
    EXPECT_EQ(HeardKind("ShopTip"), 1);
    heard.clear();

    Seconds(119);
    EXPECT_FALSE(shop->HasFreeBox());
    EXPECT_EQ(HeardKind("FreeBox"), 0);
    // 119 + 1.25 = 120.25 seconds in all, just past the chest's two minutes.
    Seconds(1.25);
    EXPECT_TRUE(shop->HasFreeBox());
    EXPECT_EQ(shop->FreeBoxCountDown(), nullptr);
    EXPECT_EQ(HeardKind("FreeBox"), 1);
    EXPECT_EQ(HeardCount("ShopTip", 0, true), 1);
    EXPECT_EQ(HeardCount("Tip", 3, true), 1);
}

TEST_F(ShopTimerTest, AChestTenSecondsOrLessAwayIsReadyNow) {
    struct Case {
        std::int64_t awayMs;
        bool ready;
        int wait;
    };
    // The margin works on whole seconds: 10,999 ms counts as 10 and is ready, while 11,000 ms
    // waits the full 11. A deadline that has already passed is ready too.
    for (const Case& c : {Case{8'000, true, -1}, Case{10'999, true, -1}, Case{11'000, false, 11},
                          Case{-3 * Hour, true, -1}}) {
        SCOPED_TRACE(c.awayMs);
        RestartStore(Hour, [&](Mossvale::UserData& user) { user.FreeBoxTime = clock->NowLocalMs() + c.awayMs; });
        EXPECT_EQ(shop->HasFreeBox(), c.ready);
        EXPECT_EQ(BoxLeft(), c.wait);
    }
}

TEST_F(ShopTimerTest, TakingTheChestWaitsFourHoursAndKeepsTheShopDotWhileEnergyWaits) {
    RestartStore(Hour, [&](Mossvale::UserData& user) { user.FreeBoxTime = clock->NowLocalMs() - 1000; });
    ASSERT_TRUE(shop->HasFreeBox() && shop->HasFreeEnergy());
    heard.clear();

    shop->GetFreeBox();
    Frames(1, 0);
    EXPECT_FALSE(shop->HasFreeBox());
    // The free energy is still waiting, so the shop keeps its dot: the events below repeat Tip 3
    // as true, and only the chest's own ShopTip goes out.
    EXPECT_TRUE(shop->HasTip());
    EXPECT_EQ(BoxLeft(), 14400);
    EXPECT_EQ(DiskUserJson()["FreeBoxTime"], Now() + 14'400'000);
    EXPECT_EQ(heard, (std::vector<Heard>{{"Tip", 3, true}, {"ShopTip", 0, false}}));
}

TEST_F(ShopTimerTest, ThreeFreeEnergiesADayFourHoursApartWithANoticeForEachNext) {
    std::vector<std::int64_t> times;
    for (int i = 0; i < 3; ++i) {
        // The energies are taken back to back while the clock stands still, so GetFreeEnergy
        // doesn't itself wait for the countdown.
        shop->GetFreeEnergy();
        // Stored as a distance from now: the first two give 4 * 3,600,000 = 14,400,000 ms. The
        // third sets the time to 0, which shows up as 0 - Now().
        times.push_back(User().FreeEnergyTime - Now());
        EXPECT_EQ(DiskUserJson()["FreeEnergyNum"], i + 1);
        EXPECT_FALSE(shop->HasFreeEnergy());
    }
    EXPECT_EQ(times, (std::vector<std::int64_t>{14'400'000, 14'400'000, -Now()}));
    EXPECT_EQ(User().FreeEnergyTime, 0);
    EXPECT_EQ(EnergyWait(), -1);  // exhausted: no wait, no dot
    // A notice is asked for only when another energy will follow, so three energies make two
    // notices.
    ASSERT_EQ(notification->AskedNews().size(), 2u);
    for (const auto& news : notification->AskedNews()) {
        EXPECT_EQ(news.title, "Game.Name");
        EXPECT_EQ(news.content, "RerunGameContext");
        EXPECT_EQ(news.seconds, 14400);
    }
    EXPECT_EQ(shopAnalytics.freeEnergy, (std::vector<int>{1, 2, 3}));
    Frames(1, 0);
    EXPECT_EQ(HeardCount("Tip", 4, false), 1);
    EXPECT_EQ(HeardCount("ShopTip", 2, false), 1);
}

TEST_F(ShopTimerTest, TheEnergyWaitEndsReadyWithItsEventAndDots) {
    RestartStore(Hour, [&](Mossvale::UserData& user) {
        user.FreeEnergyNum = 1;
        // Twenty seconds is outside the 10-second margin, so a countdown really starts. The chest
        // is put an hour away to keep its dot out of the result.
        user.FreeEnergyTime = clock->NowLocalMs() + 20'000;
        user.FreeBoxTime = clock->NowLocalMs() + Hour;
    });
    EXPECT_FALSE(shop->HasFreeEnergy());
    EXPECT_EQ(EnergyWait(), 20);
    EXPECT_FALSE(shop->HasTip());
    heard.clear();
    Seconds(21);
    EXPECT_TRUE(shop->HasFreeEnergy());
    EXPECT_EQ(heard, (std::vector<Heard>{{"Tip", 4, true}, {"Tip", 3, true}, {"ShopTip", 2, true}, {"FreeEnergy", -1, true}}));
}

TEST_F(ShopTimerTest, AFlagSetToItsOwnValueFiresNothing) {
    heard.clear();
    shop->SetHasFreeBox(shop->HasFreeBox());
    shop->SetHasFreeEnergy(shop->HasFreeEnergy());
    Frames(1, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ShopTimerTest, AResumeAfterMidnightResetsTheCountersButNotTheDots) {
    // Half past eleven in the evening, so the pause of 3600 seconds below crosses midnight and
    // ends at 00:30 on the next day.
    const std::int64_t lateEvening =
        TovFramework::TimeUtility::GetTimeMillis(TovFramework::DateTime::FromParts(2026, 3, 10, 23, 30));
    BootStore(lateEvening, [](Mossvale::UserData& user) {
        user.FreeEnergyNum = 3;
        user.FreeEnergyTime = 0;
    });
    ASSERT_FALSE(shop->HasFreeEnergy());
    heard.clear();

    PauseFor(3600);  // back at half past midnight
    Frames(1, 0);
    EXPECT_EQ(User().FreeEnergyNum, 0);
    EXPECT_EQ(User().FreeEnergyTime, 0);
    EXPECT_EQ(shop->FreeCountDown(), nullptr);  // so the energy tab offers it
    // The resume resets the counters in the record but not the ready flag, so the two disagree
    // until the next start-up works the flag out again.
    EXPECT_FALSE(shop->HasFreeEnergy());
    EXPECT_EQ(HeardKind("Tip"), 0);

    RestartStore(0);
    EXPECT_TRUE(shop->HasFreeEnergy());
}

TEST_F(ShopTimerTest, OnlyTheSixDiamondProductsHaveDiamonds) {
    struct Case {
        const char* id;
        int diamonds;
    };
    // -1 means that the id isn't a diamond product. quill.9999.diamonds has the right shape and
    // still gives -1, so the number isn't simply read out of the id.
    for (const Case& c : {Case{"quill.60.diamonds", 60}, Case{"quill.350.diamonds", 350},
                          Case{"quill.4500.diamonds", 4500}, Case{"quill_weekly_vip", -1},
                          Case{"quill_lucky_two", -1}, Case{"quill.9999.diamonds", -1}, Case{"", -1}}) {
        EXPECT_EQ(ShopManager::GetDiamondNum(c.id), c.diamonds) << c.id;
    }
}

TEST_F(ShopTimerTest, TheShopWindowChangesTabOnlyWhileOpen) {
    struct Window final : Mossvale::IShopForm {
        std::vector<int> tabs;
        void ChangeIndex(int index) override { tabs.push_back(index); }
    } window;
    // No window is set yet, so the change is dropped and not kept for later: the window set next
    // sees only tab 4.
    shop->ChangeShopIndex(3);
    shop->SetForm(&window);
    shop->ChangeShopIndex(4);
    // Also detaches the local window, so the manager makes no call on it afterwards.
    shop->CloseForm();
    shop->ChangeShopIndex(2);
    EXPECT_EQ(window.tabs, (std::vector<int>{4}));
}

TEST_F(ShopTimerTest, TheAdvertCoolDownCountsWholeSeconds) {
    EXPECT_EQ(shop->GetAdsTime(), 0);
    shop->SetAdsTime();
    EXPECT_EQ(shop->GetAdsTime(), 180);
    Seconds(178);
    EXPECT_EQ(shop->GetAdsTime(), 2);
    // 179 of the 180 seconds have passed and the answer is already 0, not 1, so the last second
    // counts as over.
    Seconds(1);
    EXPECT_EQ(shop->GetAdsTime(), 0);
}

}  // namespace
