// The real game with its platform gateway and analytics facade: the shipped
// helper, the tests' helper through a played first ball, the cached advert
// revenue across a quit, and the end-of-play report from a known save.
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SeededIslandFixture.h"
#include "StartupFixture.h"
#include "TutorialScript.h"
#include "TestSDKHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "services/EventSDKController.h"
#include "services/IIAPController.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/LoginEventArgs.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;

// Counts the log lines that contain the fragment; a line holding it twice counts once. A log that
// can't be opened gives 0, the same as one without a match.
int LogLines(const std::filesystem::path& folder, const std::string& fragment) {
    std::ifstream in(folder / "mossvale.log");
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(fragment) != std::string::npos;
    return count;
}

TEST_F(StartupFixture, TheShippedSceneStartsTheDesktopHelperAndLetsStartUpGoOn) {
    Boot();
    Frames(1);
    ASSERT_NE(Game::SDK, nullptr);
    EXPECT_EQ(Game::SDK->SDKHelperTypeName(), TovFramework::SDKComponent::DesktopHelperTypeName);
    // The type name alone would not show that an object was made, so the running helper is checked
    // by its type and, below, by its place in the scene.
    EXPECT_NE(dynamic_cast<TovFramework::DesktopSDKHelper*>(Game::SDK->Helper()), nullptr);
    EXPECT_EQ(app->GetWorld().Find("Customs/SDK Helper"), &Game::SDK->Helper()->GetGameObject());
    // Entering the game doesn't depend on sign-in: it is allowed here while nobody is logged in.
    EXPECT_TRUE(Game::SDK->CanEnterGame());
    EXPECT_FALSE(Game::SDK->Logined());
    EXPECT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    EXPECT_EQ(LogLines(root / "save", "could not be made"), 0);
}

// As shipped, a computer has no store, no adverts and no sign-in: requests
// through the gateway wait for ever, and sign-in answers with a failure.
TEST_F(StartupFixture, TheShippedDesktopHelperNeverAnswersAPurchaseOrAnAdvertAndRefusesSignIn) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    std::vector<std::pair<bool, std::string>> logins;
    // Sign-in answers through the event pool and not through a callback, so the test listens there
    // and unsubscribes by id at the end, as the handler fills a local vector.
    const auto subscription = Game::Event->Subscribe<TovFramework::LoginEventArgs>(
        [&](const void*, TovFramework::LoginEventArgs& args) { logins.emplace_back(args.Suc, args.Info); });
    // The advert and the purchase share this counter, so a reply to either one would show.
    int answers = 0;
    EXPECT_FALSE(Game::SDK->AdsReady("rewarded", TovFramework::AdsType::RewardAds));
    Game::SDK->ShowAds("rewarded", TovFramework::AdsType::RewardAds, [&](const std::string&, bool) { ++answers; }, 1);
    Game::SDK->BuyProduct("quill.60.diamonds", [&](const std::string&, bool) { ++answers; });
    EXPECT_TRUE(Script("wait 10"));
    EXPECT_EQ(answers, 0);
    Game::SDK->Login();
    // The event is expected within two frames. The whole list is compared, so a second answer
    // would fail the test as well.
    Frames(2);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, TovFramework::DesktopSDKHelper::LoginUnavailable}}));
    EXPECT_FALSE(Game::SDK->Logined());
    Game::Event->Unsubscribe(TovFramework::LoginEventArgs::EventId, subscription);
}

// A store controller that is also the store's catalogue.
struct CatalogueStore final : TovFramework::IStoreController, Mossvale::IIAPController {
    void Init() override {}
    // Drops the callback, so a purchase here gets no answer; the test only needs the catalogue.
    void BuyProductID(const std::string&, TovFramework::PurchaseCallback) override {}
    std::optional<Mossvale::StoreProduct> GetProduct(const std::string& id) const override {
        // An unknown id has no product, which is different from a product that can't be bought.
        if (id != "quill.60.diamonds") return std::nullopt;
        Mossvale::StoreProduct product;
        product.availableToPurchase = true;
        product.localizedPriceString = "$0.99";
        return product;
    }
};

