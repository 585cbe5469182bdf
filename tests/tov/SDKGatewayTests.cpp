// The platform gateway with the desktop helper and the tests' helper: which
// helper it makes, what the inbound answers do to its state and events, and
// that an answer from another thread acts only at the gateway's next update.
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestSDKHelper.h"
#include "TovFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tov/core/EventPool.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/LoginEventArgs.h"
#include "tov/platform/LogoutEventArgs.h"
#include "tov/platform/SDKComponent.h"

namespace {

using TovFramework::DesktopSDKHelper;
using TovFramework::SDKComponent;

// Advert and store controllers that record what the helper routes to them.
struct RecordingAds final : TovFramework::IAdsController {
    // Points to the test's own list, which must outlive the controller's use of it. The store
    // controller writes to the same list, so the order across adverts and purchases can be
    // checked.
    std::vector<std::string>* calls;
    explicit RecordingAds(std::vector<std::string>& record) : calls(&record) {}
    bool AdsReady(const std::string& ads, TovFramework::AdsType) override {
        calls->push_back("ready " + ads);
        return true;
    }
    void ShowAds(const std::string& ads, TovFramework::AdsType, TovFramework::AdsCallback callback, int index) override {
        calls->push_back("show " + ads + " " + std::to_string(index));
        // Answers inside the call, so the test sees the result without a frame in between.
        callback(ads, true);
    }
    void LoadAds(const std::string& ads, TovFramework::AdsType) override { calls->push_back("load " + ads); }
};

struct RecordingStore final : TovFramework::IStoreController {
    std::vector<std::string>* calls;
    explicit RecordingStore(std::vector<std::string>& record) : calls(&record) {}
    void Init() override { calls->push_back("store init"); }
    void BuyProductID(const std::string& id, TovFramework::PurchaseCallback callback) override {
        calls->push_back("buy " + id);
        callback(id, true);
    }
};

// Sets up an event pool and a registry of helper types, and notes sign-in and sign-out events as
// they are delivered. The gateway itself is made by the test, since its helper setting must be in
// place before its first frame.
class GatewayTest : public TovFixture {
protected:
    GatewayTest() {
        // Made ahead of the gateway, and so updated before it in a frame. What the gateway fires
        // between frames is delivered in the next one; what it fires during its own update waits
        // one frame longer.
        events = world.CreateObject("GameFramework")->AddComponent<TovFramework::EventPool>();
        // Registered under the name a test gives the gateway as its setting; a name that is
        // missing from the registry makes the gateway fall back to this helper.
        types.Register<DesktopSDKHelper>(SDKComponent::DesktopHelperTypeName);
        TestSDKHelper::Register(types);
        events->Subscribe<TovFramework::LoginEventArgs>([this](const void*, TovFramework::LoginEventArgs& args) {
            logins.emplace_back(args.Suc, args.Info);
        });
        events->Subscribe<TovFramework::LogoutEventArgs>(
            [this](const void*, TovFramework::LogoutEventArgs&) { ++logouts; });
    }

    // The gateway on "Customs" with the given helper setting, after its first frame.
    SDKComponent& Start(const std::string& typeName, Engine::DeviceInfo device = {}) {
        gateway = world.CreateObject("Customs")->AddComponent<SDKComponent>(*events, std::move(device));
        // Has to be set before the frame, because the helper is made during it and is expected
        // right afterwards.
        gateway->SetSDKHelperTypeName(typeName);
        Frame();
        return *gateway;
    }
    // Throws std::bad_cast if the gateway has another helper, so this suits just the tests that
    // start with TestSDKHelper.
    TestSDKHelper& Helper() { return dynamic_cast<TestSDKHelper&>(*gateway->Helper()); }

    TovFramework::EventPool* events = nullptr;
    SDKComponent* gateway = nullptr;
    std::vector<std::pair<bool, std::string>> logins;
    int logouts = 0;
};

// The lines the engine log receives while it lives.
class LogCapture {
public:
    explicit LogCapture(std::filesystem::path path) : file(std::move(path)) { Engine::Log::OpenFile(file.string()); }
    ~LogCapture() { Engine::Log::CloseFile(); }
    int Count(const std::string& fragment) const {
        // Reads the file while the log still has it open, so lines count once they have been
        // written out. A line holding the fragment twice counts once.
        std::ifstream in(file);
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(fragment) != std::string::npos;
        return count;
    }

private:
    std::filesystem::path file;
};

TEST_F(GatewayTest, TheNamedHelperBecomesTheGatewaysChildAndStartUpMayGoOn) {
    Engine::DeviceInfo device;
    device.region = "CN";
    Start(TestSDKHelper::TypeName, device);
    ASSERT_NE(gateway->Helper(), nullptr);
    Engine::GameObject& object = gateway->Helper()->GetGameObject();
    EXPECT_EQ(object.Name(), "SDK Helper");
    EXPECT_EQ(object.Parent(), &gateway->GetGameObject());
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Helper().Gateway(), gateway);
    EXPECT_TRUE(gateway->CanEnterGame());
    EXPECT_TRUE(gateway->IsCN());
    EXPECT_FALSE(gateway->Logined());
}

