// The publisher helper over a recording bridge in the real game: what Init
// sends, every operation's call on AppUtility with its arguments in order,
// what each callback's answer does, answers from another thread, the
// privacy answer and the SDK's logout order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "HelperFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/startup/SplashView.h"
#include "services/helpers/PemberAndroidSDKHelper.h"
#include "tov/platform/AndroidActivity.h"

namespace {

using TovFramework::AdsType;
using TovFramework::BridgeArgs;
using TovFramework::Game;

constexpr const char* Utility = "com.vantaro.game.AppUtility";
// A handle read from a static field is written by the bridge as the class and field it came from,
// so this text is what the activity looks like as an argument of a recorded call.
const std::string Activity = std::string(TovFramework::AndroidActivity::PlayerClass) + ".currentActivity";

// Each test boots the real game on the publisher helper with three scripted bridge results. A test
// then asks through Game::SDK, plays the Java side with Answer, and reads what the bridge recorded
// or what the fixture heard.
class PemberHelperTest : public HelperFixture {
protected:
    // The results are scripted before BootOn because the start-up itself calls the bridge; one set
    // afterwards would come too late for the calls made during the boot.
    void SetUp() override {
        bridge->results["adsReady"] = TovFramework::BridgeResult::Of(true);
        bridge->results["getChannel"] = TovFramework::BridgeResult::Of(std::string("vivo"));
        bridge->results["getChannelType"] = TovFramework::BridgeResult::Of(std::string("channel"));
        BootOn(Mossvale::PemberAndroidSDKHelper::TypeName);
    }
    // The callback handed over with the last call of `operation`, called back.
    void Answer(const std::string& operation, const std::string& callback, BridgeArgs args = {}, int nth = 0) {
        // nth picks among the callbacks of one call. It matters for initSDK, which hands over two:
        // 0 is HostInitSdkCallback and 1 is HostShowPrivacyCallback.
        auto proxy = bridge->Proxy(operation, nth);
        // This stops only Answer, not the test that called it; it keeps the next line from
        // dereferencing a null proxy when the operation was not called.
        ASSERT_NE(proxy, nullptr) << operation;
        proxy->Invoke(callback, std::move(args));
    }
};

// The order is part of the contract: the player class is opened, its activity read and the class
// released before initSDK goes out, and the silent sign-in check follows initSDK. The two numbers
// of initSDK are the saved level and areas, both 1 on this boot.
TEST_F(PemberHelperTest, InitOpensAppUtilityReadsTheActivityAndSendsTheSavedLevelAndAreas) {
    const std::vector<std::string> expected = {
        std::string("open ") + Utility,
        std::string("open ") + TovFramework::AndroidActivity::PlayerClass,
        "get " + std::string(TovFramework::AndroidActivity::PlayerClass) + ".currentActivity",
        std::string("release ") + TovFramework::AndroidActivity::PlayerClass,
        std::string("static ") + Utility +
            ".initSDK(1, 1, com.vantaro.game.HostInitSdkCallback, com.vantaro.game.HostShowPrivacyCallback)",
        std::string("static ") + Utility + ".wxCheckLogin(com.vantaro.game.HostLoginCheckCallback)",
    };
    const auto written = bridge->Written();
    // Only the start of the record is compared, since the rest of the boot may call the bridge
    // too. This size check must stop the test first, because begin() + expected.size() on a
    // shorter record would run past its end.
    ASSERT_GE(written.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + expected.size()), expected);
    EXPECT_NE(Running<Mossvale::PemberAndroidSDKHelper>().AdsController(), nullptr);
    // The preload kept the publisher's channel type.
    EXPECT_EQ(Game::SDK->GetChannelType(), "channel");
}

