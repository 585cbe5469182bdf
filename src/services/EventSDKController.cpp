/*
 * Turns game happenings into named events, user properties and revenue reports, sent through three
 * replaceable layers and, for a few, the platform's SDK. SetLayers fills an absent layer with a
 * base that sends nothing, so reports use the layers without null checks. The shorter Track,
 * UserSet, UserSetOnce and UserAdd overloads build a JSON object and end in the one overload that
 * calls the hook. Attribution reports pass through Attribute, which keeps their exceptions from
 * the game. Advert revenue gathers in the preferences from one report to the next.
 */
#include "services/EventSDKController.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "frame/player/UserInfo.h"
#include "tov/core/Game.h"
#include "tov/platform/BuildDataComponent.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

using nlohmann::ordered_json;
using TovFramework::Game;

namespace {

// Only these exact merge counts send an event; Merge builds the event name from the number.
constexpr std::array MergeCounts{20, 50, 80, 100, 150, 200};

void PlatformEvent(const nlohmann::json& args) {
    // Without an SDK component the event is silently skipped.
    if (auto* sdk = Game::SDK) sdk->EventLog(args);
}

// The text a decimal amount is reported with: its shortest exact form.
std::string DecimalText(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 leave room.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    // to_chars writes no terminating zero, so the text's length comes from the end pointer. A
    // failed conversion gives an empty text.
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

// The general date and time of a wall-clock time, "MM/dd/yyyy HH:mm:ss".
std::string GeneralDateTime(std::int64_t ms) {
    const auto date = TovFramework::TimeUtility::GetDateTime(ms);
    char text[32];
    // Month first, with leading zeros: 5 March 2024, 07:08:09 becomes "03/05/2024 07:08:09".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.Month(), date.Day(), date.Year(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

}  // namespace

// The layers go through SetLayers, so the rule that none is null holds from construction on.
EventSDKController::EventSDKController(Links links_, Layers layers) : links(std::move(links_)) {
    SetLayers(std::move(layers));
}

void EventSDKController::SetLayers(Layers layers) {
    // Passing no layer replaces the current one with the silent base; it does not keep the old
    // one.
    analytics = layers.analytics ? std::move(layers.analytics) : std::make_unique<IAnalyticsService>();
    attribution = layers.attribution ? std::move(layers.attribution) : std::make_unique<IAttributionService>();
    hook = layers.hook ? std::move(layers.hook) : std::make_unique<ITrackingHook>();
}

// Nothing to load: the cached revenue is read from the preferences each time.
void EventSDKController::Init() {}

// Runs one report against the attribution layer and turns anything thrown into a warning that
// names the report. The report is not retried, and the caller carries on as if it had been sent.
template <class Report>
void EventSDKController::Attribute(const char* what, Report&& report) {
    try {
        report(*attribution);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Attribution report '") + what + "' failed (" + error.what() +
                             "); it is dropped.");
    } catch (...) {
        Engine::Log::Warning(std::string("Attribution report '") + what + "' failed; it is dropped.");
    }
}

std::string EventSDKController::Today() const {
    // Without a clock the date is an empty text, and the reports that use it are still sent.
    if (!links.clock) return {};
    const auto today = TovFramework::TimeUtility::GetToday(*links.clock);
    char text[16];
    // Year first, unlike GeneralDateTime: 5 March 2024 becomes "2024-03-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.Year(), today.Month(), today.Day());
    return text;
}

// Live outputs.

void EventSDKController::SpecialEvent(const std::string& name) { analytics->LogEvent(name); }

void EventSDKController::GuideDone(int step) {
    // Step 3 is sent twice in different shapes: as the event "guide_3" to analytics, and as
    // "guide_complete" with guide_step 3 to the hook.
    SpecialEvent("guide_" + std::to_string(step));
    Track("guide_complete", "guide_step", step);
}

void EventSDKController::UnlockAnimal(int num) {
    // Just the second animal has a named event; the hook hears of each unlock.
    if (num == 2) SpecialEvent("c_animal2");
    Track("unlock_animal", "id", num);
}

void EventSDKController::UnlockPalacel(int num) {
    if (num == 1) SpecialEvent("c_palace1");
    Track("unlock_palace", "id", num);
}

void EventSDKController::Merge(int num) {
    for (int count : MergeCounts) {
        // Equality, not a threshold: 50 sends "c_merge50" while 51 sends nothing, so a caller that
        // skips a number skips its event.
        if (num == count) SpecialEvent("c_merge" + std::to_string(num));
    }
}

void EventSDKController::UnlockTile(int count) {
    // The platform event is a flat array: the event's name, then a parameter's name and its value.
    PlatformEvent(nlohmann::json::array({"area_up", "area_number", count}));
    Track("unlock_tile", "id", count);
    // The count includes the first area: six open areas are the fifth opened.
    if (count >= 6 && count <= 8) SpecialEvent("c_unlock" + std::to_string(count - 1));
}

void EventSDKController::LevelUp(int level) {
    PlatformEvent(nlohmann::json::array({"level_up", "level", level}));
    Track("new_level", "level", level);
}

void EventSDKController::Purchase(int pos, double num) {
    SpecialEvent("c_purchase");
    Track("purchase", "posid", pos, "num", num);
}

// Revenue.

void EventSDKController::AppFlyerAds(float price, const std::string& currency) {
    // Each impression is reported on its own first, whatever happens to the running total below.
    analytics->LogEvent("Ad_Impression_Revenue", static_cast<double>(price), currency);
    // Without preferences the total starts at zero each time, so nothing carries over between
    // calls.
    float cache = links.prefs ? links.prefs->GetFloat(CacheRevenueKey, 0.0f) : 0.0f;
    cache += price;
    // The whole total is sent, not just the threshold, and the cache restarts from zero. With
    // 0.004 cached and a price of 0.003, the value compared and possibly sent is 0.007.
    if (cache >= CacheRevenueReport) {
        analytics->LogEvent("Total_Ads_Revenue_001", static_cast<double>(cache), currency);
        cache = 0;
    }
    // Reaches the disk with the engine's next save of the preferences.
    if (links.prefs) links.prefs->SetFloat(CacheRevenueKey, cache);
    // Comes after the total is stored, so a failing attribution service cannot lose the cached
    // revenue.
    Attribute("advert revenue", [&](IAttributionService& service) {
        service.LogAdRevenue(links.adRevenueSource, static_cast<double>(price), currency);
    });
}

void EventSDKController::AppFlyerPurchase(const StoreProduct& product) {
    Attribute("purchase", [&](IAttributionService& service) {
        service.LogPurchase(links.purchaseEventToken, product.localizedPrice, product.isoCurrencyCode,
                            product.transactionID);
    });
}

void EventSDKController::AppFlyerSub(const StoreProduct& product, const SubscriptionInfo& info) {
    // The report is filled in inside the callback, so an exception while building it is caught as
    // well.
    Attribute("subscription", [&](IAttributionService& service) {
        SubscriptionReport report;
        // The subscription report carries its price as text, while LogPurchase takes the number
        // itself.
        report.price = DecimalText(product.localizedPrice);
        report.currency = product.isoCurrencyCode;
        report.sku = product.id;
        report.orderId = product.transactionID;
        report.signature = product.receipt;
        report.purchaseToken = "";
        report.purchaseTime = GeneralDateTime(info.purchaseDateMs);
        service.LogSubscription(report);
    });
}

// Tracking-hook reports.

void EventSDKController::Intall() {
    // Set-once properties are meant to keep their first value, which suits a first login date;
    // EndGame uses UserSet for values that change.
    UserSetOnce(ordered_json{{"channel", channel}, {"first_login_time", Today()}});
}

void EventSDKController::EndGame() {
    const UserData& user = UserInfo::CurUser();
    const MapInfo& map = UserInfo::CurMapInfo();
    // Without build data the version is reported as an empty text.
    const std::string version = Game::BuildData ? Game::BuildData->BuildInfo().GameVersion : std::string();
    // A snapshot of the player's record at the moment of the call, so changes made afterwards are
    // not in it.
    UserSet(ordered_json{{"last_login_time", Today()},
                         {"current_diamond", user.Diamond},
                         {"current_coin", user.Gold},
                         {"current_level", user.Level},
                         {"current_animal_num", map.UnlockAnim},
                         {"current_palace_num", static_cast<int>(map.UnlockBuild.size())},
                         {"current_tile_num", map.UnlockTile},
                         {"current_version", version}});
}

// Pass the amount of this payment, not a total: the property is added to, not replaced.
void EventSDKController::Pay(double amount) { UserAdd("total_revenue", amount); }
void EventSDKController::Ads() { UserAdd("total_ad_num", 1); }
// Sent as 1 or 0 rather than as a JSON boolean.
void EventSDKController::VipSet(bool vip) { UserSet("current_vip", vip ? 1 : 0); }
void EventSDKController::Vip(int action) { Track("vip", "action", action); }
// Shares the event name "new_level" with LevelUp; the property name "fuben_level" tells the two
// apart.
void EventSDKController::LevelUpFuBen(int level) { Track("new_level", "fuben_level", level); }
void EventSDKController::UnlockActivityTile(int num) { Track("unlock_tile_fuben", "id", num); }
void EventSDKController::PageShow(int page) { Track("page_show", "posid", page); }
void EventSDKController::MainTask(const std::string& task) { Track("main_task", "taskid", task); }
void EventSDKController::DayTaskDone(const std::string& name, int action) {
    Track("daily_task", "taskid", name, "action", action);
}
void EventSDKController::Sign(int day) { Track("sign", "sign_day", day); }
void EventSDKController::FreeEnergy(int num) { Track("free_energy", "total_times", num); }
void EventSDKController::AdsVideo(int pos, int action) { Track("ads_video", "posid", pos, "action", action); }

// Common shape of the four currency reports. Source 3, amount 50 and a balance of 120 give posid
// 3, num 50 and have 120.
void EventSDKController::CurrencyReport(const char* event, int source, int amount, int have) {
    Track(event, ordered_json{{"posid", source}, {"num", amount}, {"have", have}});
}
void EventSDKController::GoldGet(int source, int amount) {
    // The balance is read now, so whether it includes this amount depends on whether the caller
    // changed it before reporting.
    CurrencyReport("Gold_Get", source, amount, UserInfo::CurUser().Gold);
}
void EventSDKController::GoldConsume(int source, int amount) {
    CurrencyReport("Gold_Consume", source, amount, UserInfo::CurUser().Gold);
}
void EventSDKController::DiamondGet(int source, int amount) {
    CurrencyReport("Diamond_Get", source, amount, UserInfo::CurUser().Diamond);
}
// The kind of spending travels under the same "posid" property as the sources of the other
// currency reports.
void EventSDKController::DiamondConsume(int kind, int amount) {
    CurrencyReport("Diamond_Consume", kind, amount, UserInfo::CurUser().Diamond);
}
void EventSDKController::CandyConsume(int pos, int num) { Track("Candy_Consume", "posid", pos, "num", num); }
void EventSDKController::GingerConsume(int pos, int num) { Track("Gingerbread_Consume", "posid", pos, "num", num); }
void EventSDKController::DiamondBubble(int action) { Track("Diamond_Bubble", "action", action); }
void EventSDKController::AdsBubble(int action) { Track("Ads_Bubble", "action", action); }
void EventSDKController::LongPress() { Track("long_press"); }
void EventSDKController::LoginConnect(int action, const std::string& msg) {
    Track("connect", "action", action, "msg", msg);
}
void EventSDKController::UploadData(int action, const std::string& msg) {
    Track("upload_data", "action", action, "msg", msg);
}
void EventSDKController::RecoverData(int action, const std::string& msg) {
    Track("recover", "action", action, "msg", msg);
}
void EventSDKController::Login(int state) { Track("login", "action", state); }

// The tracking hook.

void EventSDKController::Track(const std::string& event, const ordered_json& properties) {
    // The other Track overloads end here, so this is the one place where an event reaches the
    // hook.
    hook->Track(event, properties);
}
// An explicit empty object, because a default-constructed JSON value would be null.
void EventSDKController::Track(const std::string& event) { Track(event, ordered_json::object()); }
void EventSDKController::Track(const std::string& event, const std::string& name, const ordered_json& value) {
    // A braced list of pairs that each start with a string becomes a JSON object, here with one
    // property.
    Track(event, ordered_json{{name, value}});
}
void EventSDKController::Track(const std::string& event, const std::string& name1, const ordered_json& value1,
                               const std::string& name2, const ordered_json& value2) {
    // The ordered JSON type keeps name1 ahead of name2 instead of sorting them.
    Track(event, ordered_json{{name1, value1}, {name2, value2}});
}
void EventSDKController::UserSet(const ordered_json& properties) { hook->UserSet(properties); }
void EventSDKController::UserSet(const std::string& name, const ordered_json& value) {
    UserSet(ordered_json{{name, value}});
}
void EventSDKController::UserSetOnce(const ordered_json& properties) { hook->UserSetOnce(properties); }
void EventSDKController::UserSetOnce(const std::string& name, const ordered_json& value) {
    UserSetOnce(ordered_json{{name, value}});
}
void EventSDKController::UserAdd(const ordered_json& properties) { hook->UserAdd(properties); }
void EventSDKController::UserAdd(const std::string& name, const ordered_json& value) {
    // The value is the amount to add: Ads passes 1 for each rewarded advert.
    UserAdd(ordered_json{{name, value}});
}

}  // namespace Mossvale
