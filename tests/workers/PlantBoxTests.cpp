// Level-4 plants: three harvests of food with a regrowth between them,
// then withering, and a removal for energy that leaves seedlings.
#include <algorithm>

#include "WorkersFixture.h"
#include "board/panels/PlantCutPanel.h"
#include "board/panels/PlantPanel.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PlantBoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"

namespace WorkersTest {
namespace {

using Mossvale::BoxStatus;
using Mossvale::PlantBoxEntity;
using Mossvale::UserInfo;

constexpr int HayBush = 1204;
constexpr int Food = 1601, Seedling = 1201;
constexpr int Row = 25, Col = 9;

class PlantBoxTest : public WorkersFixture {
protected:
    // leftCut is the number of harvests left: 3 when fresh, 0 when withered, -1 once the removal
    // is done. bTime is the end of the regrowth or, at 0 harvests, of the removal; 0 means neither
    // is running.
    PlantBoxEntity* Plant(int leftCut, std::int64_t bTime = 0) {
        SavedCuts(HayBush, Row, Col, 0, leftCut, bTime);
        BuildWithCounts();
        return At<PlantBoxEntity>(Row, Col);
    }
    int OnBoard(int id) const {
        const auto ids = IdsOnBoard();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Gives an empty string when there is no renderer, so a comparison fails with a message
    // instead of a crash.
    std::string Look(const PlantBoxEntity& plant) const {
        auto* sprite = plant.GetGameObject().GetComponent<Engine::SpriteRenderer>();
        return sprite ? sprite->Sprite() : std::string();
    }
    // Harvests the ready plant and clears its food off the board again.
    int Harvest(PlantBoxEntity& plant) {
        plant.Click();
        Frames(3);
        // Counted before the clearing below, which takes the same pieces away.
        const int foods = OnBoard(Food);
        // Food left lying would be counted again at the next harvest and use up room on the board.
        for (int r = FirstRow; r <= LastRow; ++r) {
            for (int c = FirstCol; c <= LastCol; ++c) {
                auto* piece = board->TileByRC(r, c)->Box;
                if (piece && piece->BoxId() == Food) board->RemoveBox(piece);
            }
        }
        Frames(2);
        return foods;
    }
};

TEST_F(PlantBoxTest, ThreeHarvestsWithRegrowthInBetweenThenTheBushWithers) {
    PlantBoxEntity* plant = Plant(Mossvale::GameConstant::MaxPlantTime);
    ASSERT_NE(plant, nullptr) << "plants are shown as their own kind";
    ASSERT_EQ(plant->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxPlantEntity>(*plant), 1) << "a ready plant glows";

    for (int harvest = 1; harvest <= 3; ++harvest) {
        SCOPED_TRACE(harvest);
        const int foods = Harvest(*plant);
        // The yield varies from 4 to 6, so only its bounds can be checked.
        EXPECT_GE(foods, 4);
        EXPECT_LE(foods, 6);
        EXPECT_EQ(plant->Data()->LeftCut(), 3 - harvest);
        EXPECT_EQ(EffectsOn<Mossvale::EffectMaxPlantEntity>(*plant), 0);
        // The third harvest has no regrowth after it; the checks below the loop take over with the
        // withered bush.
        if (harvest == 3) break;
        ASSERT_EQ(plant->Status(), BoxStatus::PlantWait);
        // Two hours from the harvest. The LL keeps the product in 64 bits like the time it is
        // added to.
        EXPECT_EQ(plant->Data()->Time(), NowMs() + 7200 * 1000LL);
        EXPECT_EQ(Look(*plant), "Plant_1_5") << "the growing look";
        ASSERT_NE(plant->GetCountDown(), nullptr);

        // Ends the regrowth at once, so the test needn't run through two hours. The plant must
        // then look and behave as after a full wait, with its time back at 0.
        plant->DirctDone();
        Frames(3);
        EXPECT_EQ(plant->Status(), BoxStatus::ShowInfo);
        EXPECT_EQ(Look(*plant), "Plant_1_4");
        EXPECT_EQ(plant->Data()->Time(), 0);
    }
    EXPECT_EQ(plant->Status(), BoxStatus::NeedCut);
    EXPECT_EQ(Look(*plant), "Plant_1_6") << "the withered look";
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::FoodGet), 3);
    // One sound for each regrowth, and three harvests have only two regrowths between them. The
    // first ready state came from the save and makes no sound.
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::FoodCreate), 2);
}

