// The reward bubble piece in the real game: a level-3 chest leaves one on
// the nearest empty tile and reports it; it wears its bubble, a tap opens
// the bubble offer with its id, whole-second age and tile, and 120 s after
// it was shown it leaves its tile free.
#include "PickupsFixture.h"

#include <cmath>

#include "board/grid/MapTile.h"
#include "board/pieces/RewardBoxEntity.h"
#include "board/pieces/RewardBubbleEntity.h"
#include "board/pieces/TreasureBoxEntity.h"
#include "services/EventSDKController.h"
#include "startup/StoreFixture.h"
#include "store/BubbleFormArgs.h"
#include "tov/ui/EntityManager.h"

namespace {

constexpr int Chest3 = 20003;
constexpr int Bubble = Mossvale::TreasureBoxEntity::BubbleId;

class RewardBubble : public PickupsFixture {
protected:
    // The bubble piece on the island, or none.
    Mossvale::RewardBoxEntity* TheBubble() const {
        for (int r = 0; r < Board().Rows(); ++r) {
            for (int c = 0; c < Board().Cols(); ++c) {
                if (auto* bubble = dynamic_cast<Mossvale::RewardBoxEntity*>(Board().TileByRC(r, c)->Box)) return bubble;
            }
        }
        return nullptr;
    }
    // Opens a level-3 chest in view; the bubble it leaves, or none.
    Mossvale::RewardBoxEntity* OpenChest() {
        Put(Chest3, AreaRow, AreaCol);
        Boot();
        Mossvale::EventSDKController::Layers layers;
        layers.hook = std::make_unique<StoreTest::Hook>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
        const Engine::Vec3 at = Board().TileByRC(AreaRow, AreaCol)->Pos;
        EXPECT_TRUE(Script("tap world " + std::to_string(at.x) + " " + std::to_string(at.y + 0.3f) + "\nwait 0.1"));
        return TheBubble();
    }
    ::testing::AssertionResult TapBubble(const Mossvale::RewardBoxEntity& bubble) {
        const Engine::Vec3 at = bubble.GetTransform().Position();
        return Script("tap world " + std::to_string(at.x) + " " + std::to_string(at.y + 0.3f) + "\nwait 0.2");
    }
    StoreTest::Reports reports;
};

TEST_F(RewardBubble, ALevelThreeChestLeavesABubbleWearingItsBubble) {
    Mossvale::RewardBoxEntity* bubble = OpenChest();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->BoxId(), Bubble);
    EXPECT_TRUE(bubble->Data()->Temporary);
    EXPECT_FALSE(bubble->Data()->CanMerge());
    ASSERT_TRUE(Script("wait 0.2"));
    const auto children = TovFramework::Game::Entity->GetChildEntities(bubble->Id());
    ASSERT_EQ(children.size(), 1u);
    auto* overlay = dynamic_cast<Mossvale::RewardBubbleEntity*>(children.front());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->BubbleData()->BoxId(), bubble->Id());
    EXPECT_EQ(overlay->GetTransform().LocalPosition(), Mossvale::RewardBubbleData::Offset);
    EXPECT_FALSE(SavedAt(bubble->Row(), bubble->Col()).has_value()) << "a bubble is never saved";
    EXPECT_EQ(reports.Count("track Ads_Bubble {\"action\":1}"), 1);
}

TEST_F(RewardBubble, ATapOpensTheOfferWithItsIdWholeSecondsAndTile) {
    Mossvale::RewardBoxEntity* bubble = OpenChest();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(Script("wait 37.5"));
    const float age = bubble->Age();
    ASSERT_TRUE(TapBubble(*bubble));
    ASSERT_EQ(Asked("BubbleForm"), 1);
    const auto* args = std::any_cast<Mossvale::BubbleFormArgs>(&unbuiltForms.back().userData);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->Id, Bubble);
    EXPECT_EQ(args->Time, static_cast<int>(std::floor(age)));
    EXPECT_EQ(args->Time, 37);
    EXPECT_EQ(args->Row, bubble->Row());
    EXPECT_EQ(args->Col, bubble->Col());
    EXPECT_NE(TheBubble(), nullptr) << "the tap only offers";
}

TEST_F(RewardBubble, ABubbleGoesAtOneHundredAndTwentySecondsAndItsTileIsFree) {
    Mossvale::RewardBoxEntity* bubble = OpenChest();
    ASSERT_NE(bubble, nullptr);
    const int row = bubble->Row(), col = bubble->Col();
    const int id = bubble->Id();
    ASSERT_TRUE(Script("wait 119.5"));
    ASSERT_EQ(TheBubble(), bubble);
    EXPECT_LT(bubble->Age(), 120.0f);
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(TheBubble(), nullptr);
    EXPECT_FALSE(TovFramework::Game::Entity->HasEntity(id));
    EXPECT_TRUE(Board().TileByRC(row, col)->IsEmpty());
    EXPECT_EQ(Board().GetClosedTile(row, col), Board().TileByRC(row, col)) << "its tile takes pieces again";
}

// A bubble whose time ran out leaves a piece moved onto its tile since in place.
TEST_F(RewardBubble, RemovingAGoneBubbleLeavesTheTilesNewPiece) {
    Mossvale::RewardBoxEntity* bubble = OpenChest();
    ASSERT_NE(bubble, nullptr);
    const int row = bubble->Row(), col = bubble->Col();
    ASSERT_TRUE(Script("wait 120.2"));
    Board().ShowBox(1201, row, col, 0);
    ASSERT_TRUE(Script("wait 0.2"));
    Board().RemoveRewardBox(row, col);  // the offer paid late
    ASSERT_NE(At(row, col), nullptr);
    EXPECT_EQ(At(row, col)->BoxId(), 1201);
}

}  // namespace
