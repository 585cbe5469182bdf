// The analytics facade over recording services: which named events, revenue
// reports, platform events and tracking-hook events each report makes, with
// its thresholds, its cached advert revenue and a failing attribution service.
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame_services/FrameFixture.h"
#include "TestSDKHelper.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/core/World.h"
#include "frame/player/UserInfo.h"
#include "services/EventSDKController.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"

namespace {

using Mossvale::EventSDKController;
using nlohmann::ordered_json;

struct Logged {
    std::string name;
    double value = 0;  // the revenue events' value; 0 for the others
    std::string currency;
    bool operator==(const Logged&) const = default;
};

// Both overloads write to the same log, so the order between plain and revenue events can be
// checked. The plain one stores value 0 and an empty currency.
struct RecordingAnalytics final : Mossvale::IAnalyticsService {
    std::vector<Logged>* log;
    explicit RecordingAnalytics(std::vector<Logged>& record) : log(&record) {}
    void LogEvent(const std::string& name) override { log->push_back({name, 0, ""}); }
    void LogEvent(const std::string& name, double value, const std::string& currency) override {
        log->push_back({name, value, currency});
    }
};

struct RecordingAttribution final : Mossvale::IAttributionService {
    std::vector<std::string>* log;
    bool fails = false;
    explicit RecordingAttribution(std::vector<std::string>& record, bool failing) : log(&record), fails(failing) {}
    // Each report calls this before it touches the log, so a failing service throws
    // std::runtime_error and leaves no partial entry behind.
    void Check() const {
        if (fails) throw std::runtime_error("attribution service unreachable");
    }
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currency) override {
        Check();
        // std::to_string prints six decimals, so 0.004f becomes "0.004000" and the first five
        // characters give "0.004". This cuts and does not round, and it hides the noise of
        // widening a float to a double.
        log->push_back("ad " + source + " " + std::to_string(revenue).substr(0, 5) + " " + currency);
    }
    void LogPurchase(const std::string& token, double revenue, const std::string& currency,
                     const std::string& transaction) override {
        Check();
        // Four characters are enough for a price below ten with two decimals: 4.99 prints as
        // "4.990000" and is cut to "4.99". A price of 12.50 would show as "12.5".
        log->push_back("purchase " + token + " " + std::to_string(revenue).substr(0, 4) + " " + currency + " " +
                       transaction);
    }
    void LogSubscription(const Mossvale::SubscriptionReport& r) override {
        Check();
        // The brackets keep an empty purchase token visible as "[]" in the expected text.
        log->push_back("sub " + r.price + " " + r.currency + " " + r.sku + " " + r.orderId + " " + r.signature +
                       " [" + r.purchaseToken + "] " + r.purchaseTime);
    }
};

// ordered_json keeps its members in insertion order and compares them in that order, so the
// defaulted equality also fails when a report sends the right parameters in another order.
struct Hooked {
    std::string kind;  // "track", "set", "once" or "add"
    std::string event;
    ordered_json properties;
    bool operator==(const Hooked&) const = default;
};

// User-property calls carry no event name, so they are stored with an empty event and told apart
// by kind alone.
struct RecordingHook final : Mossvale::ITrackingHook {
    std::vector<Hooked>* log;
    explicit RecordingHook(std::vector<Hooked>& record) : log(&record) {}
    void Track(const std::string& event, const ordered_json& p) override { log->push_back({"track", event, p}); }
    void UserSet(const ordered_json& p) override { log->push_back({"set", "", p}); }
    void UserSetOnce(const ordered_json& p) override { log->push_back({"once", "", p}); }
    void UserAdd(const ordered_json& p) override { log->push_back({"add", "", p}); }
};

