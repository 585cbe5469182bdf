// What the shop's pages offer: the building cells by the top building's
// level, the palace cells, the keys of the next caged animal, the food page
// by animals freed, the energy price by energy bought today, and the gold
// page; each page refilled when it is shown.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/grid/MapInfo.h"
#include "engine/ui/RectTransform.h"
#include "store/shop/ShopEnergyContext.h"
#include "store/shop/ShopFoodContext.h"
#include "store/shop/ShopResContext.h"
#include "ShopFixture.h"

namespace {

using Mossvale::ShopItemIndex;
using Mossvale::ShopItemType;
using Mossvale::ShopResContext;
using Offer = ShopResContext::Offer;

// Checks the shop's offers at two levels. The plain tests call the static rules for levels,
// islands, heights and prices directly, with no game running. The ShopPages tests then boot the
// game, change the player's progress, open a tab and read the cells, which shows that the pages
// apply those rules to live data. Progress has to be set before a page is shown, since that is
// when its cells are filled; a test that changes it again closes the window and reopens it.
TEST(ShopBuildOffers, TwoLevelsOfTheTopBuildingsChainByItsLevel) {
    struct Case {
        int top;
        Offer first, second;
    };
    // The last two digits of an id are its level, and the offers lie two and one levels below the
    // top: 2304 gives 2302 and 2303. The pair is held between levels 1 and 2 and levels 5 and 6,
    // so 1301 still gives 1301 and 1302, and 11312 gives 11305 and 11306 rather than levels 10 and
    // 11. Gold prices triple with each level, from 10 to 810 at level 5; level 6 costs 180
    // diamonds.
    const std::vector<Case> cases = {
        {1301, {1301, 10, ShopItemType::Gold}, {1302, 30, ShopItemType::Gold}},
        {1302, {1301, 10, ShopItemType::Gold}, {1302, 30, ShopItemType::Gold}},
        {2304, {2302, 30, ShopItemType::Gold}, {2303, 90, ShopItemType::Gold}},
        {2307, {2305, 810, ShopItemType::Gold}, {2306, 180, ShopItemType::Diamond}},
        {3308, {3305, 810, ShopItemType::Gold}, {3306, 180, ShopItemType::Diamond}},
        {11312, {11305, 810, ShopItemType::Gold}, {11306, 180, ShopItemType::Diamond}},
    };
    for (const Case& c : cases) {
        const auto offers = ShopResContext::BuildOffers(c.top);
        EXPECT_EQ(offers[0], c.first) << c.top;
        EXPECT_EQ(offers[1], c.second) << c.top;
    }
}

TEST(ShopPalaceOffers, TheFirstBuiltIslandWithTwoStarsOrFewerOffersBelowItsChainsTop) {
    std::map<int, int> stars = {{1, 2}, {2, 1}, {3, 3}};
    const auto starOf = [&](int island) { return stars[island]; };
    // Both islands qualify, and the first in the list wins even though island 2 has fewer stars.
    EXPECT_EQ(ShopResContext::PalaceIsland({1, 2}, starOf), 1);
    EXPECT_EQ(ShopResContext::PalaceIsland({3, 2}, starOf), 2) << "three stars offer nothing";
    // 0 stands for no island, whether every built one has three stars or none is built.
    EXPECT_EQ(ShopResContext::PalaceIsland({3}, starOf), 0);
    EXPECT_EQ(ShopResContext::PalaceIsland({}, starOf), 0);
    // Island 1's chain tops at level 6, so m = 5: levels 3 and 4.
    EXPECT_EQ(ShopResContext::PalaceTop(1), 1305);
    // Palace cells share the building rule: a top of 1305 gives levels 3 and 4.
    const auto offers = ShopResContext::BuildOffers(ShopResContext::PalaceTop(1));
    EXPECT_EQ(offers[0], (Offer{1303, 90, ShopItemType::Gold}));
    EXPECT_EQ(offers[1], (Offer{1304, 270, ShopItemType::Gold}));
    EXPECT_EQ(ShopResContext::PalaceTop(2), 2306);
    // No island leads to no top, so the 0 passes through.
    EXPECT_EQ(ShopResContext::PalaceTop(0), 0);
}

// The first row takes 254 and each further one 269. Four animals fill 8 cells in 3 rows: 254 + 2 *
// 269 = 792. Eleven fill 22 cells in 8 rows: 254 + 7 * 269 = 2137. With no animal the height of
// one row remains.
TEST(ShopFoodHeight, RowsOfThreeCellsForTwoCellsAnAnimal) {
    EXPECT_EQ(Mossvale::ShopFoodContext::ContentHeight(0), 254);
    EXPECT_EQ(Mossvale::ShopFoodContext::ContentHeight(1), 254);
    EXPECT_EQ(Mossvale::ShopFoodContext::ContentHeight(4), 792);
    EXPECT_EQ(Mossvale::ShopFoodContext::ContentHeight(11), 2137);
}

// The argument is the number already bought today, so index 3 is the fourth buy. From there the
// price is 300 + 100 * (bought - 2), which reaches the cap of 900 at 8.
TEST(ShopEnergyPrice, RisesFromTheFourthBuyOfADayAndStopsAt900) {
    const std::vector<int> prices = {300, 300, 300, 400, 500, 600, 700, 800, 900, 900, 900};
    for (int bought = 0; bought < static_cast<int>(prices.size()); ++bought) {
        EXPECT_EQ(Mossvale::ShopEnergyContext::PriceOf(bought), prices[static_cast<std::size_t>(bought)]) << bought;
    }
}

class ShopPages : public ShopFixture {
protected:
    // Writes the count of freed animals directly, without playing through the freeing; call it
    // before the page is shown.
    void Freed(int animals) {
        Mossvale::UserInfo::CurMapInfo().UnlockAnim = animals;
    }
};

// Island 1 with its grey palace and no building found yet offers its
// buildings of levels 1 and 2; the keys of the fourth animal; chests at
// their prices; no palace is built.
TEST_F(ShopPages, TheResourcesPageOfARunningIsland) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // The piece has to be on the board before the shop opens, or the page finds no top building to
    // offer from.
    ASSERT_TRUE(PlacePiece(1701));
    Freed(3);
    Mossvale::ShopForm* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(CurTab(), 0);
    // Each entry holds path, item id, price and currency. Box1 is missing because it is the free
    // chest, which has no fixed price.
    const std::vector<std::tuple<std::string, int, int, ShopItemType>> cells = {
        {"Res/Scroll/Content/Box0", 20001, 60, ShopItemType::Gold},
        {"Res/Scroll/Content/Box2", 20003, 300, ShopItemType::Gold},
        {"Res/Scroll/Content/Box3", 20004, 90, ShopItemType::Diamond},
        {"Res/Scroll/Content/Build0", 1301, 10, ShopItemType::Gold},
        {"Res/Scroll/Content/Build1", 1302, 30, ShopItemType::Gold},
        {"Res/Scroll/Content/Key0", 4501, 50, ShopItemType::Gold},
        {"Res/Scroll/Content/Key1", 4502, 13, ShopItemType::Diamond},
    };
    for (const auto& [path, id, price, type] : cells) {
        const Mossvale::ShopItem* cell = Cell(path);
        ASSERT_NE(cell, nullptr) << path;
        EXPECT_TRUE(Shown(path)) << path;
        EXPECT_EQ(cell->ItemId(), id) << path;
        EXPECT_EQ(cell->ItemPrice(), price) << path;
        EXPECT_EQ(cell->CurType(), type) << path;
        EXPECT_TRUE(cell->BtnShown(type)) << path;
        // The button shows the bare price, with the currency told by which button is visible.
        EXPECT_EQ(cell->BtnText(type), std::to_string(price)) << path;
        EXPECT_EQ(cell->Num(), "x1") << path;
        EXPECT_FALSE(cell->Name().empty()) << path;
        EXPECT_FALSE(cell->Picture().empty()) << path;
    }
    EXPECT_EQ(Cell("Res/Scroll/Content/Build0")->EventId(), 4);
    EXPECT_EQ(Cell("Res/Scroll/Content/Build1")->EventId(), 5);
    EXPECT_EQ(Cell("Res/Scroll/Content/Key0")->EventId(), 3);
    EXPECT_EQ(Cell("Res/Scroll/Content/Key1")->EventId(), 2);
    EXPECT_EQ(Cell("Res/Scroll/Content/Box0")->Name(), Localized("Box_20001"));
    EXPECT_EQ(Cell("Res/Scroll/Content/Box0")->Picture(), "UI_pic_Chest_1");
    EXPECT_FALSE(Shown("Res/Scroll/Content/StarBuild0")) << "no palace is built";
    EXPECT_FALSE(Shown("Res/Scroll/Content/StarBuild1"));
}

