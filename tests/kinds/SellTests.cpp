// Selling: a tree's tap, and a magic ball's once every area is open, shows
// the sell panel with the piece's price; its button pays the price and takes
// the piece away.
#include "KindsFixture.h"
#include "board/panels/RemovePanel.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/TreeBoxEntity.h"
#include "board/witch/AttackBoxEntity.h"
#include "engine/core/Liveness.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "store/GoldEffectArgs.h"

namespace KindsTest {
namespace {

using Mossvale::UserInfo;

// The cases follow one path: tap a piece, let frames pass, read the panel, then press its button
// through CutBtnClick() and look at the wallet and the board.
class SellTest : public KindsFixture {
protected:
    void Settle() { Frames(2); }
    Mossvale::RemovePanel* Panel() const { return wui->GetRemovePanel(); }
    // There may be no panel yet, and a closed one is switched off but kept, so both have to be
    // checked.
    bool PanelShown() const { return Panel() && Panel()->GetGameObject().ActiveSelf(); }
};

TEST_F(SellTest, ATreesTapShowsTheSellPanelWithItsPriceAndSellingPaysAndRemovesIt) {
    UserInfo::CurUser().Gold = 3;
    Saved(24002, 25, 9);
    Build();
    auto* tree = At<Mossvale::TreeBoxEntity>(25, 9);
    ASSERT_NE(tree, nullptr) << "trees are shown as their own kind";
    // Kept now because the tree is gone after the sale, when the coins' starting point is compared
    // with it.
    const Engine::Vec3 at = tree->GetTransform().Position();

    tree->Click();
    Settle();

    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(wui->CurShowCut(), Panel());
    EXPECT_EQ(Panel()->NumShown(), "10");
    EXPECT_EQ(Panel()->SellShown(), "Sell");
    const Engine::Vec3 panelAt = Panel()->GetTransform().Position();
    EXPECT_NEAR(panelAt.x, at.x, 1e-4f);
    EXPECT_NEAR(panelAt.y, at.y + 1, 1e-4f);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
    EXPECT_EQ(UserInfo::CurUser().Gold, 3) << "showing the panel sells nothing";

    Panel()->CutBtnClick();
    Frames(2);

    // The 3 gold from before plus the price of 10.
    EXPECT_EQ(UserInfo::CurUser().Gold, 13);
    EXPECT_EQ(At(25, 9), nullptr);
    EXPECT_TRUE(board->BoxDatas().empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(wui->CurShowCut(), nullptr);
    EXPECT_EQ(analytics.gold, (std::vector<std::pair<int, int>>{{15, 10}}));
    ASSERT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::GoldEffectForm)), 1);
    // The cast needs the exact type the form was opened with and throws on any other; the gold
    // form is expected to be the last one opened.
    auto flight = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(forms.forms.back().second);
    EXPECT_EQ(flight->Position, at);
}

TEST_F(SellTest, TheOneSellPanelMovesToTheNextTreeTapped) {
    Saved(24001, 24, 7);
    Saved(24003, 27, 12);
    Build();
    At(24, 7)->Click();
    Settle();
    // Remembered to show that the second tap reuses this panel instead of making another.
    Mossvale::RemovePanel* first = Panel();
    At(27, 12)->Click();
    Settle();

    EXPECT_EQ(Panel(), first);
    // The price is now that of 24003, the second tree.
    EXPECT_EQ(Panel()->NumShown(), "15");
    Panel()->CutBtnClick();
    Frames(2);
    EXPECT_NE(At(24, 7), nullptr) << "only the tree the panel was shown for is sold";
    EXPECT_EQ(At(27, 12), nullptr);
}

TEST_F(SellTest, ASnowyTreeWearsSnowUntilItIsSold) {
    Saved(24003, 25, 9);
    Saved(24001, 25, 10);
    Build();
    Frames(2);
    auto* snowy = At<Mossvale::TreeBoxEntity>(25, 9);
    ASSERT_NE(snowy->SnowObj(), nullptr);
    EXPECT_EQ(snowy->SnowObj()->Name(), "Snow");
    EXPECT_EQ(At<Mossvale::TreeBoxEntity>(25, 10)->SnowObj(), nullptr);

    // Taken before the sale, because the snow object itself may not be touched once it is
    // destroyed; the flag outlives it.
    const auto snowAlive = Engine::Liveness::Of(*snowy->SnowObj());
    snowy->Click();
    Settle();
    Panel()->CutBtnClick();
    Frames(2);
    EXPECT_FALSE(*snowAlive);
}

TEST_F(SellTest, ATreeNeitherGathersNorShowsTheGatherEffect) {
    Saved(24001, 24, 7);
    // A second tree with the same id, so that a gather would have something to draw in; it has to
    // stay on its cell.
    Saved(24001, 27, 12);
    Build();
    auto* tree = At(24, 7);
    tree->LongPressStart();
    tree->LongPress();
    Frames(3);
    EXPECT_EQ(EffectsOn<Mossvale::EffectGatherEntity>(*tree), 0);
    EXPECT_NE(At(27, 12), nullptr);
}

TEST_F(SellTest, AGreyTreeIgnoresTaps) {
    // The -1 makes this the grey tree; the other cases leave that argument out.
    Saved(24002, 25, 9, -1);
    Build();
    At(25, 9)->Click();
    Settle();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(SellTest, OnceEveryAreaIsOpenABallIsSoldForItsPriceInsteadOfFlying) {
    // Set before the build: with this value the ball's tap leads to the sell panel and not to a
    // flight.
    UserInfo::CurMapInfo().UnlockTile = 35;
    UserInfo::CurUser().Gold = 0;
    Build();
    board->ShowBox(23002, 25, 9, Mossvale::BoxData::ShowOnTile);
    Frames(3);
    auto* ball = At<Mossvale::AttackBoxEntity>(25, 9);
    ASSERT_NE(ball, nullptr);
    // Read while the ball still stands. A price of zero would let the wallet check pass without
    // any payment, hence the check that follows.
    const int price = ball->RemovePrice();
    EXPECT_GT(price, 0);

    ball->Click();
    Settle();
    EXPECT_FALSE(ball->IsFlying());
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Panel()->NumShown(), std::to_string(price));

    Panel()->CutBtnClick();
    Frames(2);
    EXPECT_EQ(UserInfo::CurUser().Gold, price);
    EXPECT_EQ(At(25, 9), nullptr);
    EXPECT_FALSE(PanelShown());
}

TEST_F(SellTest, ASellPanelWhosePieceGoesAnotherWayClosesAndSellsNothing) {
    UserInfo::CurMapInfo().UnlockTile = 35;
    UserInfo::CurUser().Gold = 0;
    Build();
    board->ShowBox(23003, 25, 9, Mossvale::BoxData::ShowOnTile);
    Frames(3);
    At(25, 9)->Click();
    Settle();
    ASSERT_TRUE(PanelShown());

    // Takes the piece off the board directly, without the panel, as something other than a sale
    // would.
    board->RemoveBox(At(25, 9));
    Frames(2);

    EXPECT_FALSE(PanelShown());
    // The closed panel still exists and its button can still be called; with its piece gone the
    // press must pay nothing.
    Panel()->CutBtnClick();
    EXPECT_EQ(UserInfo::CurUser().Gold, 0);
}

}  // namespace
}  // namespace KindsTest
