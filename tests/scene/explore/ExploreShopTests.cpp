// The adventure gift pack of the explore shop in the real game headless:
// which maps offer it by themselves (on entering and when a mine button
// lacks energy), the two offers of a run, and a purchase kept in the map's
// record, which hides the screen's gift button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExploreBoxFixture.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreMapHelper.h"
#include "explore/MapData.h"
#include "explore/shop/ExploreShopManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"

namespace {

using Mossvale::ExploreShopManager;

constexpr int GiftForm = static_cast<int>(Mossvale::UIFormId::EventGiftForm);
constexpr int ShopForm = static_cast<int>(Mossvale::UIFormId::ExploreShopForm);

TEST(ExploreGift, TheRecordIsTheAdventureGift) {
    const auto& gift = ExploreShopManager::GiftInfo();
    EXPECT_EQ(gift.ID, 1);
    EXPECT_EQ(gift.HaveHour, 48);
    EXPECT_EQ(gift.Reward1.x, 3);
    EXPECT_EQ(gift.Reward1.y, 1288);
    EXPECT_EQ(gift.Reward2.x, 2);
    EXPECT_EQ(gift.Reward2.y, 888);
    EXPECT_EQ(gift.OffPrice, 50);
    EXPECT_EQ(gift.ShowLevel, 4);
    EXPECT_EQ(gift.ProductId, "quill_explore_gift");
    EXPECT_FLOAT_EQ(gift.Price, 9.99f);
    EXPECT_EQ(gift.Name, "Adventure Gift");
    EXPECT_TRUE(gift.Des.empty());
}

class ExploreGiftOffers : public ExploreBoxFixture {
protected:
    // A map of `level` played before, with `open` areas open and a weed on
    // the first cell of its first area.
    static Mossvale::MapData Map(int level, int open) {
        Mossvale::MapData map;
        map.Id = level;
        map.UnlockArea = open;
        map.WitchHp = 200;
        map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
        const Cell weed = WeedCell(level);
        map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
        return map;
    }
    static Cell WeedCell(int level) {
        const Engine::AssetPaths shipped;
        auto info = Mossvale::ExploreInfo::Load(shipped.DataRoot() /
                                                ("GameMain/Level/Level_" + std::to_string(level) + ".asset.json"));
        if (!info) return {};
        for (int row = 2; row < info->Row; ++row) {
            for (int col = row % 2 + 2; col < info->Col; col += 2) {
                if (info->Levels[Mossvale::ExploreInfo::CellIndex(row, col, info->Col)].TileType == 1) return {row, col};
            }
        }
        return {};
    }
    // Boots with the map in its slot and the wallet's energy, the real explore shop answering.
    void BootWith(const Mossvale::MapData& map, int energy = 80) {
        Seed seed;
        seed.energy = energy;
        (map.Id >= Mossvale::ExploreMapHelper::FirstEventLevel ? seed.event : seed.normal) = map;
        BootReturning(seed);
        auto links = Explore().GetLinks();
        links.ui = &ui;
        Explore().SetLinks(links);
        Explore().SetEnemy(&monster);
        Explore().SetShopManager(nullptr);
    }
    ::testing::AssertionResult EnterAt(int level) {
        auto entered = Enter(level);
        if (!entered) return entered;
        const Cell weed = WeedCell(level);
        if (const Mossvale::LevelTile* tile = Explore().GetTile(weed.row, weed.col)) {
            Explore().Input().SetCameraPos({tile->Pos.x, tile->Pos.y + 1.5f, 7});
        }
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult TapMine(int level) {
        return Script("tap " + At(WeedCell(level)) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 0.2");
    }
    int Asked(int form) const { return static_cast<int>(std::count(ui.forms.begin(), ui.forms.end(), form)); }
    bool GiftButton() {
        Engine::GameObject* button = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/GiftBtn");
        return button && button->ActiveSelf();
    }
};

TEST_F(ExploreGiftOffers, LevelOneNeverOffersTheGiftNorShowsItsButton) {
    BootWith(Map(1, 2), 0);
    ASSERT_TRUE(EnterAt(1));
    EXPECT_FALSE(GiftButton());
    ASSERT_TRUE(TapMine(1));
    EXPECT_EQ(Asked(GiftForm), 0);
    EXPECT_EQ(Asked(ShopForm), 1) << "the mine button opens the shop instead";
}

TEST_F(ExploreGiftOffers, AnEventLevelWithOneAreaOpenOffersNothing) {
    BootWith(Map(101, 1), 0);
    ASSERT_TRUE(EnterAt(101));
    EXPECT_TRUE(GiftButton()) << "its button shows all the same";
    EXPECT_EQ(Asked(GiftForm), 0);
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(GiftForm), 0);
    EXPECT_EQ(Asked(ShopForm), 1);
}

TEST_F(ExploreGiftOffers, TwoAreasOpenOfferTwiceARunThenTheMineButtonOpensTheShop) {
    BootWith(Map(101, 2), 0);
    ASSERT_TRUE(EnterAt(101));
    EXPECT_EQ(Asked(GiftForm), 1) << "on entering";
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(GiftForm), 2) << "short of energy";
    EXPECT_EQ(Asked(ShopForm), 0);
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(EnterAt(101));
    EXPECT_EQ(Asked(GiftForm), 2) << "two offers a run";
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(ShopForm), 1) << "on the energy page";
}

TEST_F(ExploreGiftOffers, APurchaseHidesTheButtonAtOnceAndEndsTheOffersOnThatMap) {
    BootWith(Map(101, 2));
    ASSERT_TRUE(EnterAt(101));
    ASSERT_TRUE(GiftButton());
    Explore().OwnShop().BuyGift(ExploreShopManager::GiftInfo().ID);
    Frames(2);
    EXPECT_FALSE(GiftButton()) << "the screen heard the pack-offer event";
    EXPECT_EQ(Explore().CurMapData().GiftId, 1);
    EXPECT_FALSE(Explore().Shop().ShowGift());
    EXPECT_FALSE(Explore().Shop().ShowEnergyForm());
    ASSERT_TRUE(Leave());
    Quit();
    BootOnSave();
    Explore().SetShopManager(nullptr);
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().GiftId, 1);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().GiftId, 0) << "the normal slot is untouched";
    ASSERT_TRUE(Enter(101));
    EXPECT_FALSE(GiftButton());
}

}  // namespace