TEST_F(PlantBoxTest, AWitheredBushIsRemovedForEnergyAndLeavesSeedlings) {
    UserInfo::CurUser().Energy = 20;
    PlantBoxEntity* plant = Plant(0);
    ASSERT_NE(plant, nullptr);
    ASSERT_EQ(plant->Status(), BoxStatus::NeedCut);
    const int freeSlots = wallet->CurWork();

    plant->Click();
    Frames(3);
    Mossvale::PlantCutPanel* offer = wui->GetPlantCutPanel();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->RemoveShown());
    EXPECT_EQ(offer->EnergyShown(), "5");
    EXPECT_EQ(offer->TimeShown(), "00:40");
    offer->CutBtnClick();
    Frames(3);
    EXPECT_EQ(plant->Status(), BoxStatus::CountDown);
    // The 5 the panel showed are paid when the work starts, not when it ends.
    EXPECT_EQ(UserInfo::CurUser().Energy, 15);
    EXPECT_EQ(wallet->CurWork(), freeSlots - 1);

    // One second beyond the 40 the removal takes.
    Wait(41);
    EXPECT_EQ(plant->Status(), BoxStatus::CutDone);
    // -1 keeps a finished removal apart from 0, a withered bush still to be removed.
    EXPECT_EQ(plant->Data()->LeftCut(), -1);
    EXPECT_EQ(wallet->CurWork(), freeSlots);

    plant->Click();
    Frames(3);
    // The seedlings may land on the bush's own tile, so either an empty tile or a seedling there
    // is right.
    EXPECT_EQ(At(Row, Col) == nullptr || At(Row, Col)->BoxId() == Seedling, true) << "the bush is gone";
    const int seedlings = OnBoard(Seedling);
    EXPECT_GE(seedlings, 3);
    EXPECT_LE(seedlings, 5);
    EXPECT_EQ(OnBoard(HayBush), 0);
}

TEST_F(PlantBoxTest, StoppingTheRemovalKeepsTheEnergyAndTheBushWaits) {
    UserInfo::CurUser().Energy = 20;
    PlantBoxEntity* plant = Plant(0);
    ASSERT_NE(plant, nullptr);
    plant->Click();
    Frames(3);
    wui->GetPlantCutPanel()->CutBtnClick();
    Frames(3);
    ASSERT_EQ(plant->Status(), BoxStatus::CountDown);

    // No frames follow: the status has to be right as soon as the call returns.
    plant->StopCount();

    EXPECT_EQ(plant->Status(), BoxStatus::NeedCut);
    EXPECT_EQ(UserInfo::CurUser().Energy, 15);
    // Still 0 and not -1, so the bush can be offered for removal again, at its full price.
    EXPECT_EQ(plant->Data()->LeftCut(), 0);
}

TEST_F(PlantBoxTest, TheRegrowthPanelCountsDownAndItsButtonOffersTheSpeedUp) {
    // Two harvests left and an hour to go is a plant in the middle of its regrowth.
    PlantBoxEntity* plant = Plant(2, NowMs() + 3600 * 1000LL);
    ASSERT_NE(plant, nullptr);
    ASSERT_EQ(plant->Status(), BoxStatus::PlantWait);

    plant->Click();
    Frames(3);
    Mossvale::PlantPanel* panel = wui->GetPlantPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(plant->GetPlantPanel(), panel);
    EXPECT_EQ(panel->ButtonShown(), "Harvest now");
    EXPECT_EQ(panel->TimeShown(), "01:00:00");
    Wait(2);
    EXPECT_EQ(panel->TimeShown(), "00:59:58");

    // The button only opens the speed-up form. The plant goes on waiting until something ends the
    // regrowth, here the direct call below.
    panel->CutBtnClick();
    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::SpeedForm)), 1);

    plant->DirctDone();
    Frames(3);
    EXPECT_EQ(plant->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(wui->CurShowCut(), nullptr) << "the panel closes when the plant is ready";
    EXPECT_EQ(plant->GetPlantPanel(), nullptr);
}

struct RestoreCase {
    // Harvests left, with -1 for a bush whose removal is done.
    int leftCut;
    std::int64_t msLeft;  // 0: no time word
    BoxStatus status;
};

class PlantRestoreTest : public PlantBoxTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(PlantRestoreTest, ASavedPlantComesBackWhereItWas) {
    const RestoreCase& c = GetParam();
    // Taken before the plant is loaded, so a slot claimed while loading would show as a
    // difference.
    const int before = wallet->WorkNum();
    // A case without a time must save a plain 0; adding 0 to the clock would save an end time of
    // now.
    PlantBoxEntity* plant = Plant(c.leftCut, c.msLeft ? NowMs() + c.msLeft : 0);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->Status(), c.status);
    EXPECT_EQ(wallet->WorkNum(), before) << "no restored plant work takes a worker slot";
}

// A removal with 30 s still to run loads as done instead of running on, so it needs no slot. A
// regrowth runs on with 5 s left but counts as ready with 1 s.
INSTANTIATE_TEST_SUITE_P(Saves, PlantRestoreTest,
                         ::testing::Values(RestoreCase{3, 0, BoxStatus::ShowInfo},
                                           RestoreCase{2, 1000, BoxStatus::ShowInfo},       // 1 s left: ready
                                           RestoreCase{2, 5000, BoxStatus::PlantWait},
                                           RestoreCase{0, 30000, BoxStatus::CutDone},       // removal had started
                                           RestoreCase{0, 0, BoxStatus::NeedCut},
                                           RestoreCase{-1, 0, BoxStatus::CutDone}));

TEST_F(PlantBoxTest, LowerLevelsOnlyMerge) {
    // A level-3 plant saved with 3 harvests left. At level 4 the same numbers would make it ready
    // to harvest; here they must have no effect.
    SavedCuts(1203, Row, Col, 0, 3, 0);
    BuildWithCounts();
    auto* plant = At<PlantBoxEntity>(Row, Col);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->Status(), BoxStatus::Normal);
    EXPECT_EQ(plant->GetInfoPanel(), nullptr);
    plant->Click();
    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::TipMergeForm)), 1);
}

}  // namespace
}  // namespace WorkersTest
