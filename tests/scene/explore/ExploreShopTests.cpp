// The explore shop in the real game headless: the adventure gift pack
// (which maps offer it by themselves, on entering and when a mine button
// lacks energy, the two offers of a run, and a purchase kept in the map's
// record, which hides the screen's gift button) and the shop window (the
// page its opener names, the switch to the page that sells what a cell
// lacks, tab 0's dot following the free energy), with a picture of it under
// the build's screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ExploreBoxFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "explore/forms/ExploreForm.h"
#include "explore/shop/ExploreEnergyContext.h"
#include "explore/shop/ExploreShopForm.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/Mossvale.h"
#include "startup/FrameCapture.h"
#include "store/ShopManager.h"
#include "store/shop/ShopItem.h"
#include "store/shop/ShopTab.h"
#include "tov/platform/TimeUtility.h"
#include "tov/ui/UITabContext.h"
#include "tov/ui/UITabManager.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreMapHelper.h"
#include "explore/MapData.h"
#include "explore/shop/ExploreShopManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"

namespace {

using Mossvale::ExploreShopManager;

// Both ids are plain ints so that Asked can count them in the recorded `ui.forms`. The scripts
// below name the same windows by number: 160 is the gift window, 154 the shop.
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

// Drives the gift and shop tests. Map builds a record, BootWith starts the game on it, EnterAt
// opens the level and aims the camera, and TapMine or OpenFrom then brings up a window, so they
// are called in that order. The script helpers return an AssertionResult, so a failed step stops
// the test under ASSERT_TRUE with the script's own message. Asked reads what was requested, while
// GiftButton, Window, Page and Dot read what is on screen.
class ExploreGiftOffers : public ExploreBoxFixture {
protected:
    // A map of `level` played before, with `open` areas open and a weed on
    // the first cell of its first area.
    static Mossvale::MapData Map(int level, int open) {
        Mossvale::MapData map;
        map.Id = level;
        map.UnlockArea = open;
        map.WitchHp = 200;
        // The record is built by hand, so its task list gets its full length here.
        map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
        const Cell weed = WeedCell(level);
        // This is the obstacle TapMine mines; Map and TapMine both take its place from WeedCell,
        // so the two agree for a given level.
        map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
        return map;
    }
    // Reads the shipped level asset rather than the running game, so Map can use it before the
    // boot. Gives a default Cell when the asset does not load or no cell has TileType 1.
    static Cell WeedCell(int level) {
        const Engine::AssetPaths shipped;
        auto info = Mossvale::ExploreInfo::Load(shipped.DataRoot() /
                                                ("GameMain/Level/Level_" + std::to_string(level) + ".asset.json"));
        if (!info) return {};
        for (int row = 2; row < info->Row; ++row) {
            // Row and column share their parity: row 4 tries columns 2, 4, 6 and row 5 tries 3, 5,
            // 7. The first two rows and columns are skipped.
            for (int col = row % 2 + 2; col < info->Col; col += 2) {
                if (info->Levels[Mossvale::ExploreInfo::CellIndex(row, col, info->Col)].TileType == 1) return {row, col};
            }
        }
        return {};
    }
    // Boots with the map in its slot and the wallet's energy, the real explore shop answering.
    void BootWith(const Mossvale::MapData& map, int energy = 80) {
        Seed seed;
        // Zero energy is what makes a mine tap fall short; the default of 80 is for tests that do
        // not want a shortage.
        seed.energy = energy;
        (map.Id >= Mossvale::ExploreMapHelper::FirstEventLevel ? seed.event : seed.normal) = map;
        BootReturning(seed);
        // The links exist only after the boot. They are copied, given the recording `ui` and set
        // back as a whole, so the other links stay as the boot made them. Without this step Asked
        // would have nothing to count.
        auto links = Explore().GetLinks();
        links.ui = &ui;
        Explore().SetLinks(links);
        Explore().SetEnemy(&monster);
        // With no other shop manager set, the explore's own shop decides about offers, the one the
        // purchase test reaches through OwnShop().
        Explore().SetShopManager(nullptr);
    }
    ::testing::AssertionResult EnterAt(int level) {
        auto entered = Enter(level);
        if (!entered) return entered;
        const Cell weed = WeedCell(level);
        // Brings the weed into view so that TapMine can touch it. If the tile is missing the
        // camera stays where entering left it.
        if (const Mossvale::LevelTile* tile = Explore().GetTile(weed.row, weed.col)) {
            Explore().Input().SetCameraPos({tile->Pos.x, tile->Pos.y + 1.5f, 7});
        }
        // Lets the new camera position take effect before a test aims a tap.
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult TapMine(int level) {
        // The first tap picks the cell and brings up the mine panel, the second presses its
        // button. The waits give the panel, and then whatever form the button asks for, time to
        // open.
        return Script("tap " + At(WeedCell(level)) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 0.2");
    }
    // The gift window that offered itself is closed by its close button.
    ::testing::AssertionResult CloseGift() {
        // Fails if the gift window is not open within the time given, so it also proves that an
        // offer really reached the screen and was not merely requested.
        return Script("wait-until form-open 160 within 1\nwait 0.3\ntap ui \"UI Form Instances/UI Group - Default/"
                      "EventGiftForm/Panel/Bg/CloseBtn\"\nwait 0.3\nexpect form-open 160 == false");
    }
    // Counts all requests since the boot, not open windows. Closing a window or leaving the map
    // does not lower it, so a count that stays at 2 means no new offer.
    int Asked(int form) const { return static_cast<int>(std::count(ui.forms.begin(), ui.forms.end(), form)); }
    bool GiftButton() {
        // A button that is missing from the scene counts as hidden.
        Engine::GameObject* button = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/GiftBtn");
        return button && button->ActiveSelf();
    }
    // The explore screen's button at `path` is tapped and the shop's fade has finished.
    ::testing::AssertionResult OpenFrom(const std::string& path) {
        return Script("tap ui \"" + std::string(ExploreScene::Screen) + "/" + path +
                      "\"\nwait-until form-open 154 within 2\nwait 0.4");
    }
    // Looked up afresh on each call, since the tests close and reopen the window. Null while it is
    // not open.
    static Mossvale::ExploreShopForm* Window() {
        return dynamic_cast<Mossvale::ExploreShopForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreShopForm));
    }
    static int Page() {
        const Mossvale::ExploreShopForm* window = Window();
        // -1 matches no tab, so a page check on a closed window fails instead of crashing.
        return window && window->TabManager() ? window->TabManager()->CurIndex() : -1;
    }
    static bool Dot(int tab) {
        const Mossvale::ExploreShopForm* window = Window();
        // The size check keeps the index within the list. A closed window also reads as no dot, so
        // call this after OpenFrom has succeeded.
        return window && window->Tabs().size() == Mossvale::ExploreShopForm::TabNum &&
               window->Tabs()[static_cast<std::size_t>(tab)]->TipShown();
    }
    // Taps the window's object at `path` below its panel.
    ::testing::AssertionResult TapWindow(const std::string& path) {
        return Script("tap ui \"UI Form Instances/UI Group - Default/ExploreShopForm/Panel/Bg/" + path + "\"\nwait 0.1");
    }
};

TEST_F(ExploreGiftOffers, LevelOneNeverOffersTheGiftNorShowsItsButton) {
    // Two areas open and no energy are the conditions under which level 101 makes its offers, so
    // only the level differs here.
    BootWith(Map(1, 2), 0);
    ASSERT_TRUE(EnterAt(1));
    EXPECT_FALSE(GiftButton());
    ASSERT_TRUE(TapMine(1));
    EXPECT_EQ(Asked(GiftForm), 0);
    EXPECT_EQ(Asked(ShopForm), 1) << "the mine button opens the shop instead";
}

TEST_F(ExploreGiftOffers, AnEventLevelWithOneAreaOpenOffersNothing) {
    // The same level and empty wallet as in the test with two areas; the single open area is what
    // holds the offer back.
    BootWith(Map(101, 1), 0);
    ASSERT_TRUE(EnterAt(101));
    EXPECT_TRUE(GiftButton()) << "its button shows all the same";
    const auto* screen = dynamic_cast<const Mossvale::ExploreForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreForm));
    ASSERT_NE(screen, nullptr);
    std::vector<Engine::ParticleSystem*> effects;
    screen->GiftObject()->GetComponentsInChildren(effects, true);
    ASSERT_FALSE(effects.empty()) << "the button sparkles";
    // One order above the form's depth puts the effects over the button, which belongs to the form
    // itself.
    for (const Engine::ParticleSystem* effect : effects) EXPECT_EQ(effect->SortingOrder(), screen->Depth() + 1);
    // They circle the button on the screen, above it.
    SDL_Surface* image = CaptureFrame(*backend, "explore-gift-button", [this] { Frames(1); });
    // The capture draws one frame, and LastFrame below reads the commands of that frame. The
    // picture is the test's to free.
    ASSERT_NE(image, nullptr);
    SDL_FreeSurface(image);
    const std::string button = std::string(ExploreScene::Screen) + "/GiftBtn";
    Engine::Rect at{};
    std::vector<Engine::Rect> sparkles;
    // Commands are walked in draw order. `at` starts with width 0 and is filled when the button is
    // met, so an effect drawn before the button would fail the width check.
    for (const auto& command : backend->LastFrame().commands) {
        if (command.source == button) at = command.screenRect;
        if (command.source == button + "/Effect") {
            EXPECT_GT(at.width, 0) << "drawn after the button";
            sparkles.push_back(command.screenRect);
        }
    }
    ASSERT_FALSE(sparkles.empty());
    for (const Engine::Rect& sparkle : sparkles) {
        // Offsets between the two centres; their sum must stay below two button widths. For a
        // button 100 wide, a sparkle 80 across and 60 up gives 140, which is below 200.
        const float dx = sparkle.x + sparkle.width / 2 - (at.x + at.width / 2);
        const float dy = sparkle.y + sparkle.height / 2 - (at.y + at.height / 2);
        EXPECT_LT(std::abs(dx) + std::abs(dy), at.width * 2);
    }
    // Checked before the mine tap, so an offer made on entering would not be mistaken for one made
    // by the button.
    EXPECT_EQ(Asked(GiftForm), 0);
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(GiftForm), 0);
    EXPECT_EQ(Asked(ShopForm), 1);
}