// Island 1's palace built: the next top building waits under the clouds,
// so there is none; island 1 with no stars offers its levels 3 and 4, even
// though island 1 had the top building when the page was shown before.
TEST_F(ShopPages, WithoutATopBuildingTheBuildingCellsHideAndThePalaceCellsOfferTheBuiltIsland) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    ASSERT_TRUE(PlacePiece(1701));
    ASSERT_NE(OpenShop(0), nullptr);
    // The first opening leaves 1 in the page; the second must replace it.
    EXPECT_EQ(dynamic_cast<ShopResContext*>(Shop()->TabManager()->GetContext(0))->MaxBuild(), 1);
    // The window has to be really gone, so that the next OpenShop shows the page afresh and fills
    // it again.
    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.5\nexpect form-open 110 == false"));

    // Marks island 1's palace as built, which moves the island from the building cells to the
    // palace cells.
    Mossvale::UserInfo::CurMapInfo().UnlockBuild = {1};
    ASSERT_NE(OpenShop(0), nullptr);
    EXPECT_FALSE(Shown("Res/Scroll/Content/Build0"));
    EXPECT_FALSE(Shown("Res/Scroll/Content/Build1"));
    ASSERT_TRUE(Shown("Res/Scroll/Content/StarBuild0"));
    // Island 1's top is 1305, so the cells hold 1303 and 1304.
    EXPECT_EQ(Cell("Res/Scroll/Content/StarBuild0")->ItemId(), 1303);
    EXPECT_EQ(Cell("Res/Scroll/Content/StarBuild1")->ItemId(), 1304);
    EXPECT_EQ(Cell("Res/Scroll/Content/StarBuild1")->EventId(), 5);
    auto* res = Shop()->TabManager()->GetContext(0);
    // Back to 0: the 1 of the earlier opening isn't carried over.
    EXPECT_EQ(dynamic_cast<ShopResContext*>(res)->MaxBuild(), 0);
}

