// The shop's free chest and free energy as the window shows them: a cell
// counting the wait down each second while the window is open, turning free
// when the wait ends without a reopening, its take starting the next wait,
// the tab dots following the shop's state, and the energy pack's room.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "frame/kits/CountDown.h"
#include "store/ShopManager.h"
#include "store/ShopTipEventArgs.h"
#include "store/shop/ShopEnergyContext.h"
#include "store/shop/ShopTab.h"
#include "tov/platform/TimeUtility.h"
#include "ShopFixture.h"

namespace {

using Mossvale::ShopItemType;

// Drives the free chest and free energy by writing the next free time into the user's data, having
// ShopManager check it, and then letting script waits move the game's clock. The check has to come
// before the window opens, so that the cell starts from the prepared wait. Cells are read again
// after each wait without reopening, which shows that the countdown updates them in place. Tab
// dots are reached by a separate path, through ShopTipEventArgs events.
constexpr const char* FreeChest = "Res/Scroll/Content/Box1";
constexpr const char* FreeEnergy = "Energy/Rect/FreeEnergy";

class ShopFree : public ShopFixture {
protected:
    static Mossvale::ShopManager& Shops() { return *Mossvale::Mossvale::ShopManager; }
    // Milliseconds on the application's own clock, the one the script's waits advance, so
    // deadlines built from it agree with those waits.
    std::int64_t Now() const { return TovFramework::TimeUtility::currentTimeMillis(app->Clock()); }
};

TEST_F(ShopFree, TheFreeChestCountsDownWhileTheWindowIsOpenAndIsTakenIntoTheBundle) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // 15 seconds ahead. Opening the shop spends at least 0.4 of them, yet the cell still reads
    // 00:00:15.
    Mossvale::UserInfo::CurUser().FreeBoxTime = Now() + 15'000;
    Shops().CheckFreeBox();
    Mossvale::ShopForm* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    const Mossvale::ShopItem* cell = Cell(FreeChest);
    ASSERT_TRUE(Shown(FreeChest));
    EXPECT_EQ(cell->CurType(), ShopItemType::Time);
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "00:00:15");
    EXPECT_FALSE(shop->Tabs()[0]->TipShown());
    // Slightly more than a second, so one tick has surely passed and a second one has not.
    ASSERT_TRUE(Script("wait 1.05"));
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "00:00:14");
    ASSERT_TRUE(TapCell(FreeChest, ShopItemType::Time));
    EXPECT_TRUE(Mossvale::UserInfo::CurMapInfo().RewardBoxs.empty()) << "a waiting chest cannot be taken";

    // With the 1.05 seconds before it this passes the 15-second deadline, so the cell has to turn
    // free by itself.
    ASSERT_TRUE(Script("wait 15"));
    EXPECT_EQ(cell->CurType(), ShopItemType::Free);
    EXPECT_EQ(cell->BtnText(ShopItemType::Free), Localized("Free"));
    EXPECT_TRUE(shop->Tabs()[0]->TipShown());
    ASSERT_TRUE(TapCell(FreeChest, ShopItemType::Free));
    const auto& bundles = Mossvale::UserInfo::CurMapInfo().RewardBoxs;
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].Ids, std::vector<int>{20002});
    // 14,400,000 ms are four hours; the tolerance of a second covers the 0.1 seconds TapCell waits
    // after the tap.
    EXPECT_NEAR(static_cast<double>(Mossvale::UserInfo::CurUser().FreeBoxTime - Now()), 14'400'000.0, 1000.0);
    EXPECT_EQ(cell->CurType(), ShopItemType::Time);
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "04:00:00");
    ASSERT_TRUE(Script("wait 0.1"));
    EXPECT_FALSE(shop->Tabs()[0]->TipShown());

    // Closing lets go of the countdown.
    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.3"));
    // The new four-hour wait keeps its countdown after closing; what must be gone is the action
    // the window attached to it.
    ASSERT_NE(Shops().FreeBoxCountDown(), nullptr);
    EXPECT_FALSE(Shops().FreeBoxCountDown()->HasDownAction());
}