TEST_F(ExploreGiftOffers, TwoAreasOpenOfferTwiceARunThenTheMineButtonOpensTheShop) {
    BootWith(Map(101, 2), 0);
    ASSERT_TRUE(EnterAt(101));
    EXPECT_EQ(Asked(GiftForm), 1) << "on entering";
    ASSERT_TRUE(CloseGift());
    // The gift window has to be closed first, as CloseGift did, so that the tap reaches the map
    // and the second offer opens a new window.
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(GiftForm), 2) << "short of energy";
    ASSERT_TRUE(CloseGift());
    EXPECT_EQ(Asked(ShopForm), 0);
    // Leaves and enters within one boot: the limit of two belongs to the run, not to a single
    // visit to the map.
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(EnterAt(101));
    EXPECT_EQ(Asked(GiftForm), 2) << "two offers a run";
    ASSERT_TRUE(TapMine(101));
    EXPECT_EQ(Asked(ShopForm), 1);
    // The mine button opened this shop, not OpenFrom, so the wait for the form and its fade is
    // repeated here.
    ASSERT_TRUE(Script("wait-until form-open 154 within 2\nwait 0.4"));
    EXPECT_EQ(Page(), Mossvale::ExploreShopForm::EnergyTab) << "on the energy page";
    // The energy page has no pack card: its cells take the whole page.
    auto* page = dynamic_cast<Mossvale::ExploreEnergyContext*>(Window()->TabManager()->GetContext(0));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->GetGameObject().Find("Gifts"), nullptr);
    ASSERT_NE(page->Rect(), nullptr);
    EXPECT_EQ(page->Rect()->AnchoredPosition(), (Engine::Vec2{0, -15}));
    EXPECT_EQ(page->Rect()->SizeDelta(), (Engine::Vec2{620, 750}));
    // Looks at the parents too, so the cell is live only if the page and the window around it are.
    EXPECT_TRUE(page->TimeEnergyItem()->GetGameObject().ActiveInHierarchy());
}

