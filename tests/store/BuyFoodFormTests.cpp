// The missing-food offer in the real game: its cells and price, the foods
// for diamonds or an advert, and a shortage of diamonds.
#include <gtest/gtest.h>

#include "OfferFormsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/orders/OrderFood.h"
#include "store/BuyFoodForm.h"

namespace {

using Mossvale::BuyFoodForm;
using Mossvale::FoodAttr;
using Mossvale::UIFormId;

// Opens the missing-food form in the booted game with lists of food ids and amounts, then compares
// what the form shows with the wallet, the save on disk and the analytics lines. Open hands the
// list to the form and returns the live object, while taps go through the script so that they take
// the player's path. Stock and Diamonds are read before a tap and compared after it, so the tests
// don't depend on the save's amounts. BootOffers has to succeed first, because the UI manager, the
// wallet and the recorders are only usable after it.
constexpr int Grass = 1601, Leaves = 1602, Corn = 1603;

class BuyFoodFormTest : public OfferFormsFixture {
protected:
    // The std::any has to hold a std::vector<FoodAttr>, the same payload type the screenshot test
    // passes. The frames in Settle come before the lookup, and the result is null if the form
    // isn't open or has another type.
    BuyFoodForm* Open(std::vector<FoodAttr> foods) {
        Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, UIFormId::BuyFoodForm, std::any(std::move(foods)));
        Settle();
        return Form<BuyFoodForm>(UIFormId::BuyFoodForm);
    }
    static int Stock(int id) { return Wallet().GetFood(id).Num; }
};

TEST_F(BuyFoodFormTest, OneCellPerMissingFoodAtItsPlaceAndThreeDiamondsAUnit) {
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const std::vector<std::vector<FoodAttr>> cases = {
        {{Grass, 2}}, {{Grass, 2}, {Leaves, 4}}, {{Grass, 1}, {Leaves, 1}, {Corn, 5}}};
    // Three diamonds a unit over the summed amounts: 2 * 3 = 6, (2 + 4) * 3 = 18 and (1 + 1 + 5) *
    // 3 = 21.
    const std::vector<int> prices = {6, 18, 21};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].size());
        // Cleared on each pass, so the single ads_video line counted at the end belongs to this
        // opening and not to an earlier one.
        reports.lines.clear();
        BuyFoodForm* form = Open(cases[i]);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Diamond(), prices[i]);
        EXPECT_EQ(form->DiamondShown(), std::to_string(prices[i]));
        const auto positions = BuyFoodForm::CellPositions(static_cast<int>(cases[i].size()));
        ASSERT_EQ(form->Cells().size(), 3u);
        for (size_t cell = 0; cell < 3; ++cell) {
            Mossvale::OrderFood* food = form->Cells()[cell];
            ASSERT_EQ(food->GetGameObject().ActiveSelf(), cell < cases[i].size()) << cell;
            // Cells beyond the list are only checked to be inactive; positions and the case hold
            // no entry for them, so reading on would run past the end.
            if (cell >= cases[i].size()) continue;
            EXPECT_EQ(Engine::RectTransform::Of(food->GetGameObject()).AnchoredPosition(), positions[cell]);
            EXPECT_EQ(food->FoodId(), cases[i][cell].Id);
            EXPECT_EQ(food->NumShown(), std::to_string(cases[i][cell].Num));
        }
        EXPECT_EQ(Reported(AdsVideo(6)), 1);
        // The form has to be gone before the next pass opens it with another list, or the lookup
        // could return this one.
        form->Close();
        Settle();
    }
    EXPECT_EQ(BuyFoodForm::CellPositions(1), (std::vector<Engine::Vec2>{{0, 20}}));
    EXPECT_EQ(BuyFoodForm::CellPositions(2), (std::vector<Engine::Vec2>{{-63, 20}, {63, 20}}));
    EXPECT_EQ(BuyFoodForm::CellPositions(3), (std::vector<Engine::Vec2>{{-125, 20}, {0, 20}, {125, 20}}));
}

TEST_F(BuyFoodFormTest, DiamondsOrOneAdvertBringBothFoodsWithoutStartingTheOrder) {
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const int diamonds = Diamonds();
    const int grass = Stock(Grass), leaves = Stock(Leaves);
    ASSERT_NE(Open({{Grass, 2}, {Leaves, 4}}), nullptr);
    ASSERT_TRUE(Tap("BuyFoodForm", "AdsBtn"));
    Frames(3);
    EXPECT_EQ(ads->Shows(Unit1), 1);
    EXPECT_FALSE(IsOpen(UIFormId::BuyFoodForm));
    EXPECT_EQ(Stock(Grass), grass + 2);
    EXPECT_EQ(Stock(Leaves), leaves + 4);
    EXPECT_EQ(Diamonds(), diamonds);

    ASSERT_NE(Open({{Grass, 2}, {Leaves, 4}}), nullptr);
    ASSERT_TRUE(Tap("BuyFoodForm", "BuyBtn"));
    EXPECT_FALSE(IsOpen(UIFormId::BuyFoodForm));
    // The advert's foods are still in stock, so the second round adds to them: 2 + 2 grass and 4 +
    // 4 leaves, while only this round costs (2 + 4) * 3 = 18 diamonds.
    EXPECT_EQ(Stock(Grass), grass + 4);
    EXPECT_EQ(Stock(Leaves), leaves + 8);
    EXPECT_EQ(Diamonds(), diamonds - 18);
    EXPECT_EQ(Reported(DiamondConsume(10, 18, diamonds - 18)), 1);
    const auto saved = OnDisk<Mossvale::FoodInfo>(Mossvale::SaveKeys::FoodInfo);
    // Found by id, so the check doesn't depend on the order in which the save lists the foods.
    const auto it = std::find_if(saved.Foods.begin(), saved.Foods.end(), [](const FoodAttr& f) { return f.Id == Leaves; });
    ASSERT_NE(it, saved.Foods.end());
    EXPECT_EQ(it->Num, leaves + 8) << "the foods are on disk with the diamonds";
}

// Too few diamonds: the wallet's toast and the shop on the diamond tab; the
// offer stays open and nothing changes.
TEST_F(BuyFoodFormTest, TooFewDiamondsShowTheToastAndAskForTheShopAndKeepTheOffer) {
    // Set before the boot, which writes the save the game starts from. Ten is less than the 18
    // that these two foods cost.
    user.Diamond = 10;
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const int grass = Stock(Grass);
    ASSERT_NE(Open({{Grass, 2}, {Leaves, 4}}), nullptr);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Tap("BuyFoodForm", "BuyBtn"));
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Script("wait-until form-open 105 within 1"));
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized("Diamond is not enough!")});
    // Either sign is accepted: the request for ShopForm named in the log, or the form itself open.
    EXPECT_TRUE(log.find("ShopForm") != std::string::npos || IsOpen(UIFormId::ShopForm)) << log;
    EXPECT_TRUE(IsOpen(UIFormId::BuyFoodForm));
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Stock(Grass), grass);
    EXPECT_EQ(Reported("track Diamond_Consume"), 0);
}

}  // namespace
