// Resources: cut over several cuts for energy, each taking a worker slot;
// the drops by cut, the final countdown and the chest left behind.
#include <algorithm>

#include "WorkersFixture.h"
#include "board/panels/CutPanel.h"
#include "board/panels/InfoPanel.h"
#include "board/panels/ProgressPanel.h"
#include "board/pieces/EffectMineEntity.h"
#include "board/pieces/ResBoxEntity.h"
#include "board/pieces/TreasureBoxEntity.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"
#include "progression/BadgeType.h"

namespace WorkersTest {
namespace {

using Mossvale::BoxStatus;
using Mossvale::ResBoxEntity;
using Mossvale::UserInfo;

constexpr int Wood = 2401;  // island 2's first resource
constexpr int Row = 25, Col = 9;

class ResBoxTest : public WorkersFixture {
protected:
    // leftCut counts the cuts still owed out of maxCut. With cuts done, a bTime of 0 means the
    // last drop is uncollected and WaitNextCut that it was collected; any later time is the end of
    // a running cut. An untouched resource has both counts equal and a time of 0.
    ResBoxEntity* Resource(int maxCut, int leftCut, std::int64_t bTime = 0) {
        SavedCuts(Wood, Row, Col, maxCut, leftCut, bTime);
        BuildWithCounts();
        return At<ResBoxEntity>(Row, Col);
    }
    // Works only on a resource that is ready for a cut. With a drop on offer the same tap would
    // collect it, and no panel would open.
    Mossvale::CutPanel* OpenCutPanel(ResBoxEntity& res) {
        res.Click();
        Frames(3);
        return wui->GetCutPanel();
    }
};

struct LayoutCase {
    int maxCut;
    int leftCut;
    bool timeShown;
    float height;
    int energy;
};

class CutPanelLayoutTest : public ResBoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CutPanelLayoutTest, OnlyTheFinalCutShowsItsTimeAndTheTallerCard) {
    const LayoutCase& c = GetParam();
    // Once a cut has been done, a time of 0 would load as an uncollected drop and the tap would
    // not open the panel. WaitNextCut marks the drop as taken.
    ResBoxEntity* res = Resource(c.maxCut, c.leftCut, c.leftCut == c.maxCut ? 0 : Mossvale::BoxData::WaitNextCut);
    ASSERT_NE(res, nullptr) << "resources are shown as their own kind";
    Mossvale::CutPanel* panel = OpenCutPanel(*res);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(wui->CurShowCut(), panel);
    EXPECT_EQ(panel->TimeShown(), c.timeShown);
    EXPECT_FLOAT_EQ(panel->Size().y, c.height);
    EXPECT_FLOAT_EQ(panel->Size().x, 204);
    EXPECT_EQ(panel->EnergyNum(), c.energy);
    EXPECT_EQ(panel->EnergyShown(), std::to_string(c.energy));
    // The text is checked only where it is shown; the other cuts have no time to compare.
    if (c.timeShown) {
        EXPECT_EQ(panel->TimeText(), "60:00");
    }
}

// The price depends on the cuts already done: of 15 cuts the first costs 3, the fourteenth 38 and
// the last 40. The second of 3 costs 5.
INSTANTIATE_TEST_SUITE_P(Cuts, CutPanelLayoutTest,
                         ::testing::Values(LayoutCase{15, 1, true, 210, 40}, LayoutCase{15, 15, false, 158, 3},
                                           LayoutCase{15, 2, false, 158, 38}, LayoutCase{3, 2, false, 158, 5}));

TEST_F(ResBoxTest, WithoutAFreeWorkerSlotTheCutIsRefusedAndNothingChanges) {
    UserInfo::CurUser().Energy = 50;
    ResBoxEntity* res = Resource(3, 3);
    ASSERT_NE(res, nullptr);
    TakeAllWorkers();
    ASSERT_NE(OpenCutPanel(*res), nullptr);

    // Calls the cut directly instead of through the panel's button, so the slot check has to be
    // part of StartCut itself.
    res->StartCut();
    Frames(3);

    EXPECT_EQ(forms.tips, std::vector<std::string>{"Magic wand is not enough!"});
    EXPECT_EQ(UserInfo::CurUser().Energy, 50);
    EXPECT_EQ(res->Data()->LeftCut(), 3);
    EXPECT_EQ(res->Status(), BoxStatus::Normal);
    // The same object is still on its tile, not a new one put in its place.
    EXPECT_EQ(At<ResBoxEntity>(Row, Col), res);
}

TEST_F(ResBoxTest, WithoutEnoughEnergyNothingStarts) {
    // One less than the 3 the first cut costs.
    UserInfo::CurUser().Energy = 2;
    ResBoxEntity* res = Resource(3, 3);
    ASSERT_NE(res, nullptr);
    const int freeSlots = wallet->CurWork();

    res->StartCut();
    Frames(3);

    EXPECT_EQ(UserInfo::CurUser().Energy, 2);
    EXPECT_EQ(wallet->CurWork(), freeSlots);
    EXPECT_EQ(res->Data()->LeftCut(), 3);
    EXPECT_EQ(res->GetCountDown(), nullptr);
}

TEST_F(ResBoxTest, ACutPaysItsEnergyPlaysTwoSecondsAndOffersItsDrop) {
    UserInfo::CurUser().Energy = 50;
    ResBoxEntity* res = Resource(3, 3);
    ASSERT_NE(res, nullptr);
    const int freeSlots = wallet->CurWork();
    ASSERT_NE(OpenCutPanel(*res), nullptr);

    wui->GetCutPanel()->CutBtnClick();
    Frames(3);
    EXPECT_EQ(UserInfo::CurUser().Energy, 47);
    EXPECT_EQ(res->Status(), BoxStatus::CutAnim);
    // The cut is counted when it starts, not when its animation ends.
    EXPECT_EQ(res->Data()->LeftCut(), 2);
    EXPECT_EQ(wallet->CurWork(), freeSlots - 1);
    EXPECT_EQ(wui->CurShowCut(), nullptr) << "the cut panel closes";
    EXPECT_EQ(EffectsOn<Mossvale::EffectMineEntity>(*res), 1);
    res->Click();
    EXPECT_EQ(res->Status(), BoxStatus::CutAnim) << "a tap during the animation does nothing";

    // Half a second longer than the animation.
    Wait(2.5);
    EXPECT_EQ(res->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(wallet->CurWork(), freeSlots);
    // Zero marks a drop waiting to be collected, so a restart at this point would offer it again.
    EXPECT_EQ(res->Data()->Time(), 0);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMineEntity>(*res), 0);
    ASSERT_NE(res->GetInfoPanel(), nullptr);

    res->Click();
    Frames(3);
    EXPECT_EQ(res->GetInfoPanel(), nullptr);
    EXPECT_EQ(res->Status(), BoxStatus::Progress);
    // Written when the drop is taken. It keeps the same drop from being offered a second time
    // after a load.
    EXPECT_EQ(res->Data()->Time(), Mossvale::BoxData::WaitNextCut);
    ASSERT_NE(res->GetProgressPanel(), nullptr);
    EXPECT_EQ(res->GetProgressPanel()->MaxShown(), 3);
    // The panel shows the cuts owed, 2 of 3, and not the cuts done.
    EXPECT_EQ(res->GetProgressPanel()->LeftShown(), 2);
    // The first cut's drop: two of the island's level-1 buildings.
    const auto ids = IdsOnBoard();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2301), 2);
}