TEST_F(ExploreGiftOffers, APurchaseHidesTheButtonAtOnceAndEndsTheOffersOnThatMap) {
    BootWith(Map(101, 2));
    ASSERT_TRUE(EnterAt(101));
    ASSERT_TRUE(CloseGift());
    ASSERT_TRUE(GiftButton());
    // Buys by a direct call, without touching the gift window. The id given here, 1, is what the
    // map's GiftId holds afterwards.
    Explore().OwnShop().BuyGift(ExploreShopManager::GiftInfo().ID);
    Frames(2);
    EXPECT_FALSE(GiftButton()) << "the screen heard the pack-offer event";
    EXPECT_EQ(Explore().CurMapData().GiftId, 1);
    EXPECT_FALSE(Explore().Shop().ShowGift());
    EXPECT_FALSE(Explore().Shop().ShowEnergyForm());
    ASSERT_TRUE(Leave());
    // Quits and boots again on the save, so the GiftId read next comes from storage and not from
    // memory.
    Quit();
    BootOnSave();
    Explore().SetShopManager(nullptr);
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().GiftId, 1);
    // Level 101 is stored in the event slot; a purchase written to the wrong slot would show up
    // here.
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().GiftId, 0) << "the normal slot is untouched";
    ASSERT_TRUE(Enter(101));
    EXPECT_FALSE(GiftButton());
}

