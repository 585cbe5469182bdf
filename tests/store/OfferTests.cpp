// The offer state: the timed pack's start, resume, replacement and purchase,
// the add-level pack and growth gift by level, the pack chain's window, the
// invite and club claims, and that every purchase or claim reaches the disk
// at once.
#include <nlohmann/json.hpp>

#include "StoreFixture.h"

namespace {

using Mossvale::LuckyManager;
using Mossvale::UIFormId;

// Puts the offer record into a chosen state, restarts the store or calls the lucky manager, and
// compares the manager's answers with the record in memory, the JSON on disk, the opened forms and
// the events heard. Many rules run at start-up, so RestartWith is the usual way to reach them. The
// manager's running pack and the record's pack id are separate values and can differ, which is why
// tests check both. Event checks usually let a frame pass first, and clear heard where earlier
// events would spoil the counts.
class OfferTest : public StoreFixture {
protected:
    // -1 stands for no countdown at all, which keeps it apart from one that has reached 0.
    int GiftLeft() const {
        auto* count = lucky->GiftCountDown();
        return count ? count->LeftTime() : -1;
    }
    nlohmann::json DiskJson() const { return nlohmann::json::parse(DiskLucky()); }
    // Restart with the map at `areas` open areas and `edit` applied to the offer record.
    template <class Edit>
    void RestartWith(int areas, Edit edit, std::int64_t lateMs = 0) {
        // The callback fills the map and offer records the restarted manager works from. Deadlines
        // are best computed inside edit from the clock, as the callers do, so that they are
        // relative to the restarted game's time even when lateMs moves it.
        RestartStore(lateMs, [&](Mossvale::UserData&) {
            Mossvale::UserInfo::CurMapInfo().UnlockTile = areas;
            edit(Mossvale::UserInfo::CurLuckyInfo());
        });
    }
};

TEST_F(OfferTest, APackResumesOnlyWithMoreThanAMinuteLeft) {
    // The limit is strict: exactly 60,000 ms left isn't resumed, while 61,000 ms is and counts
    // down from 61.
    for (const auto& [leftMs, resumed] : {std::pair{60'000, false}, std::pair{61'000, true}}) {
        SCOPED_TRACE(leftMs);
        RestartWith(3, [&](Mossvale::LuckyInfo& info) {
            info.GiftId = 4;
            info.GiftTime = clock->NowLocalMs() + leftMs;
        });
        EXPECT_EQ(lucky->GiftId(), resumed ? 4 : 0);
        EXPECT_EQ(GiftLeft(), resumed ? 61 : -1);
        EXPECT_EQ(Lucky().GiftId, 4);  // the record keeps its values
        EXPECT_EQ(HeardKind("Gift"), 0);
    }
}

TEST_F(OfferTest, TheNovicePackStartsBySelfOnceAtSixAreasWithoutItsWindow) {
    struct Case {
        const char* name;
        int areas;
        int giftId;
        std::int64_t giftTimeFromNow;  // 0: unset
        bool starts;
    };
    // Starting by itself needs six areas, pack id 0 and an unset time. An expired pack still has
    // its id, and a bought one has id 0 but keeps a time, so the time is what tells a bought pack
    // from one that never started.
    for (const Case& c : {Case{"six areas", 6, 0, 0, true}, Case{"five areas", 5, 0, 0, false},
                          Case{"expired", 6, 1, -Hour, false}, Case{"bought", 6, 0, -Day, false}}) {
        SCOPED_TRACE(c.name);
        RestartWith(c.areas, [&](Mossvale::LuckyInfo& info) {
            // The whole record is reset because the first case starts a pack, and its values would
            // otherwise carry over into the next case.
            info = {};
            info.GiftId = c.giftId;
            info.GiftTime = c.giftTimeFromNow ? clock->NowLocalMs() + c.giftTimeFromNow : 0;
        });
        EXPECT_EQ(lucky->GiftId(), c.starts ? 1 : 0);
        if (c.starts) {
            EXPECT_EQ(DiskJson()["GiftId"], 1);
            // The record holds the end in milliseconds and the countdown holds seconds, so the
            // same 48 hours are 48 * Hour here and 48 * 3600 = 172,800 below.
            EXPECT_EQ(DiskJson()["GiftTime"], Now() + 48 * Hour);
            EXPECT_EQ(GiftLeft(), 48 * 3600);
        }
        EXPECT_TRUE(ui.forms.empty());
        EXPECT_EQ(HeardKind("Gift"), 0);
    }
}

TEST_F(OfferTest, AKeyOfItsAnimalsShowLevelStartsThePackWithItsWindow) {
    lucky->ShowAnimalGift(5505);
    Frames(1, 0);
    EXPECT_EQ(lucky->GiftId(), 3);
    ASSERT_EQ(ui.forms.size(), 1u);
    EXPECT_EQ(ui.forms[0].first, static_cast<int>(UIFormId::GiftForm));
    EXPECT_EQ(HeardCount("Gift", -1, true), 1);

    // None of these keys starts a pack, not even 5504, which is one below the key that starts pack
    // 3.
    for (int key : {5504, 3502, 3999, 10005}) {
        SCOPED_TRACE(key);
        // Three areas are too few for the novice pack to start by itself, so an id of 0 afterwards
        // speaks for the key alone.
        RestartWith(3, [](Mossvale::LuckyInfo& info) { info = {}; });
        lucky->ShowAnimalGift(key);
        Frames(1, 0);
        EXPECT_EQ(lucky->GiftId(), 0);
        EXPECT_TRUE(ui.forms.empty());
        EXPECT_EQ(HeardKind("Gift"), 0);
    }
}

TEST_F(OfferTest, AnAnimalPackReplacesTheNovicePackAndBuyingItEndsItOnce) {
    lucky->ShowGift(1, false);
    // Ten seconds pass so that the old and new deadlines differ; a full 48 hours from now then
    // proves that the new pack got its own time and didn't inherit the novice pack's.
    Seconds(10);
    lucky->ShowAnimalGift(4504);  // squirrel, pack 2
    Frames(1, 0);
    EXPECT_EQ(lucky->GiftId(), 2);
    EXPECT_EQ(Lucky().GiftId, 2);
    EXPECT_EQ(Lucky().GiftTime, Now() + 48 * Hour);
    EXPECT_EQ(GiftLeft(), 48 * 3600);
    heard.clear();

    lucky->BuyGift(2);
    // Time goes on after the purchase to show that the end is announced once and isn't repeated by
    // a countdown still running.
    Seconds(2);
    EXPECT_EQ(HeardCount("Gift", -1, false), 1);
    EXPECT_EQ(HeardKind("Gift"), 1);
    EXPECT_EQ(lucky->GiftId(), 0);
    EXPECT_EQ(lucky->GiftCountDown(), nullptr);
    EXPECT_EQ(DiskJson()["GiftId"], 0);
    // A purchase leaves id 0 with a time that isn't 0, the state in which the novice pack doesn't
    // start again. The time is that of the purchase, so it lies at most the two seconds above
    // behind the clock.
    EXPECT_EQ(DiskJson()["GiftTime"], Lucky().GiftTime);
    EXPECT_LE(Now() - Lucky().GiftTime, 2000);
}

TEST_F(OfferTest, ARunningPackEndsWithItsCountdownAndLeavesTheRecord) {
    RestartWith(3, [&](Mossvale::LuckyInfo& info) {
        info.GiftId = 5;
        // 65 seconds is over the one-minute limit, so the pack resumes, and the 66 seconds below
        // run it out.
        info.GiftTime = clock->NowLocalMs() + 65'000;
    });
    ASSERT_EQ(GiftLeft(), 65);
    Seconds(66);
    EXPECT_EQ(lucky->GiftId(), 0);
    EXPECT_EQ(HeardCount("Gift", -1, false), 1);
    // Only the running pack ends. The record keeps id 5, which marks the pack as expired and not
    // as bought.
    EXPECT_EQ(Lucky().GiftId, 5);
}

TEST_F(OfferTest, TheAddLevelPackIsOfferedByItsStateAndLevel) {
    struct Case {
        int state, level;
        bool shown;
    };
    // State 0 is offered from level 13 and state 1 from level 18; state 2 isn't offered even at
    // level 40.
    for (const Case& c : {Case{0, 12, false}, Case{0, 13, true}, Case{1, 17, false}, Case{1, 18, true},
                          Case{2, 40, false}}) {
        SCOPED_TRACE(std::to_string(c.state) + " at " + std::to_string(c.level));
        Lucky().AddLevelGift = c.state;
        User().Level = c.level;
        // The fake UI keeps the forms of earlier cases, so the count below needs an empty list.
        ui.forms.clear();
        EXPECT_EQ(lucky->ShowLevelGift(), c.shown);
        EXPECT_EQ(lucky->ShowAddLevelGift(), c.shown);
        ASSERT_EQ(ui.forms.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(ui.forms[0].first, static_cast<int>(UIFormId::AddLevelForm));
            // The pointer form of any_cast returns null on a wrong payload type instead of
            // throwing, so the assertion can report it.
            const auto* info = std::any_cast<Mossvale::GiftBagInfo>(&ui.forms[0].second);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->ProductId, "quill_add_level");
        }
    }
    // The state after a purchase depends on the level: at 17 it becomes 1, leaving the second
    // offer for level 18, while a purchase at 18 goes from 0 straight to 2 and nothing more is
    // offered.
    for (const auto& [level, state] : {std::pair{17, 1}, std::pair{18, 2}}) {
        Lucky().AddLevelGift = 0;
        User().Level = level;
        lucky->BuyAddLevelGift();
        EXPECT_EQ(Lucky().AddLevelGift, state);
        EXPECT_EQ(DiskJson()["AddLevelGift"], state);
    }
}

