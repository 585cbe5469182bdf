// The six badges: needs and rewards by level for new and old players, the
// claimable count rising only on a crossing and falling only when a claim
// leaves a badge unclaimable, saving, the advert count, and a player's
// merges on the island reaching the merge badge's first level and its claim
// in the badge form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "board/grid/MapTile.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIFormId.h"
#include "progression/BadgeType.h"
#include "progression/badges/BadgeItem.h"
#include "progression/badges/BadgesForm.h"
#include "progression/badges/ProgressFixture.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/UserInfo.h"
#include "tov/core/Game.h"

namespace {

using Mossvale::BadgeManager;
using Mossvale::BadgeType;

// The manager takes badges as plain ints, and the same number indexes its badge list and
// BadgeLevel, so the order of the enum is also the order of the saved record.
int Type(BadgeType type) { return static_cast<int>(type); }

// The three arrays run in parallel: index 0 is level 1, index 1 level 4, index 2 level 5 and index
// 3 the badge's last level.
struct LevelCase {
    BadgeType type;
    std::array<int, 4> need;      // at levels 1, 4, 5 and the last
    std::array<int, 4> rewardNew;
    std::array<int, 4> rewardOld;
};

// Needs are the same for new and old players; only rewards may differ. The last merge level, for
// example, needs 15000 merges from both but pays 20 to a new player and 40 to an old one.
TEST(BadgeTable, NeedAndRewardAtLevelsOneFourFiveAndTheLastForNewAndOldPlayers) {
    const LevelCase cases[] = {
        {BadgeType::Merge, {10, 100, 200, 15000}, {1, 2, 2, 20}, {1, 3, 3, 40}},
        {BadgeType::Cut, {2, 20, 40, 540}, {1, 2, 2, 11}, {1, 3, 3, 16}},
        {BadgeType::Order, {10, 100, 150, 2000}, {1, 3, 3, 22}, {1, 3, 3, 22}},
        {BadgeType::OpenBox, {10, 100, 150, 900}, {1, 4, 5, 20}, {1, 4, 5, 20}},
        {BadgeType::Object, {20, 65, 80, 290}, {1, 4, 5, 19}, {1, 4, 5, 19}},
        {BadgeType::AttackWitch, {1, 4, 5, 34}, {1, 3, 3, 18}, {2, 5, 6, 35}},
    };
    for (const LevelCase& c : cases) {
        // The last level comes from the manager's own table, so a changed level count moves the
        // fourth column to another level and the expected numbers must follow.
        const int last = BadgeManager::BadgeLevel[static_cast<size_t>(c.type)];
        const std::array<int, 4> levels = {1, 4, 5, last};
        for (size_t k = 0; k < levels.size(); ++k) {
            SCOPED_TRACE("badge " + std::to_string(Type(c.type)) + " level " + std::to_string(levels[k]));
            // The pair is need first, then reward; the flag is true for a new player.
            EXPECT_EQ(BadgeManager::GetNeedNum(Type(c.type), levels[k], true), std::make_pair(c.need[k], c.rewardNew[k]));
            EXPECT_EQ(BadgeManager::GetNeedNum(Type(c.type), levels[k], false), std::make_pair(c.need[k], c.rewardOld[k]));
        }
        // A finished badge keeps showing its last level's need.
        EXPECT_EQ(BadgeManager::GetNeedNum(Type(c.type), last + 1, false).first, c.need[3]);
    }
}

class BadgeProgress : public ProgressFixture {};

// Without a saved record the boot makes one. AddMergeNum then raises the merge total alone and
// leaves the merge badge at 0, unlike BadgeDone, which moves both in the next test.
TEST_F(BadgeProgress, ANewRecordHoldsSixBadgesAtLevelOneAndActivityMergesCountOnlyTheTotal) {
    ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt));
    ASSERT_EQ(Badges().GetAllBadges().size(), 6u);
    for (const auto& badge : Badges().GetAllBadges()) EXPECT_EQ(badge.Level, 1);
    EXPECT_EQ(Badges().GetAllBadges()[0].Num, 0);
    EXPECT_EQ(Badges().RewardNum()[0], std::make_pair(10, 1));
    EXPECT_FALSE(Badges().HasTip());

    const int merges = Badges().MergeNum();
    Badges().AddMergeNum();
    EXPECT_EQ(Badges().MergeNum(), merges + 1);
    EXPECT_EQ(Badges().GetAllBadges()[0].Num, 0);
}