using ExploreShopWindow = ExploreGiftOffers;

TEST_F(ExploreShopWindow, OpensOnThePageItsButtonNamesAndAShortCellSwitchesToThePageThatSells) {
    BootWith(Map(1, 1));
    // A reference to the live wallet, so the later reads of `user` see what the taps changed.
    auto& user = Mossvale::UserInfo::CurUser();
    user.Gold = 0;
    user.Diamond = 0;
    Mossvale::UserInfo::SaveUser();
    ASSERT_TRUE(EnterAt(1));
    // Pages are counted from 0: energy, gold, diamonds. The paths are relative to the explore
    // screen.
    const struct {
        const char* button;
        int page;
    } openers[] = {{"ShopBtn", 0}, {"Top/EnergyBar/AddEnergyBtn", 0}, {"Top/GoldBar/AddGoldBtn", 1},
                   {"Top/DiamondBar/AddDiamondBtn", 2}};
    for (const auto& opener : openers) {
        ASSERT_TRUE(OpenFrom(opener.button)) << opener.button;
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Page(), opener.page) << opener.button;
        // Checks all tabs, so two selected tabs or two pages shown at once would fail as well as
        // the wrong one.
        for (int tab = 0; tab < Mossvale::ExploreShopForm::TabNum; ++tab) {
            EXPECT_EQ(Window()->Tabs()[static_cast<std::size_t>(tab)]->IsSelected(), tab == opener.page);
            EXPECT_EQ(Window()->TabManager()->GetContext(tab)->GetGameObject().ActiveSelf(), tab == opener.page);
        }
        // The window must be gone before the next opener, or OpenFrom's wait would be met by the
        // one still open.
        ASSERT_TRUE(Script("tap screen 4 4\nwait 0.5\nexpect form-open 154 == false")) << "a tap beside the panel";
    }
    // Opened on the diamond page; the gold energy cell lacks gold, the gold cell diamonds.
    ASSERT_TRUE(OpenFrom("Top/DiamondBar/AddDiamondBtn"));
    ASSERT_EQ(Page(), Mossvale::ExploreShopForm::DiamondTab);
    ASSERT_TRUE(TapWindow("Tabs/Tab0"));
    ASSERT_EQ(Page(), Mossvale::ExploreShopForm::EnergyTab);
    const int energy = user.Energy;
    ASSERT_TRUE(TapWindow("Pages/Energy/Rect/TimeEnergy/Btns/Gold"));
    EXPECT_EQ(Page(), Mossvale::ExploreShopForm::GoldTab) << "short of gold: the gold page";
    ASSERT_TRUE(TapWindow("Pages/Gold/Gold0/Btns/Diamond"));
    EXPECT_EQ(Page(), Mossvale::ExploreShopForm::DiamondTab) << "short of diamonds: the diamond page";
    // A refused purchase leaves the wallet as it was: nothing is taken and no energy is given.
    EXPECT_EQ(user.Gold, 0);
    EXPECT_EQ(user.Diamond, 0);
    EXPECT_EQ(user.Energy, energy);
    // Closed, a shortage switches nothing.
    ASSERT_TRUE(Script("tap ui \"UI Form Instances/UI Group - Default/ExploreShopForm/Panel/Bg/CloseBtn\"\n"
                       "wait 0.5\nexpect form-open 154 == false"));
    // Nothing is expected after this call; it only has to return with no window to switch.
    Explore().Shop().ChangeShopIndex(Mossvale::ExploreShopForm::GoldTab);
}