// The main screen's add-level button follows the pack while the screen is open.
TEST_F(OfferTest, TheAddLevelPackRefreshesTheOpenMainScreensButton) {
    struct Screen final : Mossvale::IMainForm {
        int refreshes = 0;
        void SetAddLevelBtn() override { ++refreshes; }
    } screen;
    User().Level = 13;
    EXPECT_TRUE(lucky->ShowAddLevelGift());  // no screen open: nothing to refresh
    wallet->MainForm = &screen;
    EXPECT_TRUE(lucky->ShowAddLevelGift());
    lucky->BuyAddLevelGift();
    EXPECT_FALSE(lucky->ShowAddLevelGift());
    // The screen is a local object, so the wallet's pointer to it has to be cleared before the
    // test returns.
    wallet->MainForm = nullptr;
    // Three calls ran while the screen was set: an offer, a purchase and an offer that is refused
    // at level 13 in state 1. Together they refresh the button twice.
    EXPECT_EQ(screen.refreshes, 2);
}

TEST_F(OfferTest, TheGrowthGiftsDotLooksOnlyAtReachedRows) {
    User().Level = 10;
    lucky->BuyLevelGift();
    ASSERT_EQ(Lucky().LevelGots.size(), 19u);
    // The purchase itself claims row 0, so only the later rows are left to take.
    EXPECT_EQ(Lucky().LevelGots[0], 1);
    lucky->GetLevelGift(1);
    lucky->GetLevelGift(2);
    lucky->GetLevelGift(19);  // beyond the rows: nothing
    EXPECT_TRUE(lucky->IsGotLevelGift(2));
    EXPECT_FALSE(lucky->IsGotLevelGift(3));
    // With rows 0 to 2 claimed nothing waits at level 10, although later rows are still unclaimed.
    // Level 11 reaches another row and the answer changes without a new purchase.
    EXPECT_FALSE(lucky->HasLevelGift());
    User().Level = 11;
    EXPECT_TRUE(lucky->HasLevelGift());
    Frames(1, 0);
    // The purchase and the first claim (row 2 still waits), then the second claim.
    EXPECT_EQ(HeardCount("Tip", 12, true), 2);
    EXPECT_EQ(HeardCount("Tip", 12, false), 1);
}