// Runs one operation per row through the gateway and compares everything it wrote to the bridge. A
// product maps to a price and a display name, so quill_yearly_vip goes out as 328 and "年卡", while
// a product without a price sends nothing at all.
TEST_F(PemberHelperTest, EveryOperationCallsAppUtilityWithItsArgumentsInOrder) {
    auto* sdk = Game::SDK;
    const std::string u = std::string("static ") + Utility + ".";
    // The rows list the complete traffic of a call, so an empty list asserts silence. Event sends
    // an empty label where EventLabel sends its own, and both pass the activity first. EventLog
    // passes no activity and spreads its JSON array into separate arguments, with 7 staying a
    // number and not becoming "7".
    const struct {
        const char* operation;
        std::function<void()> call;
        std::vector<std::string> sent;
    } cases[] = {
        {"AdsIsReady", [&] { EXPECT_TRUE(sdk->AdsReady("unit-1", AdsType::RewardAds)); }, {u + "adsReady()"}},
        {"ShowAds", [&] { sdk->ShowAds("unit-1", AdsType::RewardAds, nullptr, 5); },
         {u + "adsShow(\"\", \"SpeedUp\", com.vantaro.game.HostAdsCallback)"}},
        {"BuyProduct novice", [&] { sdk->BuyProduct("quill_novice_gift", nullptr); },
         {u + "payment(\"quill_novice_gift\", 3, \"新手礼包\", com.vantaro.game.HostPaymentCallback)"}},
        {"BuyProduct 350", [&] { sdk->BuyProduct("quill.350.diamonds", nullptr); },
         {u + "payment(\"quill.350.diamonds\", 30, \"350钻石\", com.vantaro.game.HostPaymentCallback)"}},
        {"BuyProduct monthly", [&] { sdk->BuyProduct("quill_monthly_vip", nullptr); },
         {u + "payment(\"quill_monthly_vip\", 30, \"月卡\", com.vantaro.game.HostPaymentCallback)"}},
        {"BuyProduct yearly", [&] { sdk->BuyProduct("quill_yearly_vip", nullptr); },
         {u + "payment(\"quill_yearly_vip\", 328, \"年卡\", com.vantaro.game.HostPaymentCallback)"}},
        {"BuyProduct without a price", [&] { sdk->BuyProduct("quill_energy_gift", nullptr); }, {}},
        {"BuyProduct without a price 2", [&] { sdk->BuyProduct("quill_one_work", nullptr); }, {}},
        {"Event", [&] { sdk->Event("Ads_Lucky"); }, {u + "sdkEvent(" + Activity + ", \"Ads_Lucky\", \"\")"}},
        {"EventLabel", [&] { sdk->EventLabel("Buy_Gold", "500"); },
         {u + "sdkEvent(" + Activity + ", \"Buy_Gold\", \"500\")"}},
        {"Login", [&] { sdk->Login(); }, {u + "wxLogin(com.vantaro.game.HostLoginStateCallback)"}},
        {"LoginSilent", [&] { sdk->LoginSilent(); }, {u + "wxCheckLogin(com.vantaro.game.HostLoginCheckCallback)"}},
        {"Logout", [&] { sdk->Logout(); }, {}},
        {"ShowPrivacy", [&] { sdk->ShowPrivacy(3); }, {u + "showPrivacy(3)"}},
        {"ShowRealName", [&] { sdk->ShowRealName(nullptr, nullptr); },
         {u + "showRealName(com.vantaro.game.HostShowRealNameCallback)"}},
        {"GetRealName", [&] { sdk->GetRealName(nullptr); },
         {u + "getRealName(com.vantaro.game.HostCheckRealNameCallback)"}},
        {"GetChannel", [&] { EXPECT_EQ(sdk->GetChannel(), "vivo"); }, {u + "getChannel()"}},
        {"GetChannelType", [&] { EXPECT_EQ(sdk->GetChannelType(), "channel"); }, {u + "getChannelType()"}},
        {"EventLog", [&] { sdk->EventLog(nlohmann::json::array({"level_up", "level", 7})); },
         {u + "sdkEvent(\"level_up\", \"level\", 7)"}},
        {"nothing else", [&] {
             // These five must leave the bridge untouched. They share one row because the
             // expectation is the same for each: no new record.
             sdk->GetNotch();
             sdk->GoRatePage();
             sdk->LoadAds("unit-1", AdsType::RewardAds);
             sdk->PlayerLevel(3);
             sdk->GamePause();
         }, {}},
    };
    for (const auto& c : cases) {
        // The mark is taken before the call, so Written(from) holds only what this row added and
        // neither the boot nor earlier rows can leak in.
        const auto from = bridge->records.size();
        c.call();
        EXPECT_EQ(bridge->Written(from), c.sent) << c.operation;
    }
    EXPECT_TRUE(sdk->ShowRate());
}