TEST_F(ResBoxTest, ADropWithNoRoomStaysOfferedAndTheCountersDoNotMove) {
    // Resource can't be used here, because the filling has to come between the save entry and the
    // building of the board.
    ResBoxEntity* res = nullptr;
    SavedCuts(Wood, Row, Col, 3, 2, 0);
    // No tile is excepted, so the board has no room at all.
    FillBut({});
    BuildWithCounts();
    res = At<ResBoxEntity>(Row, Col);
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->Status(), BoxStatus::ShowInfo) << "a drop saved uncollected waits in its bubble";

    res->Click();
    Frames(3);

    EXPECT_EQ(forms.tips, std::vector<std::string>{"NoSpace"});
    EXPECT_EQ(res->Status(), BoxStatus::ShowInfo);
    // Both values stay as loaded. Moving the time to WaitNextCut here would lose the drop.
    EXPECT_EQ(res->Data()->LeftCut(), 2);
    EXPECT_EQ(res->Data()->Time(), 0);
}

struct DropCase {
    int maxCut;
    int leftCut;
    // Level-1 buildings of the resource's island, id 2301; buildTwo counts the level-2 ones, 2302.
    int buildOne;
    int buildTwo;
    // Keys of the next animal's island at level 1, id 4501; keyTwo counts level 2, 4502.
    int keyOne;
    int keyTwo;
    int plants;
};

class ResDropTest : public ResBoxTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ResDropTest, TheDropFollowsTheCutsDone) {
    const DropCase& c = GetParam();
    UserInfo::CurMapInfo().UnlockAnim = 3;  // island 4's keys are next
    ResBoxEntity* res = Resource(c.maxCut, c.leftCut, Mossvale::BoxData::WaitNextCut);
    ASSERT_NE(res, nullptr);
    std::vector<int> drop;
    // Only fills the list and puts nothing on the board, so large drops can be checked without
    // needing room for them.
    res->GetReward(drop);