TEST_F(OfferTest, ThePackChainOpensAndClosesItsWindowAtStartUp) {
    // Five areas: closed in memory only.
    RestartWith(5, [](Mossvale::LuckyInfo& info) { info = {}; });
    EXPECT_EQ(Lucky().TwoGiftNum, -1);
    EXPECT_FALSE(lucky->CanShowTwoGift());
    EXPECT_EQ(nlohmann::json::parse(StoredLucky())["TwoGiftNum"], 0);

    // Closed 23 hours ago: stays closed; 25 hours ago: opens at step 0 for 3 days.
    for (const auto& [hoursAgo, step] : {std::pair{23, -1}, std::pair{25, 0}}) {
        SCOPED_TRACE(hoursAgo);
        RestartWith(6, [&](Mossvale::LuckyInfo& info) {
            info.TwoGiftNum = -1;
            info.TwoGiftTime = clock->NowLocalMs() - hoursAgo * Hour;
        });
        EXPECT_EQ(Lucky().TwoGiftNum, step);
    }
    // These checks look at the loop's last pass, the one closed 25 hours ago, in which the chain
    // opened.
    EXPECT_EQ(Lucky().TwoGiftTime, Now() + 3 * Day);
    EXPECT_EQ(nlohmann::json::parse(StoredLucky())["TwoGiftNum"], 0);
    EXPECT_TRUE(lucky->CanShowTwoGift());
    EXPECT_TRUE(lucky->HasFreeTwoGift());

    // Open and expired: closed.
    RestartWith(6, [&](Mossvale::LuckyInfo& info) {
        info.TwoGiftNum = 4;
        info.TwoGiftTime = clock->NowLocalMs() - 1000;
    });
    EXPECT_EQ(Lucky().TwoGiftNum, -1);
    // Unlike the five-area case, closing an expired chain is also written to the stored record.
    EXPECT_EQ(nlohmann::json::parse(StoredLucky())["TwoGiftNum"], -1);
}