// A badge becomes claimable once its count reaches the need. Starting from 8 with a need of 10,
// the steps 9, 10 and 11 give 0, 1 and 1 claimable badges: the third step is past the need already
// and must not count again.
TEST_F(BadgeProgress, TheClaimableCountRisesOnlyWhenACountCrossesItsNeedAndWaitsForTheNextFlush) {
    Mossvale::BadgeInfo saved = NewBadges();
    saved.Badges[0].Num = 8;
    saved.MergeNum = 8;
    ASSERT_NO_FATAL_FAILURE(BootProgress(saved));
    ASSERT_EQ(Badges().CanClaim(), 0);

    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        Badges().BadgeDone(Type(BadgeType::Merge), 1);  // 9, 10, 11 against a need of 10
        counts.push_back(Badges().CanClaim());
    }
    Badges().BadgeDone(Type(BadgeType::Cut), 5);  // 0 to 5 across a need of 2 at once
    counts.push_back(Badges().CanClaim());
    Frames(2);

    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2}));
    // Four calls but two events, because a dot event goes with a change of the claimable count and
    // not with each bit of progress.
    EXPECT_EQ(badgeDots, (std::vector<bool>{true, true}));
    EXPECT_EQ(Badges().MergeNum(), 11);
    EXPECT_EQ(BadgesOnDisk()->Badges[0].Num, 8) << "progress waits for the next flushing save";
    Mossvale::UserInfo::Flush();
    EXPECT_EQ(BadgesOnDisk()->Badges[0].Num, 11);
    EXPECT_EQ(BadgesOnDisk()->Badges[1].Num, 5);
}

// Merge starts at level 1 with 45, enough for the needs of 10 and 40 but not for 70, so it takes
// two claims. A claim raises the level and keeps the count, which is why one large count can pay
// several levels.
TEST_F(BadgeProgress, AClaimLowersTheCountOnlyWhenItLeavesTheBadgeUnclaimable) {
    Mossvale::BadgeInfo saved = NewBadges();
    saved.Badges[Type(BadgeType::Merge)].Num = 45;
    // Level 34 is this badge's last and needs 34, so a count of 40 is claimable. The fields are
    // level, then count.
    saved.Badges[Type(BadgeType::AttackWitch)] = {34, 40};
    ASSERT_NO_FATAL_FAILURE(BootProgress(saved));
    ASSERT_EQ(Badges().CanClaim(), 2);
    ASSERT_TRUE(Badges().HasTip());

    ASSERT_NE(Badges().GetReward(Type(BadgeType::Merge)), nullptr);  // level 2 needs 40: still claimable
    EXPECT_EQ(Badges().CanClaim(), 2);
    Frames(2);
    // Claimable stayed at 2 through the first claim, so no event is due.
    EXPECT_TRUE(badgeDots.empty());
    EXPECT_EQ(BadgesOnDisk()->Badges[0].Level, 2) << "a claim is flushed at once";

    ASSERT_NE(Badges().GetReward(Type(BadgeType::Merge)), nullptr);  // level 3 needs 70
    EXPECT_EQ(Badges().CanClaim(), 1);
    // The refused claim returns null and must leave the level at 3, which the next line checks.
    EXPECT_EQ(Badges().GetReward(Type(BadgeType::Merge)), nullptr) << "a badge below its need cannot be claimed";
    EXPECT_EQ(Badges().GetAllBadges()[0].Level, 3);

    ASSERT_NE(Badges().GetReward(Type(BadgeType::AttackWitch)), nullptr);  // the last level: finished
    EXPECT_EQ(Badges().CanClaim(), 0);
    Badges().BadgeDone(Type(BadgeType::AttackWitch), 1);
    // One past the last level marks a finished badge. Its count is frozen: the extra progress
    // leaves it at 40 instead of 41.
    EXPECT_EQ(Badges().GetAllBadges()[Type(BadgeType::AttackWitch)], (Mossvale::BadgeItemInfo{35, 40}));
    EXPECT_EQ(Badges().GetReward(Type(BadgeType::AttackWitch)), nullptr);
    Frames(2);
    // One event for each drop: from 2 to 1 the dot stays on, and from 1 to 0 it goes off.
    EXPECT_EQ(badgeDots, (std::vector<bool>{true, false}));
    EXPECT_EQ(BadgesOnDisk()->Badges[Type(BadgeType::AttackWitch)].Level, 35);
}

