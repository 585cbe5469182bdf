// The fly-over pickups' timing in the real game: they start with the third
// open area, the first group comes StartTime seconds later and the next ones
// every LoopTime seconds, a group holds three to five puffs with only the
// last one an advert puff when an advert is ready, and the day's count caps
// them at eight groups.
#include "PickupsFixture.h"

#include <set>

#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/ProcedureManager.h"

namespace {

using Mossvale::GameConstant;

// Three open areas are enough for the pickups to start at boot. Start and loop times come from the
// running drop manager, so the tests read them after Boot and build their waits from them.
class PickupTiming : public PickupsFixture {
protected:
    explicit PickupTiming(int openAreas = 3) : PickupsFixture(openAreas) {}
    float StartTime() const { return Drops().StartTime; }
    float LoopTime() const { return Drops().LoopTime; }
    static std::string Wait(double seconds) { return "wait " + std::to_string(seconds); }
    // The witch of the next area falls to the level-1 magic ball at (row, col).
    void WeakWitchAndBall(int row, int col) {
        // Both tests call this before Boot, so the island comes up with the weakened witch and the
        // ball in view.
        map.WitchHp = 10;
        Put(23001, row, col);
        LookAt(row, col);
    }
    // To explore level 1 and, `away` seconds later, back to the island.
    ::testing::AssertionResult Trip(double away) {
        auto* procedures = TovFramework::Game::Procedure;
        procedures->GetProcedure<Mossvale::ProcedureMain>()->GoExplore(1);
        auto there = Script("wait-until procedure == ProcedureExplore within 5");
        if (!there) return there;
        if (Drops().CanDrop()) return ::testing::AssertionFailure() << "pickups fly on the explore map";
        auto stay = Script(Wait(away));
        if (!stay) return stay;
        procedures->GetProcedure<Mossvale::ProcedureExplore>()->GoMain();
        return Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2");
    }
    ::testing::AssertionResult ThrowBall(int row, int col) {
        const Engine::Vec3 at = Board().TileByRC(row, col)->Pos;
        return Script("tap world " + std::to_string(at.x) + " " + std::to_string(at.y + 0.3f) + "\nwait 4");
    }
};

class TwoAreas : public PickupTiming {
protected:
    TwoAreas() : PickupTiming(2) {}
};

TEST_F(TwoAreas, NoPickupsFlyWithTwoAreasOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_FALSE(Drops().CanDrop());
    // With the shipped times this is 60 + 300 + 5 = 365 seconds, long enough for a first and a
    // second group had the timer been running.
    ASSERT_TRUE(Script(Wait(StartTime() + LoopTime() + 5)));
    EXPECT_TRUE(Puffs().empty());
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DropNum, 0);
}

// The shipped timing: a minute's wait, then a group every five minutes.
TEST_F(TwoAreas, TheWaitStartsWhenTheThirdAreaOpens) {
    EXPECT_EQ(Mossvale::DropManager::DefaultStartTime, 60);
    EXPECT_EQ(Mossvale::DropManager::DefaultLoopTime, 300);
    WeakWitchAndBall(26, 6);
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(StartTime(), 60);
    EXPECT_EQ(LoopTime(), 300);
    ASSERT_TRUE(Script(Wait(30)));
    ASSERT_TRUE(ThrowBall(26, 6));
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, 3);
    EXPECT_TRUE(Drops().CanDrop());
    EXPECT_FALSE(Drops().IsStart());
    const float sinceOpening = Drops().Time();
    EXPECT_LT(sinceOpening, 4) << "the wait counts from the opening, not from the start";
    // Stops half a second short of the first group: with 3 seconds since the opening it waits
    // 56.5, the timer stands at 59.5, and the one-second limit below brackets the moment.
    ASSERT_TRUE(Script(Wait(StartTime() - sinceOpening - 0.5)));
    EXPECT_TRUE(Puffs().empty());
    ASSERT_TRUE(WaitForGroup(1));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DropNum, 1);
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    EXPECT_EQ(disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User)->DropNum, 1) << "written at once";
}

TEST_F(PickupTiming, OpeningAFourthAreaDoesNotRestartTheWait) {
    WeakWitchAndBall(31, 6);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Drops().CanDrop());
    ASSERT_TRUE(Script(Wait(30)));
    ASSERT_TRUE(ThrowBall(31, 6));
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, 4);
    // Some 34 seconds have passed by now, so about 26 remain and the limit of 60 - 30 = 30 is
    // enough. A wait restarted by the opening would still need over 56 and run into the limit.
    ASSERT_TRUE(WaitForGroup(StartTime() - 30));
}