TEST_F(ShopPages, TheKeyCellsGoOnceTheEleventhAnimalIsFreed) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // Keys are offered for the next caged animal, and after the eleventh there is none.
    Freed(11);
    ASSERT_NE(OpenShop(0), nullptr);
    EXPECT_FALSE(Shown("Res/Scroll/Content/Key0"));
    EXPECT_FALSE(Shown("Res/Scroll/Content/Key1"));
}

TEST_F(ShopPages, TheFoodPageHasTwoCellsForEachFreedAnimal) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    struct Case {
        int freed;
        int shown;
        float height;
    };
    for (const Case& c : {Case{0, 0, 254}, Case{4, 8, 792}, Case{11, 22, 2137}}) {
        Freed(c.freed);
        ASSERT_NE(OpenShop(1), nullptr);
        int shown = 0;
        // Adds 1 for each visible cell over the whole page, so a surplus cell left visible would
        // break the count too.
        for (int i = 0; i < Mossvale::ShopFoodContext::CellNum; ++i) shown += Shown("Food/Scroll/Content/Food" + std::to_string(i));
        EXPECT_EQ(shown, c.shown) << c.freed;
        const auto* page = dynamic_cast<Mossvale::ShopFoodContext*>(Shop()->TabManager()->GetContext(1));
        EXPECT_EQ(page->ContextRect()->SizeDelta().y, c.height) << c.freed;
        // Cells come in pairs, so the fourth animal has numbers 6 and 7: food for gold, then an
        // item for diamonds.
        if (c.freed == 4) {
            const Mossvale::ShopItem* food = Cell("Food/Scroll/Content/Food6");
            EXPECT_EQ(food->ItemId(), 4601);
            EXPECT_EQ(food->ItemPrice(), 25);
            EXPECT_EQ(food->CurType(), ShopItemType::Gold);
            EXPECT_EQ(food->EventId(), 6);
            const Mossvale::ShopItem* item = Cell("Food/Scroll/Content/Food7");
            EXPECT_EQ(item->ItemId(), 4203);
            EXPECT_EQ(item->ItemPrice(), 15);
            EXPECT_EQ(item->CurType(), ShopItemType::Diamond);
            EXPECT_EQ(item->EventId(), 3);
        }
        // Closing here makes the next round's opening refill the page for the new count.
        ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.2\nexpect form-open 110 == false"));
    }
}

