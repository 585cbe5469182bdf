// Headless play through touches only: a returning player of level 5 with
// 500 gold opens the shop from the main screen, buys the wooden chest,
// closes the shop and finds the chest's bundle on the island, then opens the
// gold tab from the gold counter's "+".
#include <gtest/gtest.h>

#include "frame/player/UserInfo.h"
#include "startup/ReturningPlayerFixture.h"
#include "store/ShopManager.h"
#include "store/shop/ShopForm.h"
#include "tov/ui/UITabManager.h"

namespace {

constexpr const char* Screen = "\"UI Form Instances/UI Group - Main/MainForm/";
constexpr const char* Shop = "\"UI Form Instances/UI Group - Default/ShopForm/Panel/Bg/";

int ShopTab() {
    auto* shop = dynamic_cast<Mossvale::ShopForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopForm));
    return shop && shop->TabManager() ? shop->TabManager()->CurIndex() : -1;
}

using ShopPlay = ReturningPlayerFixture;

TEST_F(ShopPlay, AChestBoughtInTheShopLandsOnTheIslandAndTheGoldPlusOpensTheGoldTab) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(30, 500, 5));
    ASSERT_TRUE(Script(std::string("tap ui ") + Screen + "Bottom/ShopBtn\"\nwait-until form-open 110 within 1\nwait 0.4"));
    EXPECT_EQ(ShopTab(), 0);
    ASSERT_TRUE(Script(std::string("tap ui ") + Shop + "Pages/Res/Scroll/Content/Box0/Btns/Gold\"\nwait 0.2"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 440);
    ASSERT_TRUE(Script(std::string("tap ui ") + Shop + "CloseBtn\"\nwait-until form-open 110 == false within 1\n"
                       "wait-until form-open 117 == false within 3\nwait 0.5"));
    const auto bundles = Mossvale::Mossvale::ShopManager->MapBoxes();
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs[0].Ids, std::vector<int>{20001});
    ASSERT_TRUE(Script(std::string("tap ui ") + Screen + "Top/GoldBar/Plus\"\nwait-until form-open 110 within 1\nwait 0.4"));
    EXPECT_EQ(ShopTab(), 3);
}

}  // namespace