TEST_F(PickupTiming, AGroupHoldsThreeToFivePuffsAndNoAdvertPuffWithoutAReadyAdvert) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    std::set<size_t> sizes;
    for (int group = 0; group < 6; ++group) {
        // The limit is the longest wait allowed, 61 seconds for the first group and 301 for the
        // others. Later waits begin when the drift has already used part of the loop, so they end
        // sooner.
        ASSERT_TRUE(WaitForGroup(group == 0 ? StartTime() + 1 : LoopTime() + 1));
        const auto puffs = Puffs();
        sizes.insert(puffs.size());
        EXPECT_GE(puffs.size(), 3u);
        EXPECT_LE(puffs.size(), 5u);
        for (const auto* puff : puffs) {
            EXPECT_FALSE(puff->HasAds());
            // Speed is path length over drift time, so a puff with a longer path flies faster and
            // still takes DriftSeconds.
            EXPECT_NEAR(puff->Speed() * Mossvale::DropEntity::DriftSeconds,
                        Engine::Vec3::Distance(puff->GetDropData()->Position(), puff->GetDropData()->Target), 1e-3);
        }
        // No puff may be left before the next round: WaitForGroup returns at once while one is
        // flying and would count the same group twice.
        ASSERT_TRUE(Script(Wait(Mossvale::DropEntity::DriftSeconds + 1)));
        ASSERT_TRUE(Puffs().empty()) << "a puff goes when its drift ends";
    }
    // Six groups stay below the day's cap of eight, so the cap does not cut the loop short.
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DropNum, 6);
    EXPECT_GE(sizes.size(), 2u) << "the size is drawn anew for each group";
}

TEST_F(PickupTiming, WithAnAdvertReadyOnlyTheLastPuffOfAGroupCarriesIt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Called after Boot, since it adds its component to the running world, and before the wait, so
    // that the group is made with the advert network ready.
    MakeAdvertsReady();
    ASSERT_TRUE(WaitForGroup(StartTime() + 1));
    const auto puffs = Puffs();
    ASSERT_GE(puffs.size(), 3u);
    for (size_t i = 0; i < puffs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puffs[i]->HasAds(), i + 1 == puffs.size());
        EXPECT_EQ(puffs[i]->GetGameObject().Find("Effect")->ActiveSelf(), i + 1 == puffs.size());
    }
    EXPECT_TRUE(Script("expect sprite \"" + puffs.back()->GetGameObject().Path() + "\" == Dandelion_Advert"));
}

// Puffs start at the view's upper left and drift to its lower right.
TEST_F(PickupTiming, PuffsCrossTheViewFromUpperLeftToLowerRight) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Start and target each lie in a five by five square set off from the camera, so a path runs
    // 20 to 30 units across and 10 to 20 down.
    const Engine::Vec3 c = Mossvale::Mossvale::InputManager->CameraPos();
    ASSERT_TRUE(WaitForGroup(StartTime() + 1));
    for (const auto* puff : Puffs()) {
        const auto& d = *puff->GetDropData();
        EXPECT_GE(d.Position().x, c.x - 15);
        EXPECT_LE(d.Position().x, c.x - 10);
        EXPECT_GE(d.Position().y, c.y + 5);
        EXPECT_LE(d.Position().y, c.y + 10);
        EXPECT_GE(d.Target.x, c.x + 10);
        EXPECT_LE(d.Target.x, c.x + 15);
        EXPECT_GE(d.Target.y, c.y - 10);
        EXPECT_LE(d.Target.y, c.y - 5);
        EXPECT_EQ(d.Target.z, -1);
    }
}

// In both cases the two fields add up to eight, the day's cap.
struct CapCase {
    int dropNum;
    int groups;  // groups still to come today
};

class PickupCap : public PickupTiming, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PickupCap, TheDaysCountStopsThePickupsAtEightGroups) {
    // Set before Boot so that the saved player brings the count along; the fixture's login time of
    // today keeps it standing.
    user.DropNum = GetParam().dropNum;
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Drops().CanDrop(), GetParam().groups > 0);
    ASSERT_TRUE(Script(Wait(StartTime() + 2)));
    EXPECT_EQ(Puffs().empty(), GetParam().groups == 0);
    // Another full loop would bring a ninth group. From 7 the count has gone to 8 and stays there;
    // from 8 it has not moved.
    ASSERT_TRUE(Script(Wait(LoopTime())));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DropNum, GameConstant::MaxDropNum);
    EXPECT_FALSE(Drops().CanDrop());
}

INSTANTIATE_TEST_SUITE_P(DayCount, PickupCap, ::testing::Values(CapCase{7, 1}, CapCase{8, 0}));

// Leaving the island stops the timer; coming back goes on from where it
// stood, with the first wait still under way.
TEST_F(PickupTiming, AReturnFromASideModeGoesOnWithTheTimer) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Script(Wait(40)));
    const float counted = Drops().Time();
    // The stay away lasts a whole start time: had the timer run on from about 40, it would have
    // passed 60 and sent a group.
    ASSERT_TRUE(Trip(StartTime()));
    EXPECT_TRUE(Puffs().empty());
    EXPECT_TRUE(Drops().CanDrop());
    EXPECT_FALSE(Drops().IsStart());
    EXPECT_LT(Drops().Time() - counted, 8) << "only the island's seconds count";
    ASSERT_TRUE(WaitForGroup(StartTime() - Drops().Time() + 1));
}

TEST_F(PickupTiming, AReturnFromASideModeWithTheDaysGroupsUsedStartsNone) {
    user.DropNum = GameConstant::MaxDropNum;
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Trip(3));
    EXPECT_FALSE(Drops().CanDrop());
}

}  // namespace