// The caller hears the id it asked with, not the one in the answer: a purchase of quill_remove_ad
// answered with "some.other.id" is reported as quill_remove_ad and true. The text of a failure is
// dropped in the same way, and closing an advert without earning it reports nothing.
TEST_F(PemberHelperTest, PaymentAndAdvertAnswersReachTheCallerWithWhatItAskedFor) {
    std::vector<std::pair<std::string, bool>> answers;
    // Takes both kinds of answer, since purchases and adverts share the shape of an id and a
    // success flag.
    auto record = [&](const std::string& id, bool ok) { answers.emplace_back(id, ok); };
    const struct {
        std::function<void()> ask;
        const char* operation;
        const char* callback;
        BridgeArgs args;
        std::vector<std::pair<std::string, bool>> answered;
    } cases[] = {
        {[&] { Game::SDK->BuyProduct("quill_remove_ad", record); }, "payment", "OnPaySuc",
         {std::string("some.other.id")}, {{"quill_remove_ad", true}}},
        {[&] { Game::SDK->BuyProduct("quill_week_gift", record); }, "payment", "OnPayFail",
         {std::string("declined")}, {{"quill_week_gift", false}}},
        {[&] { Game::SDK->ShowAds("unit-2", AdsType::RewardAds, record, 1); }, "adsShow", "OnAdsEarned", {},
         {{"unit-2", true}}},
        {[&] { Game::SDK->ShowAds("unit-2", AdsType::RewardAds, record, 1); }, "adsShow", "OnAdsFail", {},
         {{"unit-2", false}}},
        {[&] { Game::SDK->ShowAds("unit-2", AdsType::RewardAds, record, 1); }, "adsShow", "OnAdsClose", {}, {}},
        // Not an operation of the interface, or not its arguments: ignored.
        {[&] { Game::SDK->BuyProduct("quill_lucky_one", record); }, "payment", "OnPaySuc", {7}, {}},
        {[&] { Game::SDK->BuyProduct("quill_lucky_one", record); }, "payment", "OnRefund", {}, {}},
    };
    for (const auto& c : cases) {
        // The list is emptied for each row, so a row that expects no answer cannot pass or fail on
        // what an earlier one left.
        answers.clear();
        c.ask();
        // The answer is given on the test's own thread and checked without a frame in between, so
        // the callback has to run inside Invoke.
        Answer(c.operation, c.callback, c.args);
        EXPECT_EQ(answers, c.answered) << c.operation << "." << c.callback;
    }
}

// A sign-in answer with an empty token counts as a failure with a text of its own, "token is
// empty", although the Java side called it a success. A cancelled sign-in passes its text on
// unchanged.
TEST_F(PemberHelperTest, SignInAnswersBecomeTheGatewaysSignInResults) {
    Game::SDK->Login();
    Answer("wxLogin", "OnLoginSuc", {std::string("wx-token")});
    Game::SDK->Login();
    Answer("wxLogin", "OnLoginSuc", {std::string()});
    Game::SDK->Login();
    Answer("wxLogin", "OnLoginFail", {std::string("user cancelled")});
    // The results are heard by the end of the next frame and in the order of the answers, so one
    // frame is enough for all three.
    Frames(1);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{
                          {true, "wx-token"}, {false, "token is empty"}, {false, "user cancelled"}}));

    // No Java call is involved here, so there is no callback to answer; the gateway signs out by
    // itself and reports it once.
    Game::SDK->Logout();
    Frames(1);
    EXPECT_FALSE(Game::SDK->Logined());
    EXPECT_EQ(logouts, 1);
    // The publisher's side still knows the player: a silent check signs in again.
    Game::SDK->LoginSilent();
    // A negative check is no error, it just leaves the player signed out. The positive one below
    // signs in at once, without waiting for a frame.
    Answer("wxCheckLogin", "OnCheck", {false});
    EXPECT_FALSE(Game::SDK->Logined());
    Game::SDK->LoginSilent();
    Answer("wxCheckLogin", "OnCheck", {true});
    EXPECT_TRUE(Game::SDK->Logined());
}

