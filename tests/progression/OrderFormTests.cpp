// The shipped order form over a returning player's island: the speed-up's
// price by the time left, free and paid speed-ups, the buy-food form for a
// short stock, which animal's cell is chosen, and cells that follow their
// orders while the form is open.
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "progression/AnimalOrdersFixture.h"
#include "progression/orders/Order.h"
#include "progression/orders/OrderAnim.h"
#include "progression/orders/OrderFood.h"
#include "progression/GuideManager.h"
#include "progression/orders/OrderForm.h"
#include "progression/orders/OrderView.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace {

using Mossvale::OrderState;

// The opening quote belongs to the string because the path has spaces. Tap adds the button's name
// and the closing quote.
constexpr const char* Buttons = "\"UI Form Instances/UI Group - Default/OrderForm/Panel/Bg/OrderView/RewardBg/";

class OrderFormTest : public AnimalOrdersFixture {
protected:
    // The cast gives null for a form of another type, so tests check the result before they use
    // it.
    Mossvale::OrderForm* Form() const {
        return dynamic_cast<Mossvale::OrderForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::OrderForm));
    }
    // Opens the first animal's order by a tap on it.
    Mossvale::OrderForm* OpenFirst() {
        // The camera moves first so that the tile is on screen when the tap is made.
        Look(19, 3);
        EXPECT_TRUE(Script(TapTile(19, 3) + "wait 0.6\nexpect form-open 109"));
        return Form();
    }
    ::testing::AssertionResult Tap(const std::string& button) { return Script("tap ui " + std::string(Buttons) + button + "\"\nwait 0.2"); }
    // The second animal free, with this order and this stock.
    void SecondFree(Mossvale::OrderAttr order) {
        // Works on the save's fields, so it has to come before BootSaved. The animal is freed by
        // leaving no cuts on its piece and by counting two unlocked animals. Its order is added
        // behind the first animal's, and the stock is left for the test to set in foods.
        for (auto& piece : pieces) {
            if (piece.BoxId == SecondAnimal) piece.LeftCut = 0;
        }
        unlockAnim = 2;
        orders.push_back(order);
    }
};

TEST_F(OrderFormTest, TheSpeedUpIsFreeAtThirtySecondsAndCostsADiamondAMinuteAfterThat) {
    // A time in the future means the animal is eating. Some 200 seconds remain, which leaves the
    // order unfinished when the form opens.
    orders = {{1101, 1001, StartClockMs + 200500}};
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Mossvale::OrderForm* form = OpenFirst();
    ASSERT_NE(form, nullptr);
    Mossvale::OrderView& view = *form->View();
    EXPECT_EQ(view.ButtonShown(), Mossvale::OrderView::SpeedButton);
    struct Case {
        int left;
        bool free;
        const char* shown;
    };
    // The price is the time left to the nearest minute, halves going up: 150 s is 2.5 minutes and
    // costs 3, 90 s costs 2, and 89 s costs 1. The pair 31 and 30 pins the edge where it becomes
    // free.
    for (const Case& c : {Case{150, false, "3"}, Case{90, false, "2"}, Case{89, false, "1"}, Case{31, false, "1"},
                          Case{30, true, "Free"}}) {
        SCOPED_TRACE(c.left);
        // The time is given straight to the view, so every price can be checked without waiting
        // for the countdown.
        view.SetDoingBtn(c.left);
        EXPECT_EQ(view.IsFree(), c.free);
        EXPECT_EQ(view.IsDiamond(), !c.free);
        EXPECT_EQ(view.DiamondShown(), c.shown);
    }
    // With no time left the speed-up button gives way to the one that collects the reward.
    view.SetDoingBtn(0);
    EXPECT_EQ(view.ButtonShown(), Mossvale::OrderView::GetButton);
}

TEST_F(OrderFormTest, ASpeedUpWithTenSecondsLeftFinishesTheOrderForNothing) {
    // Boot and tap use up part of these 10.5 seconds, but the order is still running when the
    // speed-up is pressed.
    orders = {{1101, 1001, StartClockMs + 10500}};
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Mossvale::OrderForm* form = OpenFirst();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->View()->IsFree());
    ASSERT_TRUE(Tap("ButtonSpeed"));
    EXPECT_EQ(Orders().GetOrder(1101)->State(), OrderState::Done);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, diamonds);
    EXPECT_EQ(form->View()->ButtonShown(), Mossvale::OrderView::GetButton);
}

TEST_F(OrderFormTest, APaidSpeedUpTakesItsDiamondsOrNothingWhenThereAreTooFew) {
    // Each pass writes a new save and boots again. Against a price of 3, a player with 50 diamonds
    // ends with 47, and one with 2 keeps both and the order goes on.
    for (int owned : {50, 2}) {
        SCOPED_TRACE(owned);
        diamonds = owned;
        orders = {{1101, 1001, StartClockMs + 180500}};  // about three minutes: 3 diamonds
        ASSERT_NO_FATAL_FAILURE(BootSaved());
        Mossvale::OrderForm* form = OpenFirst();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->View()->DiamondShown(), "3");
        ASSERT_TRUE(Tap("ButtonSpeed"));
        const bool paid = owned >= 3;
        EXPECT_EQ(Orders().GetOrder(1101)->State(), paid ? OrderState::Done : OrderState::Doing);
        EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, paid ? owned - 3 : owned);
    }
}