// The first boot is there to give access to the preferences, where 3 adverts are stored; the
// second reads them. The two adverts then take the count to 4 and 5, and only one of those steps
// may report the event.
TEST_F(BadgeProgress, TheFourthRewardedAdvertEverWatchedIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt));
    app->Prefs().SetInt("WatchAdsNum", 3);
    app->Prefs().Save();
    ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt));  // a later start reads the count back
    ASSERT_EQ(Badges().AdsNum(), 3);
    Badges().AddAdsNum();
    Badges().AddAdsNum();
    EXPECT_EQ(std::count(named.begin(), named.end(), "c_watchvideo3"), 1);
    EXPECT_EQ(app->Prefs().GetInt("WatchAdsNum"), 5);
}

// Ten real merges bring the badge from 0 to its first need of 10; the claim then has to reach the
// diamonds, the form and the saved file.
TEST_F(BadgeProgress, TenMergesOnTheIslandReachTheMergeBadgeWhoseClaimInTheFormPaysOneDiamond) {
    ASSERT_NO_FATAL_FAILURE(BootProgress(NewBadges()));
    for (int merge = 0; merge < 10; ++merge) {
        SCOPED_TRACE("merge " + std::to_string(merge + 1));
        Cell apart;
        // Two cells come back as the group and the third piece's cell is put in apart; dragging
        // that one onto the group completes the merge.
        const std::vector<Cell> group = PlaceGroup(1301, 2, apart);
        ASSERT_EQ(group.size(), 2u);
        ASSERT_TRUE(Script(Drag(apart, group.front()) + "wait 1.5"));
        ASSERT_EQ(Badges().GetAllBadges()[0].Num, merge + 1);
        // The new pieces make way for the next merge's group.
        for (const Cell& cell : group) {
            // A merge can leave a cell of the group empty, so the piece is checked for null before
            // it is removed.
            if (Mossvale::BoxEntity* piece = Board().TileByRC(cell.first, cell.second)->Box) Board().RemoveBox(piece);
        }
        Idle(0.5);
    }
    ASSERT_EQ(Badges().GetAllBadges()[0].Num, 10);
    ASSERT_TRUE(Badges().HasTip());
    Frames(2);
    EXPECT_EQ(badgeDots, std::vector<bool>{true});

    ASSERT_TRUE(Open(static_cast<int>(Mossvale::UIFormId::BadgeForm)));
    ASSERT_TRUE(Script("wait-until form-open 128 within 2\nwait 0.5"));
    const auto* form = dynamic_cast<const Mossvale::BadgesForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::BadgeForm));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Items().size(), 6u);
    // This reference is read again after the claim, so the test also requires the open form to
    // refresh the same item and not merely show the right values when reopened.
    const Mossvale::BadgeItem& merge = *form->Items()[0];
    ASSERT_TRUE(merge.ClaimShown());
    EXPECT_EQ(merge.Progress()->GetText(), "10/10");
    const int diamonds = Diamonds();

    ASSERT_TRUE(Script("tap ui " + Form("BadgesForm", "Panel/Bg/Items/Item0/ClaimBtnObj") + "\nwait 0.2"));

    EXPECT_EQ(Diamonds(), diamonds + 1);
    EXPECT_EQ(Badges().GetAllBadges()[0].Level, 2);
    EXPECT_EQ(Badges().RewardNum()[0].first, 40);
    // The ten merges carry over to level 2, whose need is 40, so the claim button goes away and
    // the dot with it.
    EXPECT_EQ(merge.Progress()->GetText(), "10/40");
    EXPECT_FALSE(merge.ClaimShown());
    EXPECT_FALSE(Badges().HasTip());
    EXPECT_EQ(BadgesOnDisk()->Badges[0].Level, 2);
}

}  // namespace