// The check passes its flag through, and the dialog passes its two ids in order, so "m1" and "u1"
// become "m1/u1".
TEST_F(PemberHelperTest, RealNameAnswersReachTheirCallbacks) {
    std::vector<std::string> heard;
    Game::SDK->GetRealName([&](bool ok) { heard.push_back(ok ? "passed" : "not passed"); });
    Answer("getRealName", "OnCheck", {true});
    Game::SDK->ShowRealName([&](const std::string& mid, const std::string& uid) { heard.push_back(mid + "/" + uid); },
                            [&] { heard.push_back("failed"); });
    Answer("showRealName", "OnRealSuc", {std::string("m1"), std::string("u1")});
    // A null success callback is allowed when only the failure matters. Answer picks the callback
    // of this second call, not the one already answered.
    Game::SDK->ShowRealName(nullptr, [&] { heard.push_back("failed"); });
    Answer("showRealName", "OnRealFail");
    EXPECT_EQ(heard, (std::vector<std::string>{"passed", "m1/u1", "failed"}));
}

// Java may call back on a thread of its own, while game state belongs to the game's thread.
// Answers from elsewhere therefore have to wait until a frame runs them.
TEST_F(PemberHelperTest, AnAnswerFromAnotherThreadActsOnlyAtTheNextFrame) {
    std::vector<std::pair<std::string, bool>> answers;
    Game::SDK->BuyProduct("quill_lucky_two", [&](const std::string& id, bool ok) { answers.emplace_back(id, ok); });
    Game::SDK->Login();
    // Both callbacks are fetched here, on the test's thread, so the other thread does nothing but
    // invoke them.
    auto payment = bridge->Proxy("payment");
    auto login = bridge->Proxy("wxLogin");
    std::thread platform([&] {
        payment->Invoke("OnPaySuc", {std::string("quill_lucky_two")});
        login->Invoke("OnLoginSuc", {std::string("late-token")});
    });
    // Joining first proves the point: both answers have certainly been given by now, so the empty
    // list below means they were held back and not merely late.
    platform.join();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Game::SDK->Logined());
    // This frame runs the held answers: the purchase callback and the signed-in state. The sign-in
    // result is read after one further frame, since it is reported through a later step than the
    // state itself.
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"quill_lucky_two", true}}));
    EXPECT_TRUE(Game::SDK->Logined());
    Frames(1);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "late-token"}}));
}

TEST_F(PemberHelperTest, ThePrivacyAnswerIsStoredAndSetsTheSplashTick) {
    // The tick is looked up once and used for both answers, which works because the splash stays
    // alive throughout the test.
    auto* tick = app->GetWorld().Find("Splash")->GetComponent<Mossvale::SplashView>()->SelectImage();
    ASSERT_NE(tick, nullptr);
    // The index 1 selects the privacy callback, the second one handed to initSDK.
    Answer("initSDK", "OnConfirm", {true}, 1);
    Frames(2);
    // The default of -1 tells a missing entry from a stored refusal, which is 0 and is checked
    // further down.
    EXPECT_EQ(app->Prefs().GetInt(Mossvale::SplashView::PrivacyKey, -1), 1);
    EXPECT_TRUE(tick->ActiveSelf());
    Answer("initSDK", "OnConfirm", {false}, 1);
    Frames(2);
    EXPECT_EQ(app->Prefs().GetInt(Mossvale::SplashView::PrivacyKey, -1), 0);
    EXPECT_FALSE(tick->ActiveSelf());
}

// The order arrives through the first callback of initSDK. Entry is barred immediately, before a
// frame has run, so the start-up cannot slip into the game while the restart is pending.
TEST_F(PemberHelperTest, TheSdksLogoutOrderStopsTheStartUpAndRestartsTheGame) {
    Answer("initSDK", "OnLogoutGame");
    EXPECT_FALSE(Game::SDK->CanEnterGame());
    // The restart itself is carried out by the frame loop, not inside the callback.
    Frames(2);
    EXPECT_EQ(app->Restarts(), 1);
    // The restarted game has a gateway of its own, which lets it in.
    ASSERT_NE(Game::SDK, nullptr);
    // Game::SDK is read afresh from here on, because a pointer taken before the restart would
    // belong to the old gateway. Reaching the preload again shows that the bar on entry did not
    // carry over.
    EXPECT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    EXPECT_TRUE(Game::SDK->CanEnterGame());
}

}  // namespace