class AnalyticsFacadeTest : public FrameFixture {
protected:
    // The base SetUp comes first because the world and the app are used right after it. The helper
    // type is registered and named before the frame runs, so both are in place when the gateway
    // gets its first frame.
    void SetUp() override {
        FrameFixture::SetUp();
        auto* events = World().CreateObject("GameFramework")->AddComponent<TovFramework::EventPool>();
        TestSDKHelper::Register(app->Types());
        gateway = World().CreateObject("Customs")->AddComponent<TovFramework::SDKComponent>(*events,
                                                                                             Engine::DeviceInfo{});
        gateway->SetSDKHelperTypeName(TestSDKHelper::TypeName);
        app->RunFrame(app->FixedFrameSeconds());
        // This pointer is shared by the whole process, not held by the fixture, so TearDown has to
        // clear it or a later test would see a component of a world that is no longer its own.
        TovFramework::Game::SDK = gateway;
        // This takes a copy of the current user, because tests write to the shared record (Gold
        // and Diamond, for instance) and TearDown puts the copy back.
        savedUser = Mossvale::UserInfo::CurUser();
        Make(false);
    }
    // The facade goes before the base teardown because its links hold a pointer to the app's
    // preferences.
    void TearDown() override {
        TovFramework::Game::SDK = nullptr;
        Mossvale::UserInfo::CurUser() = savedUser;
        facade.reset();
        FrameFixture::TearDown();
    }
    // Builds a fresh facade and replaces the current one. The logs and the preferences are not
    // cleared, so anything recorded or cached before the call is still there afterwards. The token
    // "abcdef" and the source "admob" come back in the expected attribution lines, so a change
    // here must be made there too.
    void Make(bool failingAttribution) {
        EventSDKController::Links links;
        links.prefs = &app->Prefs();
        links.clock = wallClock;
        links.purchaseEventToken = "abcdef";
        links.adRevenueSource = "admob";
        EventSDKController::Layers layers;
        layers.analytics = std::make_unique<RecordingAnalytics>(analytics);
        layers.attribution = std::make_unique<RecordingAttribution>(attribution, failingAttribution);
        layers.hook = std::make_unique<RecordingHook>(hook);
        facade = std::make_unique<EventSDKController>(std::move(links), std::move(layers));
    }
    // Returns the helper's own log by reference, not a snapshot. The cast to a reference throws
    // std::bad_cast if the gateway holds a helper of another type.
    std::vector<nlohmann::json>& PlatformLog() { return dynamic_cast<TestSDKHelper&>(*gateway->Helper()).logs; }
    // The default of -1 tells a key that was never written from a cache that was emptied to 0.
    float Cache() const { return app->Prefs().GetFloat(EventSDKController::CacheRevenueKey, -1); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& logged : analytics) names.push_back(logged.name);
        return names;
    }

    TovFramework::SDKComponent* gateway = nullptr;
    std::unique_ptr<EventSDKController> facade;
    // The recorders point into these three vectors. Being declared after the facade, the vectors
    // would be destroyed before it, but the reset in TearDown has removed the recorders by then.
    std::vector<Logged> analytics;
    std::vector<std::string> attribution;
    std::vector<Hooked> hook;
    Mossvale::UserData savedUser;
};

TEST_F(AnalyticsFacadeTest, AdvertRevenueWaitsUntilItReachesACent) {
    facade->AppFlyerAds(0.004f, "USD");
    facade->AppFlyerAds(0.004f, "USD");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ad_Impression_Revenue", "Ad_Impression_Revenue"}));
    // Two adverts add up to 0.008, still under 0.01, so the sum stays in the preferences and no
    // total is reported.
    EXPECT_FLOAT_EQ(Cache(), 0.008f);
    // The third advert brings the sum to 0.012, which passes 0.01. Its own impression event comes
    // first, then the total with the whole 0.012 rather than just the cent, and the cache returns
    // to 0.
    facade->AppFlyerAds(0.004f, "USD");
    ASSERT_EQ(analytics.size(), 4u);
    EXPECT_EQ(analytics[2].name, "Ad_Impression_Revenue");
    // The value travels as a double but began as a float, so it is narrowed again before the float
    // comparison.
    EXPECT_FLOAT_EQ(static_cast<float>(analytics[2].value), 0.004f);
    EXPECT_EQ(analytics[3].name, "Total_Ads_Revenue_001");
    EXPECT_FLOAT_EQ(static_cast<float>(analytics[3].value), 0.012f);
    EXPECT_EQ(analytics[3].currency, "USD");
    EXPECT_EQ(Cache(), 0.0f);
    // Attribution gets each advert at once with its own amount; the one-cent threshold holds back
    // only the total event.
    EXPECT_EQ(attribution, std::vector<std::string>(3, "ad admob 0.004 USD"));
}