TEST_F(GatewayTest, ANameThatMakesNoHelperFallsBackToTheDesktopOneWithOneLogLine) {
    // An unregistered name, the default name, a registered type that is no helper, and an empty
    // name. The empty one gets a different log line, since there is no name to report.
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {
        {"TovFramework.NoSuchHelper", "Platform helper 'TovFramework.NoSuchHelper' could not be made"},
        {SDKComponent::DefaultHelperTypeName, "Platform helper 'TovFramework.DefaultSDKHelper' could not be made"},
        {"EventPool", "Platform helper 'EventPool' could not be made"},  // a type, but no helper
        {"", "No platform helper is set"},
    };
    // Registered so that the name can be looked up and the case fails on the type, not on the
    // lookup.
    types.Register<TovFramework::EventPool>("EventPool");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The address difference is the index in cases, so the four cases write to log-0 to log-3
        // and do not count each other's lines.
        LogCapture log(root / (std::string("log-") + std::to_string(&c - cases)));
        Start(c.name);
        EXPECT_NE(dynamic_cast<DesktopSDKHelper*>(gateway->Helper()), nullptr);
        EXPECT_EQ(gateway->Helper()->GetGameObject().Name(), "SDK Helper");
        EXPECT_TRUE(gateway->CanEnterGame());
        EXPECT_FALSE(gateway->IsCN());
        EXPECT_EQ(log.Count(c.logged), 1);
    }
}

TEST_F(GatewayTest, AnEmptyNameTakesTheHelperPlacedInTheScene) {
    Engine::GameObject* placed = world.CreateObject("Placed");
    // A scale other than 1 makes the reset visible when the gateway takes the object over.
    placed->GetTransform().SetLocalScale({2, 2, 2});
    auto* helper = placed->AddComponent<TestSDKHelper>();
    // Start is not used because the placed object's name must also be set before the first frame.
    gateway = world.CreateObject("Customs")->AddComponent<SDKComponent>(*events, Engine::DeviceInfo{});
    gateway->SetSDKHelperTypeName("");
    gateway->SetCustomSDKHelper("Placed");
    Frame();
    EXPECT_EQ(gateway->Helper(), helper);
    EXPECT_EQ(placed->Name(), "SDK Helper");
    EXPECT_EQ(placed->Parent(), &gateway->GetGameObject());
    EXPECT_EQ(placed->GetTransform().LocalScale().y, 1.0f);
    EXPECT_EQ(helper->Gateway(), gateway);
}

// Each outbound operation reaches the helper with its arguments and answers its result.
TEST_F(GatewayTest, OutboundOperationsForwardToTheHelper) {
    Start(TestSDKHelper::TypeName);
    gateway->Init();
    gateway->Event("Ads_SpeedUp");
    gateway->EventLabel("Buy_Gold", "300");
    gateway->EventLog(nlohmann::json::array({"level_up", "level", 4}));
    EXPECT_EQ(Helper().inits, 1);
    EXPECT_EQ(Helper().events, std::vector<std::string>{"Ads_SpeedUp"});
    EXPECT_EQ(Helper().labels, (std::vector<std::pair<std::string, std::string>>{{"Buy_Gold", "300"}}));
    EXPECT_EQ(Helper().logs, std::vector<nlohmann::json>{nlohmann::json::array({"level_up", "level", 4})});
    EXPECT_TRUE(gateway->ShowRate());
    EXPECT_EQ(gateway->GetChannel(), "pembergame");
    EXPECT_EQ(gateway->GetChannelType(), "guest");
    EXPECT_EQ(gateway->GetDeviceId(), "desktop");
}