    auto count = [&](int id) { return static_cast<int>(std::count(drop.begin(), drop.end(), id)); };
    EXPECT_EQ(count(2301), c.buildOne);
    EXPECT_EQ(count(2302), c.buildTwo);
    EXPECT_EQ(count(4501), c.keyOne);
    EXPECT_EQ(count(4502), c.keyTwo);
    // Whatever is neither a building nor a key must be a seedling, so an unexpected id would show
    // up as one plant too many.
    const int plants = static_cast<int>(drop.size()) - c.buildOne - c.buildTwo - c.keyOne - c.keyTwo;
    EXPECT_EQ(plants, c.plants);
    if (plants > 0) {
        // The hundreds digit of an id is its kind: 1201 % 1000 is 201, and 201 / 100 is 2.
        // Seedlings stand at the end of the list, so the last entry is enough.
        EXPECT_EQ(drop.back() % 1000 / 100, 2) << "seedlings are plants";
    }
}

// The row is chosen by the cuts done, maxCut - leftCut: 15 and 9 give six. At the ends it is held
// within range, so no cuts done reads like one, and four of four gives the same drop as three
// done.
INSTANTIATE_TEST_SUITE_P(CutIndex, ResDropTest,
                         ::testing::Values(DropCase{15, 14, 2, 0, 0, 0, 0},   // one cut done
                                           DropCase{15, 13, 3, 0, 0, 0, 0},   // two cuts
                                           DropCase{15, 12, 3, 0, 1, 0, 1},   // three cuts
                                           DropCase{15, 9, 3, 3, 0, 1, 0},    // six cuts
                                           DropCase{15, 1, 0, 26, 1, 5, 1},   // fourteen cuts
                                           DropCase{15, 15, 2, 0, 0, 0, 0},   // none yet: read as the first
                                           DropCase{4, 0, 3, 0, 1, 0, 1}));  // all done: read as the last

TEST_F(ResBoxTest, WithEveryAnimalFreeTheDropHoldsNoKeys) {
    UserInfo::CurMapInfo().UnlockAnim = Mossvale::GameConstant::AnimalNum;
    ResBoxEntity* res = Resource(15, 1, Mossvale::BoxData::WaitNextCut);
    ASSERT_NE(res, nullptr);
    std::vector<int> drop;
    res->GetReward(drop);
    // The same cut with keys gives 26 buildings, 6 keys and 1 seedling, 33 in all; without the
    // keys 27 are left.
    EXPECT_EQ(drop.size(), 26u + 1u);
}

TEST_F(ResBoxTest, TheFinalCutLeavesAChestAndCountsTheTask) {
    UserInfo::CurUser().Energy = 50;
    // One cut in all makes this the first and the last at once: it costs the first cut's 3 and
    // still ends in a chest.
    ResBoxEntity* res = Resource(1, 1);
    ASSERT_NE(res, nullptr);
    res->StartCut();
    EXPECT_EQ(UserInfo::CurUser().Energy, 47);
    EXPECT_EQ(res->Data()->LeftCut(), 0);
    Wait(1.5);
    ASSERT_EQ(res->Status(), BoxStatus::ShowInfo) << "a zero-second final cut ends on the next tick";

    res->Click();
    Frames(3);

    auto* chest = At<Mossvale::TreasureBoxEntity>(Row, Col);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->BoxId(), Mossvale::GameConstant::Id::TreasureBox + 1);
    EXPECT_TRUE(tasks.Has("Main 6 2401 1"));
    // The badge is counted exactly once; the list would differ if the cut and the collecting both
    // counted it.
    EXPECT_EQ(badges.done, (std::vector<std::pair<int, int>>{{static_cast<int>(Mossvale::BadgeType::Cut), 1}}));
}

TEST_F(ResBoxTest, TheCollectedChestFreesTheLockedNeighboursAndMovablePiecesPassItOn) {
    // A -1 in the time's place marks a locked piece. All the neighbours are saved before Resource,
    // which builds the board.
    Saved(22001, 24, 10, -1);  // diagonal to the resource
    Saved(22001, 25, 10, -1);  // diagonal to that gold piece
    SavedCuts(Wood, 26, 9, 3, 3, -1);  // a resource never moves: freed, but passes nothing on
    Saved(22001, 27, 8, -1);   // diagonal only to that resource
    // No cuts left and a time of 0: the last cut is over and its chest not yet taken.
    ResBoxEntity* res = Resource(1, 0);
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->Status(), BoxStatus::ShowInfo) << "a finished final cut waits with its chest";

    res->Click();
    Frames(3);

    ASSERT_NE(At<Mossvale::TreasureBoxEntity>(Row, Col), nullptr);
    // The first two are freed in a chain, the second only through the first. The resource is freed
    // as well, but the chain stops there and the piece behind it stays locked.
    EXPECT_FALSE(At(24, 10)->Data()->Lock());
    EXPECT_FALSE(At(25, 10)->Data()->Lock());
    EXPECT_FALSE(At(26, 9)->Data()->Lock());
    EXPECT_TRUE(At(27, 8)->Data()->Lock());
}