// The gold cell's price follows the day's buys; the gold page sells for diamonds.
TEST_F(ShopPages, TheEnergyAndGoldPagesShowTheirOffers) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // Five bought today gives 300 + 3 * 100 = 600 for the next buy.
    Mossvale::UserInfo::CurUser().DayBuyEnergy = 5;
    ASSERT_NE(OpenShop(2), nullptr);
    const Mossvale::ShopItem* time = Cell("Energy/Rect/TimeEnergy");
    EXPECT_EQ(time->CurType(), ShopItemType::Gold);
    EXPECT_EQ(time->BtnText(ShopItemType::Gold), "600");
    EXPECT_EQ(time->Num(), "x80");
    EXPECT_EQ(time->Name(), Localized("Energy"));
    const Mossvale::ShopItem* ads = Cell("Energy/Rect/AdsEnergy");
    EXPECT_EQ(ads->CurType(), ShopItemType::Ads);
    // An advert cell has no price, so its button carries a word instead of a number.
    EXPECT_EQ(ads->ItemPrice(), 0);
    EXPECT_EQ(ads->BtnText(ShopItemType::Ads), Localized("Claim"));
    EXPECT_EQ(ads->Num(), "x60");
    EXPECT_EQ(Tracked("ads_video"), std::vector<std::string>{"ads_video {\"posid\":1,\"action\":1}"});

    // Changes the page inside the open window, so the gold cells must be filled by the tab switch
    // alone.
    ASSERT_TRUE(TapTab(3));
    EXPECT_EQ(CurTab(), 3);
    // Pairs of gold received and diamonds paid, in cell order.
    const std::vector<std::pair<int, int>> gold = {{300, 49}, {700, 99}, {1500, 199}, {4000, 499}, {9000, 999}, {20000, 1999}};
    for (std::size_t i = 0; i < gold.size(); ++i) {
        const Mossvale::ShopItem* cell = Cell("Gold/Gold" + std::to_string(i));
        EXPECT_EQ(cell->TabIndex(), ShopItemIndex::Gold);
        EXPECT_EQ(cell->CurType(), ShopItemType::Diamond);
        EXPECT_EQ(cell->Num(), "x" + std::to_string(gold[i].first));
        EXPECT_EQ(cell->BtnText(ShopItemType::Diamond), std::to_string(gold[i].second));
    }
    // One report for each page shown, in order: 7 for tab 2 on opening, 8 for tab 3 after the tap.
    EXPECT_EQ(Tracked("page_show"),
              (std::vector<std::string>{"page_show {\"posid\":7}", "page_show {\"posid\":8}"}));
}

}  // namespace