TEST_F(ExploreShopWindow, TabZerosDotFollowsTheFreeEnergy) {
    BootWith(Map(1, 1));
    // The next free energy comes in 15 seconds.
    auto& user = Mossvale::UserInfo::CurUser();
    user.FreeEnergyNum = 1;
    // Counted from the app's own clock in milliseconds, the clock that the script's waits run on.
    user.FreeEnergyTime = TovFramework::TimeUtility::currentTimeMillis(app->Clock()) + 15000;
    Mossvale::UserInfo::SaveUser();
    // Called after the new time is set, so the shop manager checks against it before the map
    // opens.
    Mossvale::Mossvale::ShopManager->CheckFreeEnergy();
    ASSERT_TRUE(EnterAt(1));
    // Opens on the gold page, so the dot has to appear on a tab that is not selected.
    ASSERT_TRUE(OpenFrom("Top/GoldBar/AddGoldBtn"));
    for (int tab = 0; tab < Mossvale::ExploreShopForm::TabNum; ++tab) EXPECT_FALSE(Dot(tab)) << tab;
    // One second past the 15 set above; the window stays open meanwhile, so the dot must appear
    // without reopening it.
    ASSERT_TRUE(Script("wait 16"));
    EXPECT_TRUE(Dot(0)) << "the free energy is ready";
    EXPECT_FALSE(Dot(1));
    EXPECT_FALSE(Dot(2));
    ASSERT_TRUE(TapWindow("Tabs/Tab0"));
    const int energy = user.Energy;
    ASSERT_TRUE(TapWindow("Pages/Energy/Rect/FreeEnergy/Btns/Free"));
    EXPECT_FALSE(Dot(0)) << "taken: the next one waits";
    ASSERT_TRUE(Script("wait 1.6"));
    // The dot goes out at once, but the energy is read after a further wait. The gain must be
    // exactly 50.
    EXPECT_EQ(user.Energy, energy + 50);
    ASSERT_TRUE(Script("tap screen 4 4\nwait 0.5"));
    // Open again while it waits: no dot.
    ASSERT_TRUE(OpenFrom("ShopBtn"));
    EXPECT_FALSE(Dot(0));
}

TEST_F(ExploreShopWindow, IsDrawnOnItsEnergyPage) {
    BootWith(Map(1, 1));
    ASSERT_TRUE(EnterAt(1));
    ASSERT_TRUE(OpenFrom("ShopBtn"));
    SDL_Surface* image = CaptureFrame(*backend, "explore-shop", [this] { Frames(1); });
    ASSERT_NE(image, nullptr);
    SDL_FreeSurface(image);
    // The energy page's three cells are on screen, the other pages are not.
    int energyCells = 0, otherPages = 0;
    for (const auto& command : backend->LastFrame().commands) {
        // Searches for a part of the path, since the source holds the full path from the scene's
        // root.
        if (command.source.find("ExploreShopForm/Panel/Bg/Pages/Energy/Rect/") != std::string::npos) ++energyCells;
        if (command.source.find("ExploreShopForm/Panel/Bg/Pages/Gold/") != std::string::npos ||
            command.source.find("ExploreShopForm/Panel/Bg/Pages/Diamond/") != std::string::npos) {
            ++otherPages;
        }
    }
    // Counts draw commands, not cells; more than three are needed for the three cells.
    EXPECT_GT(energyCells, 3);
    EXPECT_EQ(otherPages, 0);
}

}  // namespace