TEST_F(GatewayTest, NotchReportsTurnTheNotchOnOnlyWithAWholeHeight) {
    Start(TestSDKHelper::TypeName);
    // The flag is right here but the height is not a number; the next report has no height at all.
    // Both leave the notch off.
    gateway->NotchInfo("True|abc|0");
    EXPECT_FALSE(gateway->IsNotch());
    gateway->NotchInfo("true");
    EXPECT_FALSE(gateway->IsNotch());
    gateway->NotchInfo("true|135|0");
    EXPECT_TRUE(gateway->IsNotch());
    EXPECT_EQ(gateway->NotchHeight(), 135.0f);
    // None of these three changes anything: a false flag does not switch a known notch off, TRUE
    // is not an accepted spelling, and 12.5 is not a whole number. The 135 stays.
    gateway->NotchInfo("false|0|0");
    gateway->NotchInfo("TRUE|20|0");
    gateway->NotchInfo("True|12.5|0");
    EXPECT_TRUE(gateway->IsNotch());
    EXPECT_EQ(gateway->NotchHeight(), 135.0f);
    gateway->NotchInfo("True|88|0");
    EXPECT_EQ(gateway->NotchHeight(), 88.0f);
}

TEST_F(GatewayTest, SignInAnswersSetTheFlagAndFireTheirEventsInOrder) {
    Start(TestSDKHelper::TypeName);
    // LoginState takes the capitalised True but not true, unlike NotchInfo, which accepts both
    // spellings.
    gateway->LoginState("true");
    EXPECT_FALSE(gateway->Logined());
    gateway->LoginState("True");
    EXPECT_TRUE(gateway->Logined());
    gateway->LogoutSuc("");
    EXPECT_FALSE(gateway->Logined());

    gateway->LoginSuc("tok");
    // A failed attempt fires its event but does not sign out a player who is already in.
    gateway->LoginFail("x");
    EXPECT_TRUE(gateway->Logined());
    Frame();
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "tok"}, {false, "x"}}));

    // The LogoutSuc above has fired an event too, delivered in the same frame as the sign-ins, so
    // the count starts afresh.
    logouts = 0;
    gateway->LogoutSuc("ignored");
    // Being signed out already does not suppress the event, so two calls give two.
    gateway->LogoutSuc("");
    Frame();
    EXPECT_EQ(logouts, 2);
    EXPECT_FALSE(gateway->Logined());
}

TEST_F(GatewayTest, TheTestHelperSignsInOnRequestOrSilentlyDuringInit) {
    Start(TestSDKHelper::TypeName);
    Helper().failure = "no account";
    // loginSucceeds has not been set yet, so this attempt fails with the text in failure.
    gateway->Login();
    EXPECT_FALSE(gateway->Logined());
    Helper().loginSucceeds = true;
    Helper().token = "token-of-the-test";
    Helper().loginDuringInit = true;
    gateway->Init();
    EXPECT_TRUE(gateway->Logined());
    Frame();
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, "no account"}, {true, "token-of-the-test"}}));
}

// A platform thread's answer is handed to the main loop: nothing changes
// before the gateway's next update, then the answers act in the order sent.
TEST_F(GatewayTest, AnAnswerFromAnotherThreadActsOnlyAtTheNextFrame) {
    Start(TestSDKHelper::TypeName);
    std::thread platform([this] {
        gateway->LoginSuc("tok");
        gateway->LogoutSuc("");
        gateway->LoginSuc("tok2");
        gateway->NotchInfo("true|135|0");
    });
    // After the join the four answers have been sent, so what the checks find unchanged was held
    // back, not late.
    platform.join();
    EXPECT_FALSE(gateway->Logined());
    EXPECT_FALSE(gateway->IsNotch());
    EXPECT_EQ(events->QueuedCount(), 0u);
    Frame();  // the gateway takes them over; the event pool, updated earlier in the frame, delivers at the next
    // Sign-in, sign-out and sign-in applied in order leave the flag set; with the last two swapped
    // it would be false.
    EXPECT_TRUE(gateway->Logined());
    EXPECT_TRUE(gateway->IsNotch());
    Frame();
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "tok"}, {true, "tok2"}}));
    EXPECT_EQ(logouts, 1);
}

// An answer on the main thread comes after those a platform thread sent before it.
TEST_F(GatewayTest, AMainThreadAnswerWaitsForEarlierOnesFromAnotherThread) {
    Start(TestSDKHelper::TypeName);
    std::thread platform([this] { gateway->LoginSuc("early"); });
    platform.join();
    // Were this to act ahead of the waiting sign-in, the sign-in would come last and leave the
    // gateway signed in.
    gateway->LogoutSuc("");
    EXPECT_FALSE(gateway->Logined());
    Frames(2);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "early"}}));
    EXPECT_EQ(logouts, 1);
}