TEST_F(OfferTest, AFreshRecordWithSixAreasClosesTheChainNowAndOpensItAtTheNextStartUp) {
    RestartWith(6, [](Mossvale::LuckyInfo& info) { info = {}; });
    EXPECT_EQ(Lucky().TwoGiftNum, -1);
    Mossvale::UserInfo::SaveMap(true);  // the six areas, and the next write of any record
    // One hour is enough to open the chain here, although one closed 23 hours ago stays closed. So
    // the wait counts from the record's TwoGiftTime, and closing at start-up doesn't set that to
    // the current time.
    RestartStore(Hour);
    EXPECT_EQ(Lucky().TwoGiftNum, 0);
    EXPECT_EQ(Lucky().TwoGiftTime, Now() + 3 * Day);
}

TEST_F(OfferTest, TakingChainStepsPutsOutItsDotAtTheThird) {
    heard.clear();
    // Set directly so that the test doesn't depend on the start-up window. The first claim leads
    // to step 1 without an event; the second leads to step 2, where nothing free is left and the
    // dot goes out.
    Lucky().TwoGiftNum = 0;
    lucky->GetTwoGift();
    Frames(1, 0);
    EXPECT_EQ(HeardKind("Tip"), 0);
    lucky->GetTwoGift();
    Frames(1, 0);
    EXPECT_EQ(HeardCount("Tip", 13, false), 1);
    EXPECT_FALSE(lucky->HasFreeTwoGift());
    EXPECT_EQ(lucky->CurTwoGiftIndex(), 2);
}

TEST_F(OfferTest, AnInviteRewardCountsOnceAndTheDailyResetClearsOnlyTheDailyClubMarks) {
    lucky->GetInviteReward(0);
    // Claiming the same reward again adds nothing: reward 0 is worth 2, so the count stays at 2
    // until reward 2 adds its 8.
    lucky->GetInviteReward(0);
    EXPECT_EQ(Lucky().InviteNum, 2);
    lucky->GetInviteReward(2);
    EXPECT_EQ(Lucky().InviteNum, 2 + 8);

    for (int i = 0; i < 3; ++i) lucky->SetClubGot(i);
    EXPECT_TRUE(lucky->GetClubGot(0) && lucky->GetClubGot(1) && lucky->GetClubGot(2));
    EXPECT_FALSE(lucky->GetClubGot(3));
    // The start-up a day later runs the daily reset: club marks 1 and 2 are cleared, while mark 0
    // and the invite count of 10 stay.
    RestartStore(Day);
    EXPECT_TRUE(lucky->GetClubGot(0));
    EXPECT_FALSE(lucky->GetClubGot(1));
    EXPECT_FALSE(lucky->GetClubGot(2));
    EXPECT_EQ(Lucky().InviteNum, 10);
}