// The store controller a helper makes during the preload reaches the wallet
// through the hooks the game set when it started.
TEST_F(StartupFixture, TheStoreControllerAHelperMakesReachesTheWallet) {
    Boot();
    Frames(1);
    // Takes a copy of the hooks the game set, so that replacing the maker keeps
    // storeControllerMade, the hook that hands the new controller on. Setting fresh hooks would
    // lose it.
    auto hooks = Gateway().ControllerHooks();
    ASSERT_TRUE(hooks.storeControllerMade);
    hooks.makeStoreController = [](TovFramework::IStoreService&) { return std::make_unique<CatalogueStore>(); };
    Gateway().SetControllerHooks(std::move(hooks));
    ASSERT_NE(Mossvale::Mossvale::GameManager, nullptr);
    // Before a controller exists the wallet answers with an empty price. The same call after the
    // preload gives the catalogue's text, so the change comes from the new controller.
    EXPECT_EQ(Mossvale::Mossvale::GameManager->GetProductPrices("quill.60.diamonds"), "");
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    EXPECT_EQ(Mossvale::Mossvale::GameManager->GetProductPrices("quill.60.diamonds"), "$0.99");
}

// A screen with a notch keeps a rectangle clear of it; without one nothing moves.
TEST_F(StartupFixture, TheNotchLayoutKeepsARectangleBelowTheNotch) {
    Boot();
    Frames(1);
    auto& rect = Engine::RectTransform::Of(*app->GetWorld().CreateObject("Bar"));
    rect.SetAnchorMax({1, 1});
    // No notch has been reported yet, so both calls must leave the rectangle at its anchor of 1
    // and position of 0.
    Game::SDK->SetNotch(rect);
    Game::SDK->SetNotchPosition(rect, 2);
    EXPECT_EQ(rect.AnchorMax().y, 1.0f);
    EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);
    // Plays the platform's report of a notch. With its 96 against a height of 960, the top anchor
    // falls to 864/960, which is 0.9, and the position with factor 2 becomes -192/960, which is
    // -0.2.
    Game::SDK->NotchInfo("true|96|0");
    Game::SDK->SetNotch(rect);
    Game::SDK->SetNotchPosition(rect, 2);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, (960.0f - 96.0f) / 960.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -(96.0f * 2) / 960.0f);
}

// The first ball's scenario with the tests' helper behind the gateway:
// beating the witch opens area 2, which reaches the platform once as an
// event-log entry and once as a label.
TEST_F(StartupFixture, TheFirstBallReportsTheSecondAreaToThePlatform) {
    Boot();
    // The type is registered and then chosen by name before the script runs the first frames, so
    // the gateway starts this helper and not the shipped one.
    TestSDKHelper::Register(app->Types());
    Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
    ASSERT_TRUE(Script(ScenarioText("first_magic_ball")));
    TestSDKHelper* helper = TestSDKHelper::Running();
    ASSERT_NE(helper, nullptr);
    // The helper is set up once, however far the scenario plays.
    EXPECT_EQ(helper->inits, 1);
    const auto area2 = nlohmann::json::array({"area_up", "area_number", 2});
    EXPECT_EQ(std::count(helper->logs.begin(), helper->logs.end(), area2), 1);
    // Counts by event name alone, so an area_up entry with any other number would show too.
    EXPECT_EQ(std::count_if(helper->logs.begin(), helper->logs.end(),
                            [](const nlohmann::json& entry) { return entry[0] == "area_up"; }),
              1);
    EXPECT_NE(std::find(helper->labels.begin(), helper->labels.end(), std::pair<std::string, std::string>{"Unlock_Tile", "2"}),
              helper->labels.end());
}

// Records the names of plain events. The facade owns this object once the layers are set, so it
// writes through a pointer to a list the test keeps and can read afterwards.
struct NamedEvents final : Mossvale::IAnalyticsService {
    std::vector<std::string>* names;
    explicit NamedEvents(std::vector<std::string>& record) : names(&record) {}
    void LogEvent(const std::string& name) override { names->push_back(name); }
};

// Keeps each tracked event with its properties in the order sent, again in a list owned by the
// test.
struct TrackedEvents final : Mossvale::ITrackingHook {
    std::vector<std::pair<std::string, nlohmann::ordered_json>>* tracked;
    explicit TrackedEvents(std::vector<std::pair<std::string, nlohmann::ordered_json>>& record) : tracked(&record) {}
    void Track(const std::string& event, const nlohmann::ordered_json& properties) override {
        tracked->emplace_back(event, properties);
    }
};