// The cache rides on the engine's next save of the preferences: none of its
// own, then the player leaving writes it.
TEST_F(AnalyticsFacadeTest, TheCachedRevenueReachesTheDiskWhenThePlayerLeaves) {
    // 0.006 is below the threshold, so it stays cached and there is something to save.
    facade->AppFlyerAds(0.006f, "USD");
    const auto file = app->Prefs().File();
    const auto onDisk = [&] {
        std::ifstream in(file);
        // With exceptions turned off, a missing or empty file parses to a discarded value, which
        // is not an object, so onDisk answers false instead of throwing.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        return json.is_object() && json.contains("floats") && json["floats"].contains("CacheRevenue");
    };
    EXPECT_FALSE(onDisk());
    auto& backend = dynamic_cast<Engine::HeadlessBackend&>(app->GetBackend());
    // The pause is only queued here; the frame that follows is what handles it and causes the
    // save.
    backend.Inject(Engine::PauseEvent{true});
    app->RunFrame(app->FixedFrameSeconds());
    EXPECT_TRUE(onDisk());
}

struct Threshold {
    const char* name;
    std::function<void(EventSDKController&)> report;
    std::vector<std::string> events;
};

TEST_F(AnalyticsFacadeTest, NamedEventsGoOutOnlyAtTheirThresholds) {
    // Each row lists the exact names in order. Merge counts must match a threshold exactly: 19,
    // 49, 51 and 201 give nothing, while 20 and 200 do. Of the open-area counts 5 to 9 only three
    // give an event, and a level-up gives none, so its list is empty.
    const Threshold cases[] = {
        {"merge counts", [](EventSDKController& f) { for (int n : {19, 20, 49, 51, 200, 201}) f.Merge(n); },
         {"c_merge20", "c_merge200"}},
        {"every merge threshold", [](EventSDKController& f) { for (int n : {20, 50, 80, 100, 150, 200}) f.Merge(n); },
         {"c_merge20", "c_merge50", "c_merge80", "c_merge100", "c_merge150", "c_merge200"}},
        {"open areas", [](EventSDKController& f) { for (int n = 5; n <= 9; ++n) f.UnlockTile(n); },
         {"c_unlock5", "c_unlock6", "c_unlock7"}},
        {"animals freed", [](EventSDKController& f) { for (int n = 1; n <= 3; ++n) f.UnlockAnimal(n); }, {"c_animal2"}},
        {"palaces", [](EventSDKController& f) { for (int n = 1; n <= 3; ++n) f.UnlockPalacel(n); }, {"c_palace1"}},
        {"tutorial steps", [](EventSDKController& f) { f.GuideDone(0); f.GuideDone(7); }, {"guide_0", "guide_7"}},
        {"a purchase", [](EventSDKController& f) { f.Purchase(1, 60); }, {"c_purchase"}},
        {"a special event", [](EventSDKController& f) { f.SpecialEvent("guide_complete"); }, {"guide_complete"}},
        {"a level-up", [](EventSDKController& f) { f.LevelUp(5); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one facade, so the log has to be emptied between them. The facade keeps
        // no memory of thresholds already passed: c_merge20 is expected in the first row and again
        // in the second.
        analytics.clear();
        c.report(*facade);
        EXPECT_EQ(Names(), c.events);
    }
}

TEST_F(AnalyticsFacadeTest, AreasAndLevelsGoToThePlatformThroughTheGateway) {
    for (int n = 5; n <= 9; ++n) facade->UnlockTile(n);
    facade->LevelUp(3);
    std::vector<nlohmann::json> expected;
    // The platform hears of each area from 5 to 9, including those that make no named event, and
    // the level-up follows in call order.
    for (int n = 5; n <= 9; ++n) expected.push_back(nlohmann::json::array({"area_up", "area_number", n}));
    expected.push_back(nlohmann::json::array({"level_up", "level", 3}));
    EXPECT_EQ(PlatformLog(), expected);
}

TEST_F(AnalyticsFacadeTest, EveryHookReportCarriesItsParametersInOrder) {
    // The two balances differ so that a report reading the wrong currency is caught. The "have"
    // parameter is the balance as it stands: GoldGet(9, 300) still reports 1000, not 1300.
    Mossvale::UserInfo::CurUser().Gold = 1000;
    Mossvale::UserInfo::CurUser().Diamond = 40;
    const struct {
        std::function<void(EventSDKController&)> report;
        // Nested pairs with a string first become a JSON object. The long_press row spells out
        // ordered_json::object() because empty braces would give null, which does not equal an
        // empty object. Both LevelUp and LevelUpFuBen send "new_level" and differ only in the
        // parameter's key.
        Hooked expected;
    } cases[] = {
        {[](auto& f) { f.GoldGet(9, 300); }, {"track", "Gold_Get", {{"posid", 9}, {"num", 300}, {"have", 1000}}}},
        {[](auto& f) { f.GoldConsume(7, 50); }, {"track", "Gold_Consume", {{"posid", 7}, {"num", 50}, {"have", 1000}}}},
        {[](auto& f) { f.DiamondGet(8, 60); }, {"track", "Diamond_Get", {{"posid", 8}, {"num", 60}, {"have", 40}}}},
        {[](auto& f) { f.DiamondConsume(6, 5); }, {"track", "Diamond_Consume", {{"posid", 6}, {"num", 5}, {"have", 40}}}},
        {[](auto& f) { f.CandyConsume(3, 2); }, {"track", "Candy_Consume", {{"posid", 3}, {"num", 2}}}},
        {[](auto& f) { f.GingerConsume(4, 1); }, {"track", "Gingerbread_Consume", {{"posid", 4}, {"num", 1}}}},
        {[](auto& f) { f.GuideDone(12); }, {"track", "guide_complete", {{"guide_step", 12}}}},
        {[](auto& f) { f.UnlockAnimal(2); }, {"track", "unlock_animal", {{"id", 2}}}},
        {[](auto& f) { f.UnlockPalacel(1); }, {"track", "unlock_palace", {{"id", 1}}}},
        {[](auto& f) { f.UnlockTile(4); }, {"track", "unlock_tile", {{"id", 4}}}},
        {[](auto& f) { f.LevelUp(6); }, {"track", "new_level", {{"level", 6}}}},
        {[](auto& f) { f.Purchase(9, 30); }, {"track", "purchase", {{"posid", 9}, {"num", 30}}}},
        {[](auto& f) { f.Vip(3); }, {"track", "vip", {{"action", 3}}}},
        {[](auto& f) { f.LevelUpFuBen(4); }, {"track", "new_level", {{"fuben_level", 4}}}},
        {[](auto& f) { f.UnlockActivityTile(2); }, {"track", "unlock_tile_fuben", {{"id", 2}}}},
        {[](auto& f) { f.PageShow(3); }, {"track", "page_show", {{"posid", 3}}}},
        {[](auto& f) { f.MainTask("Build"); }, {"track", "main_task", {{"taskid", "Build"}}}},
        {[](auto& f) { f.DayTaskDone("DayReward_2", 1); },
         {"track", "daily_task", {{"taskid", "DayReward_2"}, {"action", 1}}}},
        {[](auto& f) { f.Sign(5); }, {"track", "sign", {{"sign_day", 5}}}},
        {[](auto& f) { f.FreeEnergy(2); }, {"track", "free_energy", {{"total_times", 2}}}},
        {[](auto& f) { f.AdsVideo(5, 1); }, {"track", "ads_video", {{"posid", 5}, {"action", 1}}}},
        {[](auto& f) { f.DiamondBubble(1); }, {"track", "Diamond_Bubble", {{"action", 1}}}},
        {[](auto& f) { f.AdsBubble(2); }, {"track", "Ads_Bubble", {{"action", 2}}}},
        {[](auto& f) { f.LongPress(); }, {"track", "long_press", ordered_json::object()}},
        {[](auto& f) { f.LoginConnect(3, "timeout"); }, {"track", "connect", {{"action", 3}, {"msg", "timeout"}}}},
        {[](auto& f) { f.UploadData(1, ""); }, {"track", "upload_data", {{"action", 1}, {"msg", ""}}}},
        {[](auto& f) { f.RecoverData(4, ""); }, {"track", "recover", {{"action", 4}, {"msg", ""}}}},
        {[](auto& f) { f.Login(2); }, {"track", "login", {{"action", 2}}}},
        {[](auto& f) { f.Pay(4.99); }, {"add", "", {{"total_revenue", 4.99}}}},
        {[](auto& f) { f.Ads(); }, {"add", "", {{"total_ad_num", 1}}}},
        {[](auto& f) { f.VipSet(true); }, {"set", "", {{"current_vip", 1}}}},
        {[](auto& f) { f.VipSet(false); }, {"set", "", {{"current_vip", 0}}}},
        {[](auto& f) { f.Intall(); }, {"once", "", {{"channel", "google play"}, {"first_login_time", "1970-01-01"}}}},
    };
    for (const auto& c : cases) {
        // The set, once and add rows have no event name, so their parameters label the failure
        // instead.
        SCOPED_TRACE(c.expected.event.empty() ? c.expected.properties.dump() : c.expected.event);
        hook.clear();
        c.report(*facade);
        // One report must make exactly one hook call. The assertion also guards hook[0] below, and
        // a failure here ends the test without trying the later rows.
        ASSERT_EQ(hook.size(), 1u);
        EXPECT_EQ(hook[0], c.expected) << hook[0].properties.dump();
    }
}

// Reports with no output leave every service untouched.
TEST_F(AnalyticsFacadeTest, InitAndTheUnusedAttributionEventSendNothing) {
    facade->Init();
    facade->AppFlyerEvent("af_anything");
    EXPECT_TRUE(analytics.empty());
    EXPECT_TRUE(attribution.empty());
    EXPECT_TRUE(hook.empty());
    // The platform log starts empty too, so the frame run in SetUp must not have logged anything.
    EXPECT_TRUE(PlatformLog().empty());
}

Mossvale::StoreProduct Product() {
    Mossvale::StoreProduct product;
    product.id = "quill_weekly_vip";
    product.localizedPrice = 4.99;
    product.isoCurrencyCode = "EUR";
    product.transactionID = "GPA.1234";
    product.receipt = "{receipt}";
    return product;
}

TEST_F(AnalyticsFacadeTest, StorePurchasesAndSubscriptionsAreReportedForAttribution) {
    Mossvale::SubscriptionInfo info;
    info.productId = "quill_weekly_vip";
    // This is 50645 seconds after midnight UTC on that day, which is 14 h 4 min 5 s. The expected
    // text shows that time, so the report must format in UTC and not in the machine's zone.
    info.purchaseDateMs = 1767276245000;  // 2026-01-01 14:04:05
    facade->AppFlyerPurchase(Product());
    facade->AppFlyerSub(Product(), info);
    // The purchase line begins with the token set in Make. In the subscription line the store
    // receipt fills the signature, the transaction id serves as the order id, and the purchase
    // token stays empty.
    EXPECT_EQ(attribution, (std::vector<std::string>{
                               "purchase abcdef 4.99 EUR GPA.1234",
                               "sub 4.99 EUR quill_weekly_vip GPA.1234 {receipt} [] 01/01/2026 14:04:05"}));
}

// An attribution service that fails costs only its own report.
TEST_F(AnalyticsFacadeTest, AFailingAttributionReportIsDroppedAndNothingElseChanges) {
    // Replaces the facade from SetUp with one whose attribution calls throw. An exception that got
    // out of a report would fail the test, so the facade has to catch each one.
    Make(true);
    facade->AppFlyerAds(0.004f, "USD");
    // 0.004 and 0.007 make 0.011, so the total is still reported and the cache emptied although
    // both attribution calls failed.
    facade->AppFlyerAds(0.007f, "USD");
    facade->AppFlyerPurchase(Product());
    facade->AppFlyerSub(Product(), Mossvale::SubscriptionInfo{});
    facade->UnlockTile(6);
    EXPECT_TRUE(attribution.empty());
    // The last name comes from UnlockTile(6): the number in the event is one less than the count
    // passed in.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ad_Impression_Revenue", "Ad_Impression_Revenue",
                                                 "Total_Ads_Revenue_001", "c_unlock5"}));
    EXPECT_EQ(Cache(), 0.0f);
    EXPECT_EQ(PlatformLog(), std::vector<nlohmann::json>{nlohmann::json::array({"area_up", "area_number", 6})});
}

}  // namespace
