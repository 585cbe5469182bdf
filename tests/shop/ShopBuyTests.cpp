// Takes and buys in the shop through taps on its cells: chests into the
// island's reward bundle, the wallet's shortage toast switching to the tab
// that sells the missing currency, gold for diamonds with its flight, and
// the energy page's gold, advert and advert-free offers with their daily
// counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/grid/MapInfo.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "store/LuckyInfo.h"
#include "store/ShopManager.h"
#include "ShopFixture.h"

namespace {

using Mossvale::ShopItemType;

constexpr const char* Chest = "Res/Scroll/Content/Box0";

class ShopBuys : public ShopFixture {
protected:
    static std::vector<std::pair<std::string, std::string>> Labels() { return TestSDKHelper::Running()->labels; }
    static std::vector<std::string> PlatformEvents() { return TestSDKHelper::Running()->events; }
};

// The chest's 60 gold go at once with the counter's event; the chest flies
// into a new bundle written with the grant, which lands on the island when
// the shop closes.
TEST_F(ShopBuys, AWoodenChestForSixtyGoldGoesIntoTheIslandsBundle) {
    ASSERT_NO_FATAL_FAILURE(BootShop(500));
    ASSERT_NE(OpenShop(0), nullptr);
    ASSERT_TRUE(TapCell(Chest, ShopItemType::Gold));
    EXPECT_EQ(Gold(), 440);
    EXPECT_EQ(goldEvents, std::vector<int>{-60});
    EXPECT_EQ(Tracked("Gold_Consume"), std::vector<std::string>{"Gold_Consume {\"posid\":1,\"num\":60,\"have\":440}"});
    EXPECT_EQ(Labels(), (std::vector<std::pair<std::string, std::string>>{{"Buy_Item", "20001"}}));
    const auto& bundles = Mossvale::UserInfo::CurMapInfo().RewardBoxs;
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].Ids, std::vector<int>{20001});
    EXPECT_TRUE(Script("wait-until form-open 117 within 1"));

    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.2\nexpect form-open 110 == false"));
    ASSERT_TRUE(Script("wait-until form-open 117 == false within 3\nwait 0.5"));
    EXPECT_EQ(Mossvale::Mossvale::ShopManager->MapBoxes().size(), 1u) << "the bundle waits on the island";
    EXPECT_EQ(Gold(), 440);
}

TEST_F(ShopBuys, AShortageShowsTheWalletsToastSwitchesToTheTabThatSellsItAndSpendsNothing) {
    ASSERT_NO_FATAL_FAILURE(BootShop(30, 1000));
    ASSERT_NE(OpenShop(0), nullptr);
    ASSERT_TRUE(TapCell(Chest, ShopItemType::Gold));
    WaitForTip();
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized("Gold is not enough!")});
    EXPECT_EQ(CurTab(), 3);
    EXPECT_EQ(Gold(), 30);

    ASSERT_TRUE(TapCell("Gold/Gold5", ShopItemType::Diamond));
    EXPECT_EQ(CurTab(), 4);
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(Gold(), 30);
    EXPECT_TRUE(Mossvale::UserInfo::CurMapInfo().RewardBoxs.empty());
    EXPECT_TRUE(Labels().empty());
    EXPECT_TRUE(Script("wait 0.2"));
    const auto tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), Localized("Diamond is not enough!")), tips.end());
}

// Diamonds go at once; the gold is counted when its flight lands.
TEST_F(ShopBuys, GoldBoughtWithDiamondsFliesToItsCounter) {
    ASSERT_NO_FATAL_FAILURE(BootShop(100, 100));
    ASSERT_NE(OpenShop(3), nullptr);
    ASSERT_TRUE(TapCell("Gold/Gold0", ShopItemType::Diamond));
    EXPECT_EQ(Diamonds(), 51);
    EXPECT_EQ(Gold(), 400);
    EXPECT_EQ(diamondEvents, std::vector<int>{-49});
    EXPECT_TRUE(goldEvents.empty());
    EXPECT_EQ(Labels(), (std::vector<std::pair<std::string, std::string>>{{"Buy_Gold", "300"}}));
    EXPECT_EQ(Tracked("Gold_Get"), std::vector<std::string>{"Gold_Get {\"posid\":9,\"num\":300,\"have\":400}"});
    EXPECT_EQ(Tracked("Diamond_Consume"), std::vector<std::string>{"Diamond_Consume {\"posid\":4,\"num\":49,\"have\":51}"});
    ASSERT_TRUE(Script("wait-until form-open 107 == false within 3\nwait 0.1"));
    EXPECT_EQ(goldEvents, std::vector<int>{300});
}