// After the preload the wallet and the save store's freed-animal count
// report to the run's one facade.
TEST_F(StartupFixture, TheWalletAndTheSaveStoreReportToTheRunsFacade) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    auto* facade = Mossvale::Mossvale::EventSDKController;
    ASSERT_NE(facade, nullptr);
    std::vector<std::string> names;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> tracked;
    // Only two outputs are filled in; the attribution layer stays empty.
    Mossvale::EventSDKController::Layers layers;
    layers.analytics = std::make_unique<NamedEvents>(names);
    layers.hook = std::make_unique<TrackedEvents>(tracked);
    // Swapped in once the main procedure is reached, so the events of start-up itself are not in
    // the lists and the comparisons below can be exact.
    facade->SetLayers(std::move(layers));

    Mossvale::Mossvale::GameManager->AddReward(1, 25, {}, false, false, 2);
    // Read after the reward, because the event's "have" is the balance with the 25 already added.
    const int gold = Mossvale::UserInfo::CurUser().Gold;
    // The count has to start at 0, since the calls with 1 and 2 below are expected to be two newly
    // freed animals.
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockAnim, 0);
    Mossvale::UserInfo::AddAnimNum(1);
    Mossvale::UserInfo::AddAnimNum(2);

    // Both animals are tracked through the hook, but only the second also sends a named event.
    EXPECT_EQ(names, std::vector<std::string>{"c_animal2"});
    // ordered_json compares objects as sequences, so the order of the properties is part of what
    // is checked, not just their values.
    const std::vector<std::pair<std::string, nlohmann::ordered_json>> expected = {
        {"Gold_Get", {{"posid", 2}, {"num", 25}, {"have", gold}}},
        {"unlock_animal", {{"id", 1}}},
        {"unlock_animal", {{"id", 2}}},
    };
    EXPECT_EQ(tracked, expected);
}

// Revenue below a cent waits in the preferences; closing the game keeps it.
TEST_F(StartupFixture, CachedAdvertRevenueSurvivesAQuitAndRestart) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    ASSERT_NE(Mossvale::Mossvale::EventSDKController, nullptr);
    Mossvale::Mossvale::EventSDKController->AppFlyerAds(0.006f, "USD");
    // The quit goes through the event queue and a frame, so the game runs its own closing steps
    // before Quit() takes it down.
    backend->Inject(Engine::QuitEvent{});
    Frames(1);
    Quit();
    Boot();
    Frames(1);
    // The default of -1 tells a lost key apart from a stored zero.
    EXPECT_FLOAT_EQ(app->Prefs().GetFloat(Mossvale::EventSDKController::CacheRevenueKey, -1), 0.006f);
}

// Overrides only the user-property call, so tracked events sent at the same moment don't add to
// the list.
struct SetProperties final : Mossvale::ITrackingHook {
    std::vector<nlohmann::ordered_json>* sets;
    explicit SetProperties(std::vector<nlohmann::ordered_json>& record) : sets(&record) {}
    void UserSet(const nlohmann::ordered_json& properties) override { sets->push_back(properties); }
};

class EndOfPlayTest : public SeededIslandFixture {};

// Leaving the game reports the player's standing as it is in the save.
TEST_F(EndOfPlayTest, EndOfPlayReportsTheSavedStanding) {
    SeedSave();
    {
        // Changes the seeded save through the game's own UserInfo over a temporary store.
        // SaveUser() puts the record into the store and Save() writes the store to disk; without
        // either, the boot below would read the seeded values.
        TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(root / "save"));
        store.Load();
        Mossvale::UserInfo::Init(store);
        auto& user = Mossvale::UserInfo::CurUser();
        user.Gold = 1234;
        user.Diamond = 56;
        user.Level = 7;
        Mossvale::UserInfo::SaveUser();
        store.Save();
        // UserInfo works on the store it was given, so it is pointed elsewhere before this store
        // ends with the block.
        Mossvale::UserInfo::Init(Nothing());
    }
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    std::vector<nlohmann::ordered_json> sets;
    Mossvale::EventSDKController::Layers layers;
    // Set after start-up, so the one record expected below can only come from the pause.
    layers.hook = std::make_unique<SetProperties>(sets);
    Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
    // A pause from the platform counts as leaving, so the report goes out without the game being
    // closed.
    Game::OnApplicationPause(true);
    ASSERT_EQ(sets.size(), 1u);
    // The edited values come back under the report's own names: Gold 1234 as current_coin, Diamond
    // 56 as current_diamond and Level 7 as current_level. Property order counts here as well.
    const nlohmann::ordered_json expected = {
        {"last_login_time", "2026-01-01"}, {"current_diamond", 56},    {"current_coin", 1234},
        {"current_level", 7},              {"current_animal_num", 0}, {"current_palace_num", 0},
        {"current_tile_num", 1},           {"current_version", "0.1.0"}};
    EXPECT_EQ(sets[0], expected) << sets[0].dump();
    Game::OnApplicationPause(false);
}

}  // namespace