// Every purchase or claim the offer record holds reaches the disk at once,
// so a kill right after it loses nothing.
TEST_F(OfferTest, PurchasesAndClaimsAreOnDiskAtOnce) {
    // Each case pairs one action with the JSON field it has to change and the value expected
    // there. A plain function pointer is enough because the lambdas capture nothing.
    struct Case {
        const char* name;
        void (*act)(LuckyManager&);
        const char* field;
        nlohmann::json value;
    };
    // The growth row case buys the gift before claiming, so two of its 19 marks are set: the first
    // by the purchase and the fourth by the claim of row 3.
    const std::vector<Case> cases = {
        {"energy pack", [](LuckyManager& l) { l.BuyEnergyGift(); }, "GiftEnergy", 1},
        {"advert-free pass", [](LuckyManager& l) { l.BuyFreeAds(); }, "FreeAds", 1},
        {"add-level pack", [](LuckyManager& l) { l.BuyAddLevelGift(); }, "AddLevelGift", 1},
        {"growth gift", [](LuckyManager& l) { l.BuyLevelGift(); }, "LevelGift", 1},
        {"growth row", [](LuckyManager& l) { l.BuyLevelGift(), l.GetLevelGift(3); }, "LevelGots",
         nlohmann::json({1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"chain step", [](LuckyManager& l) { l.GetTwoGift(); }, "TwoGiftNum", 0},
        {"invite reward", [](LuckyManager& l) { l.GetInviteReward(1); }, "InviteNum", 4},
        {"club reward", [](LuckyManager& l) { l.SetClubGot(0); }, "ClubData", nlohmann::json({1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins from an empty record, so an earlier case's purchase can't supply the
        // expected value.
        RestartStore(Hour, [](Mossvale::UserData&) { Mossvale::UserInfo::CurLuckyInfo() = {}; });
        Lucky().TwoGiftNum = -1;  // so that one step makes 0
        c.act(*lucky);
        RestartStore(0);  // killed right after: the disk is all there is
        EXPECT_EQ(nlohmann::json::parse(DiskLucky())[c.field], c.value);
    }
}

TEST_F(OfferTest, AReloadRightAfterAPassPurchaseKeepsThePass) {
    lucky->BuyFreeAds();
    EXPECT_EQ(network.uploads, 1);
    RestartStore(0);
    EXPECT_EQ(Lucky().FreeAds, 1);
    EXPECT_TRUE(lucky->IsFreeAds());
    EXPECT_TRUE(lucky->BoughtRemoveAd());

    wallet->BuyWeekVip();
    // Kept before the restart, so the comparison shows that the end time was reloaded and not
    // worked out anew.
    const std::int64_t end = Lucky().WeekGiftTime;
    RestartStore(0);
    EXPECT_EQ(Lucky().WeekGiftTime, end);
    EXPECT_TRUE(wallet->WeekVip());
}

TEST_F(OfferTest, ADamagedGrowthGiftClaimListIsPaddedWhenRead) {
    (*disk)["UserInfo.LuckyInfo"] = R"({"LevelGift":1,"LevelGots":[1,1,0,1]})";
    RestartStore(0);
    EXPECT_EQ(LogLines("growth-gift claims"), 1);
    // The four marks that were read are kept and the list is filled with zeros up to 19, so a row
    // index from 0 to 18 is valid again.
    ASSERT_EQ(Lucky().LevelGots.size(), 19u);
    EXPECT_EQ(std::vector<int>(Lucky().LevelGots.begin(), Lucky().LevelGots.begin() + 5),
              (std::vector<int>{1, 1, 0, 1, 0}));

    (*disk)["UserInfo.LuckyInfo"] = R"({"LevelGift":0,"LevelGots":[]})";
    // Without the purchase an empty list is the normal state, so it is neither padded nor logged.
    RestartStore(0);
    EXPECT_TRUE(Lucky().LevelGots.empty());
    EXPECT_EQ(LogLines("growth-gift"), 1);  // still only the damaged record's line
}

TEST_F(OfferTest, DayLaterCountsFromTheFirstStartUp) {
    EXPECT_EQ(Lucky().StartGameTime, Now());
    EXPECT_FALSE(lucky->DayLater(1));
    Mossvale::UserInfo::SaveLucky(true);  // the stamp goes with the record's next write
    // One day and one second after the first start-up, one day has passed but two have not.
    RestartStore(Day + 1000);
    EXPECT_TRUE(lucky->DayLater(1));
    EXPECT_FALSE(lucky->DayLater(2));
    // Level 21 satisfies the check by itself: DayLater(24) is true although only one day has
    // passed.
    User().Level = 21;
    EXPECT_TRUE(lucky->DayLater(24));
}

// A pack the store delivers with no request waiting is granted at the island
// through the table: its state, then its rewards without a flight.
TEST_F(OfferTest, TheCatalogueGrantsThroughTheProductGrantTable) {
    for (const auto* info : {&LuckyManager::Gifts[0], &LuckyManager::Gifts[7], &LuckyManager::AddLevelGiftInfo,
                             &LuckyManager::WeekGiftInfo}) {
        EXPECT_TRUE(grants.Has(info->ProductId)) << info->ProductId;
    }
    lucky->ShowGift(1, false);
    // Taken just before the grant, so the differences below are the pack's own 999 gold and 350
    // diamonds.
    const int gold = User().Gold, diamonds = User().Diamond;
    ASSERT_TRUE(grants.GrantProduct("quill_novice_gift", Mossvale::GrantWay::Restored));
    EXPECT_EQ(User().Gold, gold + 999);
    EXPECT_EQ(User().Diamond, diamonds + 350);
    EXPECT_EQ(lucky->GiftId(), 0);
    EXPECT_EQ(DiskJson()["GiftId"], 0);

    // A pack is left running on purpose: granting the energy pack, a different product, must not
    // end it.
    lucky->ShowGift(3, false);
    const int energy = User().Energy;
    ASSERT_TRUE(grants.GrantProduct("quill_energy_gift", Mossvale::GrantWay::Restored));
    EXPECT_EQ(User().Energy, energy + 600);
    EXPECT_TRUE(lucky->BoughtEnergyGift());
    EXPECT_EQ(lucky->GiftId(), 3);  // the running pack is untouched

    ASSERT_TRUE(grants.GrantProduct("quill_ostrich_gift", Mossvale::GrantWay::Restored));
    const auto& bundles = Mossvale::UserInfo::CurMapInfo().RewardBoxs;
    // Restored delivery puts both pieces into one bundle; the pack bought at a form is checked
    // across several bundles instead.
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles.begin()->Ids, (std::vector<std::int32_t>{5505, 5505}));
}

// Bought now at a form: the pack ends, the energy flies in and each piece
// goes to the bundle service (with no bundle panel here, each to the island at once).
TEST_F(OfferTest, ABoughtPackFliesItsEnergyAndBundlesItsPieces) {
    lucky->ShowGift(2, false);
    const int energy = User().Energy;
    ASSERT_TRUE(grants.GrantProduct("quill_squirrel_gift", Mossvale::GrantWay::Bought));
    Frames(1, 0);
    EXPECT_EQ(User().Energy, energy + 350);
    ASSERT_EQ(ui.forms.size(), 1u);
    EXPECT_EQ(ui.forms[0].first, static_cast<int>(UIFormId::GoldEffectForm));
    // The pieces are gathered from all bundles before comparing, so the check is on what arrived
    // and not on how many bundles carried it.
    std::vector<std::int32_t> pieces;
    for (const auto& bundle : Mossvale::UserInfo::CurMapInfo().RewardBoxs) {
        pieces.insert(pieces.end(), bundle.Ids.begin(), bundle.Ids.end());
    }
    EXPECT_EQ(pieces, (std::vector<std::int32_t>{4504, 4504, 4504}));
    EXPECT_EQ(lucky->GiftId(), 0);
    EXPECT_EQ(HeardCount("Gift", -1, false), 1);
}

}  // namespace