TEST_F(ShopFree, TheFreeEnergyTicksEachSecondAndTurnsFreeWithoutReopening) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    auto& user = Mossvale::UserInfo::CurUser();
    // One of the day's three takes is already used, so the two takes below reach the limit.
    user.FreeEnergyNum = 1;
    user.FreeEnergyTime = Now() + 12'000;
    Shops().CheckFreeEnergy();
    ASSERT_NE(OpenShop(2), nullptr);
    const Mossvale::ShopItem* cell = Cell(FreeEnergy);
    EXPECT_EQ(cell->CurType(), ShopItemType::Time);
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "00:00:12");
    EXPECT_EQ(cell->Num(), "x50");
    ASSERT_TRUE(Script("wait 1.05"));
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "00:00:11");
    ASSERT_TRUE(Script("wait 12"));
    EXPECT_EQ(cell->CurType(), ShopItemType::Free);
    // The price works as a flag here: 1 while a take is left, -1 once the third is used.
    EXPECT_EQ(cell->ItemPrice(), 1);
    EXPECT_FALSE(cell->BtnGrey(ShopItemType::Free));
    EXPECT_TRUE(Shop()->Tabs()[2]->TipShown());

    const int energy = Energy();
    ASSERT_TRUE(TapCell(FreeEnergy, ShopItemType::Free));
    EXPECT_EQ(Energy(), energy + 50);
    EXPECT_EQ(user.FreeEnergyNum, 2);
    EXPECT_EQ(cell->CurType(), ShopItemType::Time);
    EXPECT_EQ(cell->BtnText(ShopItemType::Time), "04:00:00");

    // The third of the day: afterwards the cell is greyed and a tap does nothing.
    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.3"));
    // A time in the past ends the four-hour wait at once; the check then makes the cell free for
    // the next opening.
    user.FreeEnergyTime = 0;
    Shops().CheckFreeEnergy();
    ASSERT_NE(OpenShop(2), nullptr);
    cell = Cell(FreeEnergy);
    ASSERT_EQ(cell->CurType(), ShopItemType::Free);
    ASSERT_TRUE(TapCell(FreeEnergy, ShopItemType::Free));
    EXPECT_EQ(Energy(), energy + 100);
    EXPECT_EQ(cell->ItemPrice(), -1);
    EXPECT_TRUE(cell->BtnGrey(ShopItemType::Free));
    // The cell keeps its Free type after the third take, so the grey state is what tells it apart;
    // energy stays at two takes of 50.
    ASSERT_TRUE(TapCell(FreeEnergy, ShopItemType::Free));
    EXPECT_EQ(Energy(), energy + 100);
}

TEST_F(ShopFree, TheTabDotsFollowTheShopsState) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // Due right now, so the chest's dot must be lit as soon as the window opens.
    Mossvale::UserInfo::CurUser().FreeBoxTime = Now();
    Shops().CheckFreeBox();
    Mossvale::ShopForm* shop = OpenShop(3);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->Tabs()[0]->TipShown());
    // This test sets up no free energy state, so the dot is compared with the manager's answer
    // instead of a fixed value.
    EXPECT_EQ(shop->Tabs()[2]->TipShown(), Shops().HasFreeEnergy());
    // Each event carries a tab index and whether its dot shows. Tab 0 is told to go dark although
    // its chest is still free, so the dots obey the event itself.
    TovFramework::Game::Event->Fire(this, Mossvale::ShopTipEventArgs::Create(2, true));
    TovFramework::Game::Event->Fire(this, Mossvale::ShopTipEventArgs::Create(0, false));
    ASSERT_TRUE(Script("wait 0.1"));
    EXPECT_TRUE(shop->Tabs()[2]->TipShown());
    EXPECT_FALSE(shop->Tabs()[0]->TipShown());
    for (int tab : {1, 3, 4}) EXPECT_FALSE(shop->Tabs()[static_cast<std::size_t>(tab)]->TipShown()) << tab;
}

// Until the energy pack is bought the cells make room for its card.
TEST_F(ShopFree, TheEnergyCellsMakeRoomForThePackCardUntilThePackIsBought) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    ASSERT_NE(OpenShop(2), nullptr);
    const auto* page = dynamic_cast<Mossvale::ShopEnergyContext*>(Shop()->TabManager()->GetContext(2));
    EXPECT_EQ(page->Rect()->AnchoredPosition(), (Engine::Vec2{0, 210}));
    EXPECT_EQ(page->Rect()->SizeDelta(), (Engine::Vec2{620, 290}));
    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.3"));
    // Set while the window is closed, because the page takes its layout when shown. The same page
    // object is read after reopening: its width stays 620 and its height grows from 290 to 750.
    Mossvale::UserInfo::CurLuckyInfo().GiftEnergy = 1;
    ASSERT_NE(OpenShop(2), nullptr);
    EXPECT_EQ(page->Rect()->AnchoredPosition(), (Engine::Vec2{0, -15}));
    EXPECT_EQ(page->Rect()->SizeDelta(), (Engine::Vec2{620, 750}));
}

}  // namespace