// Each buy counts the day's buys, the daily task and the platform event,
// and the next buy costs the next price.
TEST_F(ShopBuys, EnergyForGoldCountsTheDaysBuysAndRaisesTheNextPrice) {
    ASSERT_NO_FATAL_FAILURE(BootShop(5000));
    const int energy = Energy();
    Mossvale::UserInfo::CurUser().DayBuyEnergy = 2;
    ASSERT_NE(OpenShop(2), nullptr);
    const Mossvale::ShopItem* cell = Cell("Energy/Rect/TimeEnergy");
    EXPECT_EQ(cell->BtnText(ShopItemType::Gold), "300");
    ASSERT_TRUE(TapCell("Energy/Rect/TimeEnergy", ShopItemType::Gold));
    EXPECT_EQ(Gold(), 4700);
    EXPECT_EQ(Energy(), energy + 80);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DayBuyEnergy, 3);
    EXPECT_EQ(cell->BtnText(ShopItemType::Gold), "400");
    ASSERT_TRUE(TapCell("Energy/Rect/TimeEnergy", ShopItemType::Gold));
    EXPECT_EQ(Gold(), 4300);
    EXPECT_EQ(cell->BtnText(ShopItemType::Gold), "500");
    EXPECT_EQ(tasks.counted, (std::vector<std::string>{"9 1", "9 1"}));
    EXPECT_EQ(PlatformEvents(), (std::vector<std::string>{"Click_BuyEnergy", "Click_BuyEnergy"}));
    EXPECT_EQ(Tracked("Gold_Consume").front(), "Gold_Consume {\"posid\":7,\"num\":300,\"have\":4700}");
    EXPECT_TRUE(Script("wait-until form-open 107 within 1"));
}

// Three adverts a day: the fourth is greyed and a tap shows none; the next
// day's reset offers it again.
TEST_F(ShopBuys, AdvertEnergyThreeTimesADay) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    const int energy = Energy();
    Mossvale::UserInfo::CurUser().DayAdsEnergy = 2;
    ASSERT_NE(OpenShop(2), nullptr);
    const Mossvale::ShopItem* cell = Cell("Energy/Rect/AdsEnergy");
    EXPECT_FALSE(cell->BtnGrey(ShopItemType::Ads));
    ASSERT_TRUE(TapCell("Energy/Rect/AdsEnergy", ShopItemType::Ads));
    EXPECT_EQ(ads->Shows(Unit2), 1);
    Frames(10);
    EXPECT_EQ(Energy(), energy + 60);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DayAdsEnergy, 3);
    EXPECT_EQ(cell->ItemPrice(), -1);
    EXPECT_TRUE(cell->BtnGrey(ShopItemType::Ads));
    ASSERT_TRUE(TapCell("Energy/Rect/AdsEnergy", ShopItemType::Ads));
    Frames(10);
    EXPECT_EQ(ads->Shows(Unit2), 1) << "a greyed cell shows no advert";
    EXPECT_EQ(Energy(), energy + 60);

    // The next day.
    Quit();
    BootWithDoubles(StartClockMs + 86'400'000);
    ToIsland();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DayAdsEnergy, 0);
    ASSERT_NE(OpenShop(2), nullptr);
    EXPECT_EQ(Cell("Energy/Rect/AdsEnergy")->ItemPrice(), 0);
    EXPECT_FALSE(Cell("Energy/Rect/AdsEnergy")->BtnGrey(ShopItemType::Ads));
}

TEST_F(ShopBuys, WithTheAdvertFreePassTheAdvertCellIsAFreeClaim) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    Mossvale::UserInfo::CurLuckyInfo().FreeAds = 1;
    const int energy = Energy();
    ASSERT_NE(OpenShop(2), nullptr);
    const Mossvale::ShopItem* cell = Cell("Energy/Rect/AdsEnergy");
    EXPECT_FALSE(cell->BtnShown(ShopItemType::Ads));
    EXPECT_TRUE(cell->BtnShown(ShopItemType::Free));
    EXPECT_EQ(cell->BtnText(ShopItemType::Free), Localized("Free"));
    ASSERT_TRUE(TapCell("Energy/Rect/AdsEnergy", ShopItemType::Free));
    EXPECT_EQ(Energy(), energy + 60);
    EXPECT_EQ(tasks.counted, std::vector<std::string>{"10 1"});
    EXPECT_EQ(ads->Shows(Unit2), 0);
    EXPECT_EQ(ads->Shows(Unit1), 0);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().DayAdsEnergy, 1);
}

}  // namespace
