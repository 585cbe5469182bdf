// What the wallet forwards: the pause event it listens to, the main-screen
// refreshes when areas open, and the store's products and prices.
#include "WalletFixture.h"

namespace {

class ScreenAndStoreTest : public WalletFixture {};

// Records just the refreshes that opening an area can cause, in the order they arrive.
struct Screen final : Mossvale::IMainForm {
    std::vector<std::string> calls;
    void SetLuckyBtn() override { calls.push_back("Lucky"); }
    void SetSubBtn() override { calls.push_back("Sub"); }
    void SetSuger() override { calls.push_back("Suger"); }
    void SetRemoveAdBtn() override { calls.push_back("RemoveAd"); }
    void SetEventObj() override { calls.push_back("Event"); }
};

// Writes into a list owned by someone else, so that its calls and the screen's can be compared as
// one sequence. The pointer must be set before the first call.
struct Events final : Mossvale::ISugerManager {
    std::vector<std::string>* calls = nullptr;
    void StartSuger() override { calls->push_back("StartSuger"); }
    void StartEvent() override { calls->push_back("StartEvent"); }
};

TEST_F(ScreenAndStoreTest, OpeningTheFourthAndFifthAreasWakesTheirButtonsAndEvents) {
    Screen screen;
    Events suger;
    // Both recorders now share the screen's list.
    suger.calls = &screen.calls;
    Mossvale::GameManager::Links links;
    links.clock = clock;
    links.sugerManager = &suger;
    wallet->SetLinks(links);
    wallet->MainForm = &screen;
    // The number of open areas is matched exactly: 6 wakes nothing again although it is past 4 and
    // 5. At 5 the order matters as well: StartSuger comes before the Suger refresh and StartEvent
    // before the Event refresh.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {3, {}},
        {4, {"Lucky"}},
        {5, {"Sub", "StartSuger", "Suger", "RemoveAd", "StartEvent", "Event"}},
        {6, {}},
    };
    for (const auto& [tiles, expected] : cases) {
        SCOPED_TRACE(tiles);
        screen.calls.clear();
        Mossvale::UserInfo::CurMapInfo().UnlockTile = tiles;
        wallet->ShowLucky();
        EXPECT_EQ(screen.calls, expected);
    }
    // Without an open main screen the events still wake.
    wallet->MainForm = nullptr;
    // The list is still used here, but only by the event recorder, since the wallet no longer
    // knows the screen.
    screen.calls.clear();
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 5;
    wallet->ShowLucky();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"StartSuger", "StartEvent"}));
}

TEST_F(ScreenAndStoreTest, TheWalletStopsAndRestartsRegenerationThroughTheApplicationsPauseEvent) {
    Mossvale::GameManager::PauseHandler handler;
    // 50 is below the cap, so there is a countdown to stop; at full energy both checks on it would
    // mean nothing.
    Restart(0, [](Mossvale::UserData& user) { user.Energy = 50; });
    Mossvale::GameManager::Links links;
    links.clock = clock;
    links.events = events;
    links.countManager = countManager;
    // Keeps the wallet's handler in the test instead of giving it to an application, so that pause
    // and resume can be played by calling it.
    links.addPauseHandler = [&](Mossvale::GameManager::PauseHandler h) { handler = std::move(h); };
    wallet->SetLinks(links);
    wallet->Init();
    // The calls below need a handler, so the test ends here if the wallet has registered none.
    ASSERT_TRUE(handler);

    // The first argument tells pause from resume: true drops the countdown, false starts it again
    // from the stored due time.
    handler(true, 0);
    EXPECT_EQ(wallet->EnergyCountDown(), nullptr);
    handler(false, 0);
    EXPECT_NE(wallet->EnergyCountDown(), nullptr);
}

// Gives the three answers a store can have: a product on sale, one that is known but not on sale,
// and none at all.
struct Catalogue final : Mossvale::IIAPController {
    std::optional<Mossvale::StoreProduct> GetProduct(const std::string& id) const override {
        Mossvale::StoreProduct product;
        if (id == "quill_week_gift") {
            product.availableToPurchase = true;
            product.localizedPriceString = "$4.99";
            return product;
        }
        // The sale flag is left at its default, and the test relies on that meaning not for sale.
        if (id == "quill_add_level") {
            product.localizedPriceString = "$1.99";
            return product;
        }
        return std::nullopt;
    }
};

TEST_F(ScreenAndStoreTest, OnlyAProductOnSaleHasAPrice) {
    EXPECT_EQ(wallet->GetProductPrices("quill_week_gift"), "");  // no store yet
    Catalogue store;
    wallet->SetIAPController(&store);
    EXPECT_EQ(wallet->GetProductPrices("quill_week_gift"), "$4.99");
    // The catalogue does have a price text for this product; it is held back because the product
    // is not on sale.
    EXPECT_EQ(wallet->GetProductPrices("quill_add_level"), "");
    EXPECT_EQ(wallet->GetProductPrices("quill_nothing"), "");
    EXPECT_TRUE(wallet->GetProduct("quill_week_gift").has_value());
    // The product itself is held back in the same way, so a caller sees no difference between an
    // unknown id and one not on sale.
    EXPECT_FALSE(wallet->GetProduct("quill_add_level").has_value());
    // The catalogue does not know this id, and the answer is a plain no instead of a failure.
    EXPECT_FALSE(wallet->IsSubscribed("quill_weekly_vip"));
    EXPECT_FALSE(wallet->ShowVip());
}

}  // namespace
