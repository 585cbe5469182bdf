// Food pieces: they breathe where they stand and a tap puts them into the
// food store with a flight of their picture.
#include "KindsFixture.h"
#include "board/pieces/FoodBoxEntity.h"
#include "frame/kits/UIFormId.h"
#include "store/GoldEffectArgs.h"

namespace KindsTest {
namespace {

using Mossvale::UserInfo;

class FoodBoxTest : public KindsFixture {};

TEST_F(FoodBoxTest, ATapPutsTheFoodIntoTheStoreAndThePieceGoes) {
    // Emptied before the board is built, because the check below compares the whole list: one tap
    // must leave exactly one entry, id 1601 with a count of 1.
    UserInfo::CurFoodInfo().Foods.clear();
    Saved(1601, 25, 9);
    Build();
    auto* food = At<Mossvale::FoodBoxEntity>(25, 9);
    ASSERT_NE(food, nullptr) << "food pieces are shown as their own kind";
    // Read before the tap, since the piece has left its tile by the time the flight's start is
    // compared with it.
    const Engine::Vec3 from = food->GetTransform().Position();

    food->Click();
    Frames(2);

    EXPECT_EQ(UserInfo::CurFoodInfo().Foods, (std::vector<Mossvale::FoodAttr>{{1601, 1}}));
    EXPECT_EQ(At(25, 9), nullptr);
    EXPECT_TRUE(board->BoxDatas().empty());
    // The recorder joins a call's arguments with spaces, so this stands for AddTaskNum(4, 1) and
    // the next for MainTaskDone(9, 1601, 1).
    EXPECT_TRUE(tasks.Has("Day 4 1"));
    EXPECT_TRUE(tasks.Has("Main 9 1601 1"));
    EXPECT_TRUE(sounds.played.empty()) << "food goes without the tap sound";
    ASSERT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::GoldEffectForm)), 1);
    auto flight = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(forms.forms.back().second);
    EXPECT_EQ(flight->EffectType, Mossvale::EffectType::Food);
    EXPECT_EQ(flight->ShowSprite, "Food_1");
    EXPECT_EQ(flight->Num, 1);
    EXPECT_EQ(flight->Position, from);
}

TEST_F(FoodBoxTest, AFoodBreathesWhereItStandsAndAgainAfterAGlide) {
    Saved(1601, 25, 9);
    Build();
    auto* food = At<Mossvale::FoodBoxEntity>(25, 9);
    // Half a second is 30 frames. The scale has to be clearly below 1 by then, yet no smaller than
    // BreathScale less a hundredth.
    Run(0.5);
    const float half = food->GetTransform().LocalScale().x;
    EXPECT_LT(half, 0.99f);
    EXPECT_GT(half, Mossvale::FoodBoxEntity::BreathScale - 0.01f);

    board->ShowBox(1601, 26, 11, Mossvale::BoxData::ShowGlide);
    Frames(2);
    auto* glider = At<Mossvale::FoodBoxEntity>(26, 11);
    ASSERT_NE(glider, nullptr);
    // These 24 frames end while the glide still runs, so the scale is exactly 1; the next 36 reach
    // past it into the breath.
    Run(0.4);
    EXPECT_FLOAT_EQ(glider->GetTransform().LocalScale().x, 1) << "no breath while it glides";
    Run(0.6);
    EXPECT_LT(glider->GetTransform().LocalScale().x, 0.99f);
}

}  // namespace
}  // namespace KindsTest