TEST_F(OrderFormTest, AShortStockAsksToBuyTheMissingFoodsInTheOrdersFoodOrder) {
    SecondFree({2101, 2002, 0});  // five of the second island's food and two hay
    // The stock lists its foods the other way round from the order, so the result shows whose
    // order the missing list follows.
    foods = {{1601, 1}, {2601, 3}};
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Look(SecondRow, SecondCol);
    ASSERT_TRUE(Script(TapTile(SecondRow, SecondCol) + "wait 0.6\nexpect form-open 109"));
    Mossvale::OrderForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Selected(), form->AnimalCells()[1]);  // the second animal's cell
    ASSERT_TRUE(Tap("ButtonStart"));
    // The order wants 5 and 2, the stock has 3 and 1, so 2 and 1 are missing. Only the shortfall
    // is asked for.
    const std::vector<Mossvale::FoodAttr> missing{{2601, 2}, {1601, 1}};
    EXPECT_EQ(form->View()->NeedBuy(), missing);
    // A refused start must leave no trace: the order still waits and no food has been taken, not
    // even the part that was there.
    EXPECT_EQ(Orders().GetOrder(SecondAnimal)->State(), OrderState::CanStart);
    EXPECT_EQ(Mossvale::UserInfo::CurFoodInfo().Foods, foods);
}

TEST_F(OrderFormTest, FromTheMainScreenTheFirstCellIsChosenAndLockedCellsIgnoreTaps) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    // No order is passed along here, unlike a tap on an animal, so the form has to choose a cell
    // by itself.
    ASSERT_TRUE(Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::OrderForm));
    ASSERT_TRUE(Script("wait 0.5"));
    Mossvale::OrderForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->AnimalCells().size(), 11u);
    EXPECT_EQ(form->Selected(), form->AnimalCells()[0]);
    EXPECT_FALSE(form->AnimalCells()[0]->Locked());
    EXPECT_TRUE(form->AnimalCells()[2]->Locked());
    EXPECT_EQ(form->AnimalCells()[2]->FrameSprite(), Mossvale::OrderAnim::LockedFrame);
    // The click goes straight to the cell's handler, which shows that the cell itself refuses it.
    form->AnimalCells()[2]->Click();
    EXPECT_EQ(form->Selected(), form->AnimalCells()[0]);
    EXPECT_TRUE(form->CloseButtonShown());
    // The food stock shows each food of the store with its count.
    ASSERT_GE(form->FoodCells().size(), foods.size());
    EXPECT_TRUE(form->FoodCells()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(form->FoodCells()[foods.size()]->GetGameObject().ActiveSelf());
}

TEST_F(OrderFormTest, ACellFollowsItsOrderWhileTheFormIsOpen) {
    // Long enough to be seen eating once the form is open, and short enough to end during the wait
    // below.
    orders = {{1101, 1001, StartClockMs + 3500}};
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Mossvale::OrderForm* form = OpenFirst();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AnimalCells()[0]->StateShown(), static_cast<int>(OrderState::Doing));
    // The form isn't touched while the countdown ends, so the cell and the button must have
    // changed by themselves.
    ASSERT_TRUE(Script("wait 3.5"));
    EXPECT_EQ(Orders().GetOrder(1101)->State(), OrderState::Done);
    EXPECT_EQ(form->AnimalCells()[0]->StateShown(), static_cast<int>(OrderState::Done));
    EXPECT_EQ(form->View()->ButtonShown(), Mossvale::OrderView::GetButton);
    // Collecting the reward puts the order on hold until the next one is due.
    ASSERT_TRUE(Tap("ButtonGet"));
    EXPECT_EQ(Orders().GetOrder(1101)->State(), OrderState::ReCreate);
}

TEST_F(OrderFormTest, WhileTheTutorialRunsAStartedOrderIsDoneAtOnceAndTheFormStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    // BootSaved stores a finished tutorial, so the step is set back in the running game and the
    // guide manager is started again to take it up.
    Mossvale::UserInfo::CurUser().GuideStep = 19;  // the tutorial's order lesson
    Mossvale::Mossvale::GuideManager->Init();
    // The order is passed in directly, so no tap on the island is needed.
    ASSERT_TRUE(Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::OrderForm,
                                                  Orders().GetOrder(1101)));
    ASSERT_TRUE(Script("wait 0.5"));
    Mossvale::OrderForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CloseButtonShown());
    ASSERT_TRUE(Script("tap screen 10 10\nwait 0.2\nexpect form-open 109"));  // beside the panel: it stays
    // The default stock covers this order. It is still eating after the tap's own 0.2 s and done
    // after another half second, with no speed-up pressed.
    ASSERT_TRUE(Tap("ButtonStart"));
    EXPECT_EQ(Orders().GetOrder(1101)->State(), OrderState::Doing);
    ASSERT_TRUE(Script("wait 0.5"));
    EXPECT_EQ(Orders().GetOrder(1101)->State(), OrderState::Done);
    EXPECT_EQ(form->View()->ButtonShown(), Mossvale::OrderView::GetButton);
}

}  // namespace