TEST_F(ResBoxTest, StoppingTheFinalCutReturnsTheSlotButNotTheEnergy) {
    UserInfo::CurUser().Energy = 50;
    // One cut left of 15 is the hour-long final one, which counts down instead of playing the
    // short animation. It costs 40, so 10 of the 50 remain.
    ResBoxEntity* res = Resource(15, 1, Mossvale::BoxData::WaitNextCut);
    ASSERT_NE(res, nullptr);
    const int freeSlots = wallet->CurWork();
    res->StartCut();
    Frames(3);
    ASSERT_EQ(res->Status(), BoxStatus::CountDown);
    EXPECT_EQ(wallet->CurWork(), freeSlots - 1);

    res->StopCount();
    Frames(3);

    EXPECT_EQ(wallet->CurWork(), freeSlots);
    EXPECT_EQ(UserInfo::CurUser().Energy, 10);
    // Starting took the count down to 0, so stopping has to add the cut back; otherwise the chest
    // could be had without the work.
    EXPECT_EQ(res->Data()->LeftCut(), 1) << "the final cut is owed again";
    EXPECT_EQ(res->Status(), BoxStatus::Progress);
    EXPECT_EQ(res->GetCountDown(), nullptr);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMineEntity>(*res), 0);
}

struct TapCase {
    int secondsLeft;
    bool speedUpForm;
};

class CountdownTapTest : public ResBoxTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CountdownTapTest, AShortCountdownFinishesAtOnceALongerOneOffersTheSpeedUp) {
    const TapCase& c = GetParam();
    // No cuts left with an end still to come is a final cut in progress. The extra 500 ms keep
    // LeftTime at the whole number of seconds while the board is built.
    ResBoxEntity* res = Resource(15, 0, NowMs() + c.secondsLeft * 1000LL + 500);
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->Status(), BoxStatus::CountDown) << "a saved final cut runs on";
    ASSERT_NE(res->GetCountDown(), nullptr);
    ASSERT_EQ(res->GetCountDown()->LeftTime(), c.secondsLeft);

    res->Click();
    Frames(2);

    const int speedForm = static_cast<int>(Mossvale::UIFormId::SpeedForm);
    EXPECT_EQ(forms.Opened(speedForm), c.speedUpForm ? 1 : 0);
    EXPECT_EQ(res->Status(), c.speedUpForm ? BoxStatus::CountDown : BoxStatus::ShowInfo);
}

// The limit itself still finishes at once: 30 s ends the cut with no form, 31 s opens the form and
// the countdown goes on.
INSTANTIATE_TEST_SUITE_P(Thresholds, CountdownTapTest, ::testing::Values(TapCase{30, false}, TapCase{31, true}));

struct RestoreCase {
    // Seconds from the start of the cut to the load.
    double loadedAfter;
    BoxStatus status;
};

class ResRestoreTest : public ResBoxTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ResRestoreTest, APieceSavedDuringItsAnimationShowsItsDropOnlyOnceTheAnimationIsOver) {
    const RestoreCase& c = GetParam();
    const std::int64_t cutEnds = NowMs() + 2000;
    // The clock is set before the board is built, because the status is decided while loading.
    // cutEnds - 2000 is the start of the cut, so 1.0 lands a second before its end and 2.5 half a
    // second after it. The cast to a reference throws if the program runs on another kind of
    // clock.
    dynamic_cast<Engine::ManualWallClock&>(app->Clock()).Set(cutEnds - 2000 + static_cast<std::int64_t>(c.loadedAfter * 1000));
    // One of five cuts done, with its saved end time still in place as if the game had closed
    // during the animation.
    ResBoxEntity* res = Resource(5, 4, cutEnds);
    ASSERT_NE(res, nullptr);
    Frames(3);
    EXPECT_EQ(res->Status(), c.status);
}

// Loaded too early, the piece shows its progress without a drop; loaded after the end, it offers
// the drop straight away.
INSTANTIATE_TEST_SUITE_P(LoadTimes, ResRestoreTest,
                         ::testing::Values(RestoreCase{1.0, BoxStatus::Progress}, RestoreCase{2.5, BoxStatus::ShowInfo}));

}  // namespace
}  // namespace WorkersTest