TEST_F(GatewayTest, TheDesktopHelperSignsNobodyInAndPassesTheRealNameStep) {
    Start(SDKComponent::DesktopHelperTypeName);
    gateway->Init();
    gateway->Login();
    gateway->Logout();
    // Login reports a failure, and Logout fires its event even though nobody was signed in. Both
    // come from the main thread, so one frame delivers them.
    Frame();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_FALSE(logins[0].first);
    EXPECT_EQ(logins[0].second, DesktopSDKHelper::LoginUnavailable);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(gateway->Logined());

    std::vector<bool> realName;
    // The answer comes back inside the call, and the dialog's does too, since no frame runs before
    // the checks.
    gateway->GetRealName([&](bool passed) { realName.push_back(passed); });
    std::vector<std::string> dialog;
    gateway->ShowRealName([&](const std::string& mid, const std::string& uid) { dialog = {mid, uid}; },
                          [] { FAIL() << "the desktop dialog never fails"; });
    EXPECT_EQ(realName, std::vector<bool>{false});
    EXPECT_EQ(dialog, (std::vector<std::string>{"desktop", "desktop"}));
    EXPECT_TRUE(gateway->ShowRate());
    EXPECT_EQ(gateway->GetChannelType(), "guest");
}

// Without the game's controllers nothing answers, for as long as one waits.
TEST_F(GatewayTest, TheDesktopHelperNeverAnswersAPurchaseOrAnAdvert) {
    Start(SDKComponent::DesktopHelperTypeName);
    gateway->Init();
    int answers = 0;
    EXPECT_FALSE(gateway->AdsReady("unit-1", TovFramework::AdsType::RewardAds));
    gateway->ShowAds("unit-1", TovFramework::AdsType::RewardAds, [&](const std::string&, bool) { ++answers; }, 5);
    gateway->BuyProduct("quill.60.diamonds", [&](const std::string&, bool) { ++answers; });
    Frames(600);
    // Confirms that the clock really moved; zero answers would prove little if the 600 frames had
    // passed in no time.
    EXPECT_GE(time.GameTime(), 10.0);
    EXPECT_EQ(answers, 0);
}

// With the game's hooks the helper's Init makes both controllers, starts the
// store, hands it over, and routes adverts and purchases to them.
TEST_F(GatewayTest, TheDesktopHelperRoutesToTheControllersTheGamesHooksMake) {
    std::vector<std::string> calls;
    TovFramework::IStoreController* handed = nullptr;
    TovFramework::SDKControllerHooks hooks;
    // The controller is handed over as a unique_ptr, while storeControllerMade below gets a
    // reference to the one the helper keeps.
    hooks.makeAdsController = [&](TovFramework::IMobileAdsService&) { return std::make_unique<RecordingAds>(calls); };
    hooks.makeStoreController = [&](TovFramework::IStoreService&) { return std::make_unique<RecordingStore>(calls); };
    hooks.storeControllerMade = [&](TovFramework::IStoreController& store) { handed = &store; };
    // The order matters: Start makes the helper, the hooks go to the gateway next, and Init then
    // builds the controllers with them.
    Start(SDKComponent::DesktopHelperTypeName);
    gateway->SetControllerHooks(std::move(hooks));
    gateway->Init();
    auto& helper = dynamic_cast<DesktopSDKHelper&>(*gateway->Helper());
    EXPECT_EQ(handed, helper.StoreController());
    std::vector<std::string> answers;
    EXPECT_TRUE(gateway->AdsReady("unit-2", TovFramework::AdsType::RewardAds));
    gateway->ShowAds("unit-2", TovFramework::AdsType::RewardAds,
                     [&](const std::string& unit, bool rewarded) { answers.push_back(unit + (rewarded ? " yes" : " no")); },
                     1);
    gateway->LoadAds("unit-1", TovFramework::AdsType::RewardAds);
    gateway->BuyProduct("quill_novice_gift", [&](const std::string& id, bool ok) { answers.push_back(id + (ok ? " yes" : " no")); });
    // The store's own start comes first, from Init, and then one entry per call made above in the
    // same order.
    EXPECT_EQ(calls, (std::vector<std::string>{"store init", "ready unit-2", "show unit-2 1", "load unit-1",
                                               "buy quill_novice_gift"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"unit-2 yes", "quill_novice_gift yes"}));
}

}  // namespace
