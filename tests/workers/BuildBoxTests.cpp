// Buildings of level 3 and up: grey with a hint until a timed work that
// takes a worker slot but no energy builds them; only then do they merge.
#include "WorkersFixture.h"
#include "board/panels/PlantCutPanel.h"
#include "board/panels/TipPanel.h"
#include "board/pieces/BuildBoxEntity.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/UIFormId.h"

namespace WorkersTest {
namespace {

using Mossvale::BoxStatus;
using Mossvale::BuildBoxEntity;
using Mossvale::UserInfo;

constexpr int Workshop = 1303;  // level 3: built in 30 s
constexpr int Row = 25, Col = 9;

class BuildBoxTest : public WorkersFixture {
protected:
    // A leftCut of 1 is a building still to be built and 0 a finished one; a bTime of 0 means no
    // work was running. The save entry has to be in place before BuildWithCounts, which sets up
    // the board from it. Tests check the result for null before using it.
    BuildBoxEntity* Building(int leftCut, std::int64_t bTime = 0) {
        SavedCuts(Workshop, Row, Col, 0, leftCut, bTime);
        BuildWithCounts();
        return At<BuildBoxEntity>(Row, Col);
    }
    // The click only asks for the panel; the three frames let it open and the hint go, so callers
    // may read both right after this.
    void OfferBuild(BuildBoxEntity& building) {
        building.Click();
        Frames(3);
    }
};

TEST_F(BuildBoxTest, AnUnbuiltBuildingCannotMergeUntilItsFreeWorkEnds) {
    // Any amount above zero would do: it only has to be the same once the work has started.
    UserInfo::CurUser().Energy = 7;
    BuildBoxEntity* building = Building(1);
    ASSERT_NE(building, nullptr) << "buildings are shown as their own kind";
    EXPECT_EQ(building->Status(), BoxStatus::NeedCut);
    EXPECT_FALSE(building->Data()->CanMerge());
    EXPECT_NE(building->GetTipPanel(), nullptr);
    // CurWork counts free slots, so it falls by one when work starts. It is read before the offer
    // to give the later checks their base.
    const int freeSlots = wallet->CurWork();

    OfferBuild(*building);
    EXPECT_EQ(building->GetTipPanel(), nullptr) << "the hint gives way to the build panel";
    Mossvale::PlantCutPanel* offer = wui->GetPlantCutPanel();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->BuildShown());
    EXPECT_EQ(offer->TimeShown(), "00:30");

    offer->CutBtnClick();
    Frames(3);
    EXPECT_EQ(building->Status(), BoxStatus::CountDown);
    EXPECT_EQ(UserInfo::CurUser().Energy, 7) << "building costs no energy";
    EXPECT_EQ(wallet->CurWork(), freeSlots - 1);
    EXPECT_FALSE(building->Data()->CanMerge());
    EXPECT_EQ(building->GetTipPanel(), nullptr) << "no hint while it is being built";

    // One second more than the 30 the work takes, so that its end has been handled.
    Wait(31);
    EXPECT_EQ(building->Status(), BoxStatus::Normal);
    EXPECT_TRUE(building->Built());
    EXPECT_TRUE(building->Data()->CanMerge());
    EXPECT_EQ(wallet->CurWork(), freeSlots);
}

TEST_F(BuildBoxTest, WithoutAFreeWorkerSlotTheBuildIsRefused) {
    BuildBoxEntity* building = Building(1);
    ASSERT_NE(building, nullptr);
    // The slots are taken after the board is built and before the tap. The panel still opens, so
    // the refusal comes from its button.
    TakeAllWorkers();
    OfferBuild(*building);
    ASSERT_NE(wui->GetPlantCutPanel(), nullptr);

    wui->GetPlantCutPanel()->CutBtnClick();
    Frames(3);

    // Comparing the whole list also proves that the tip was shown once and nothing else was.
    EXPECT_EQ(forms.tips, std::vector<std::string>{"Magic wand is not enough!"});
    EXPECT_EQ(building->Status(), BoxStatus::NeedCut);
    EXPECT_FALSE(building->Built());
}

TEST_F(BuildBoxTest, StoppingTheWorkReturnsTheSlotAndTheHint) {
    BuildBoxEntity* building = Building(1);
    ASSERT_NE(building, nullptr);
    const int freeSlots = wallet->CurWork();
    OfferBuild(*building);
    wui->GetPlantCutPanel()->CutBtnClick();
    Frames(3);
    ASSERT_EQ(building->Status(), BoxStatus::CountDown);

    // Stopping leaves the building as if the work had never begun: the slot comes back, and a
    // later build starts from the full time offer.
    building->StopCount();
    Frames(3);

    EXPECT_EQ(building->Status(), BoxStatus::NeedCut);
    EXPECT_EQ(wallet->CurWork(), freeSlots);
    EXPECT_NE(building->GetTipPanel(), nullptr);
    EXPECT_FALSE(building->Built());
}

TEST_F(BuildBoxTest, ClosingTheBuildPanelBringsTheHintBack) {
    BuildBoxEntity* building = Building(1);
    ASSERT_NE(building, nullptr);
    OfferBuild(*building);
    ASSERT_EQ(building->GetTipPanel(), nullptr);

    // Closes the panel without pressing its button, so no work starts and the building has to take
    // its hint back.
    wui->HideBaseCut();
    Frames(3);

    EXPECT_NE(building->GetTipPanel(), nullptr);
    EXPECT_FALSE(building->IsShowPlantCut());
}

struct RestoreCase {
    int secondsLeft;
    BoxStatus status;
    bool built;
    // The rise in WorkNum, which counts slots in use, the opposite of CurWork.
    int slotsTaken;
};

class BuildRestoreTest : public BuildBoxTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BuildRestoreTest, ASavedWorkRunsOnWithItsSlotOrIsDone) {
    const RestoreCase& c = GetParam();
    // Read before Building, because loading the save is what takes the slot for a running work.
    const int before = wallet->WorkNum();
    BuildBoxEntity* building = Building(1, NowMs() + c.secondsLeft * 1000LL);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->Status(), c.status);
    EXPECT_EQ(building->Built(), c.built);
    EXPECT_EQ(wallet->WorkNum() - before, c.slotsTaken);
}

// With 1 s left the building loads as finished although its end has not come, and takes no slot.
// With 20 s left the work runs on and holds one.
INSTANTIATE_TEST_SUITE_P(LoadTimes, BuildRestoreTest,
                         ::testing::Values(RestoreCase{1, BoxStatus::Normal, true, 0},
                                           RestoreCase{20, BoxStatus::CountDown, false, 1}));

TEST_F(BuildBoxTest, TappingABuiltBuildingShowsTheMergeHint) {
    BuildBoxEntity* building = Building(0);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetTipPanel(), nullptr);

    building->Click();
    Frames(2);

    // A finished building has no work to offer, so the tap leads to the merge hint and no cut
    // panel may be open.
    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::TipMergeForm)), 1);
    EXPECT_EQ(wui->CurShowCut(), nullptr);
}

}  // namespace
}  // namespace WorkersTest
