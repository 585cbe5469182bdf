/*
 * Carries the game's platform calls to static methods of the publisher's Java class, and brings
 * the answers back through callback objects. Init opens the bridge and the class, hands over the
 * logout and privacy callbacks, and then checks for a signed-in player. Calls go through
 * CallUtility, while answers pass through the shared hand-over that Update takes on the main loop.
 * From there they reach the gateway, the event pool or the caller's own callback.
 */
#include "services/helpers/PemberAndroidSDKHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Presentation.h"
#include "engine/platform/Application.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/SplashView.h"
#include "services/AdsPosition.h"
#include "services/PrivcySelectEventArgs.h"
#include "services/helpers/PemberCallbacks.h"
#include "services/helpers/PemberIAPController.h"
#include "tov/core/BaseComponent.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/AndroidActivity.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

using TovFramework::BridgeArgs;
using TovFramework::BridgeResult;
using TovFramework::BridgeValue;

namespace {

// A placement's name, as "SpeedUp"; one outside the list goes as its number.
std::string PositionName(int index) {
    static const char* const names[] = {"AddEnergy", "AddWork", "DropBox", "LuckyReward",
                                        "SpeedUp",   "AddFood", "DiamondBubble"};
    // The lookup relies on AddEnergy being 1 and the names following the enum's order without a
    // gap: 5 gives "SpeedUp", while 0 gives "0".
    if (index >= static_cast<int>(AdsPosition::AddEnergy) && index <= static_cast<int>(AdsPosition::DiamondBubble)) {
        return names[index - 1];
    }
    return std::to_string(index);
}

BridgeValue FromJson(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    // Must be tested before is_number, which is true for integers too and would send 3 as the
    // double 3.0.
    if (value.is_number_integer()) return value.get<std::int32_t>();
    if (value.is_number()) return value.get<double>();
    // Null, arrays and objects become an empty value, which keeps the later arguments in their
    // places.
    return std::monostate{};
}

}  // namespace

// Callback objects are given the hand-over and several of their handlers capture this, so it is
// closed before the helper's members go.
PemberAndroidSDKHelper::~PemberAndroidSDKHelper() { handOver->Close(); }

void PemberAndroidSDKHelper::Update() { handOver->Take(); }

// The bridge is held weakly here, so a call made while none is alive returns NotAvailable and
// touches nothing.
BridgeResult PemberAndroidSDKHelper::CallUtility(const std::string& operation, const BridgeArgs& args) {
    const auto utility = utilityBridge.lock();
    return utility ? utility->CallStatic(mAppUtility, operation, args) : BridgeResult::NotAvailable();
}

void PemberAndroidSDKHelper::Init() {
    bridge = Gateway()->Layers().bridge;
    // These weak handles and the class below must be set before the first CallUtility, or initSDK
    // would not reach the Java side.
    utilityBridge = bridge;
    utilityHandOver = handOver;
    mAppUtility = bridge->OpenClass(AppUtility).AsObject();
    mHostActivity = TovFramework::AndroidActivity::Read(*bridge);

    // Both stay with the publisher's side for the whole run.
    auto logout = std::make_shared<InitSdkCallback>(handOver);
    logout->OnLogout = [this] { LogoutGame(); };
    auto privacy = std::make_shared<ShowPrivacyCallback>(handOver);
    privacy->OnOk = [this](bool agreed) { PrivacyAnswered(agreed); };
    // Level and unlocked tile are read at this moment, so the player's data must be in place
    // before Init.
    CallUtility("initSDK", {UserInfo::CurUser().Level, UserInfo::CurMapInfo().UnlockTile,
                            std::shared_ptr<TovFramework::BridgeProxy>(logout),
                            std::shared_ptr<TovFramework::BridgeProxy>(privacy)});
    LoginSilent();
    adsController = std::make_unique<PemberAdsController>();
}

// The preload stops its start-up while the game may not be entered; the
// restart makes a new gateway, which lets it in again.
void PemberAndroidSDKHelper::LogoutGame() {
    Gateway()->SetCanEnterGame(false);
    if (TovFramework::Game::Base) TovFramework::Game::Base->Restart();
}

void PemberAndroidSDKHelper::PrivacyAnswered(bool agreed) {
    if (auto* presentation = Engine::Presentation::Of(GetWorld())) {
        auto& prefs = presentation->App().Prefs();
        prefs.SetInt(SplashView::PrivacyKey, agreed ? 1 : 0);
        // Saved before the event is fired, so a listener that reads the preference finds the new
        // answer. A refusal is stored too, as 0.
        prefs.Save();
    }
    if (auto* events = TovFramework::Game::Event) {
        auto args = events->Acquire<PrivcySelectEventArgs>();
        args->Agree = agreed;
        // The arguments are moved into the pool and must not be used after this.
        events->Fire(this, std::move(args));
    }
}

// Unit and type are ignored, so the same question is asked whichever advert the caller names.
bool PemberAndroidSDKHelper::AdsIsReady(const std::string&, TovFramework::AdsType) {
    return CallUtility("adsReady", {}).AsBool();
}

// The offer's unit is not sent; an advert closed before its reward answers nothing.
void PemberAndroidSDKHelper::ShowAds(const std::string& ads, TovFramework::AdsType, TovFramework::AdsCallback callback,
                                     int index) {
    // AdsCallback here is the object handed to the Java side, not the answer function
    // TovFramework::AdsCallback.
    auto answer = std::make_shared<AdsCallback>(handOver);
    // The unit name and callback are captured by value because the reward can come long after this
    // call has returned.
    answer->OnEarnedReward = [ads, callback] {
        if (callback) callback(ads, true);
    };
    answer->OnFailShow = [ads, callback] {
        if (callback) callback(ads, false);
    };
    CallUtility("adsShow", {std::string(), PositionName(index), std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

// The answer names the product that was asked for, whatever id the
// publisher reports back.
void PemberAndroidSDKHelper::BuyProduct(const std::string& id, TovFramework::PurchaseCallback callback) {
    const auto price = PemberIAPController::PemberProducts(id);
    const auto title = PemberIAPController::PemberProdectDes(id);
    // Price and title must both be known before they are dereferenced below. For an unknown
    // product the callback gets no answer at all, not even false.
    if (!price || !title) {
        Engine::Log::Info("The publisher's store does not sell '" + id + "'; the purchase is not started.");
        return;
    }
    auto answer = std::make_shared<PaymentCallback>(handOver);
    answer->OnSuc = [id, callback](const std::string&) {
        if (callback) callback(id, true);
    };
    answer->OnFail = [id, callback](const std::string&) {
        if (callback) callback(id, false);
    };
    CallUtility("payment", {id, *price, *title, std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

// Uses the same operation as EventLabel and fills the label's place, so both send three arguments.
void PemberAndroidSDKHelper::Event(const std::string& id) {
    CallUtility("sdkEvent", {mHostActivity, id, std::string()});
}

void PemberAndroidSDKHelper::EventLabel(const std::string& id, const std::string& label) {
    CallUtility("sdkEvent", {mHostActivity, id, label});
}

void PemberAndroidSDKHelper::Login() {
    auto answer = std::make_shared<LoginStateCallback>(handOver);
    answer->OnSuc = [this](const std::string& token) {
        // A success without a token is turned into a failure, so LoginSuc is not called from here
        // with an empty token.
        if (token.empty()) {
            Gateway()->LoginFail(EmptyToken);
        } else {
            Gateway()->LoginSuc(token);
        }
    };
    answer->OnFail = [this](const std::string& message) { Gateway()->LoginFail(message); };
    CallUtility("wxLogin", {std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

void PemberAndroidSDKHelper::LoginSilent() {
    auto answer = std::make_shared<LoginCheckCallback>(handOver);
    answer->OnComplete = [this](bool loged) {
        // A player who is not signed in causes no report, so silence after Init is a normal
        // outcome.
        if (loged) Gateway()->LoginState("True");
    };
    CallUtility("wxCheckLogin", {std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

// The publisher's side is not told: the player is signed out of the game only.
void PemberAndroidSDKHelper::Logout() { Gateway()->LogoutSuc(""); }

std::string PemberAndroidSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

// The consent answers come through the privacy callback handed over at Init.
void PemberAndroidSDKHelper::ShowPrivacy(int index) { CallUtility("showPrivacy", {index}); }

// Both callbacks move into the answer object, which lets them outlast this call.
void PemberAndroidSDKHelper::ShowRealName(TovFramework::RealNameSuccess suc, TovFramework::RealNameFailure fail) {
    auto answer = std::make_shared<ShowRealNameCallback>(handOver);
    answer->OnSuc = std::move(suc);
    answer->OnFail = std::move(fail);
    CallUtility("showRealName", {std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

void PemberAndroidSDKHelper::GetRealName(TovFramework::RealNameAnswer callback) {
    auto answer = std::make_shared<CheckRealNameCallback>(handOver);
    answer->OnOk = std::move(callback);
    CallUtility("getRealName", {std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

// Asks the Java side on each call; nothing is cached here.
std::string PemberAndroidSDKHelper::GetChannel() { return CallUtility("getChannel", {}).AsString(); }

std::string PemberAndroidSDKHelper::GetChannelType() { return CallUtility("getChannelType", {}).AsString(); }

void PemberAndroidSDKHelper::EventLog(const TovFramework::EventLogArgs& args) {
    BridgeArgs values;
    // Array elements become the call's arguments in order: ["lv", 3, null] sends "lv", 3 and an
    // empty value. Anything but an array sends none, and unlike Event the activity is not added.
    if (args.is_array()) {
        for (const auto& element : args) values.push_back(FromJson(element));
    }
    CallUtility("sdkEvent", values);
}

void PemberAndroidSDKHelper::QueryMissOrder(std::function<void(const std::string& productId)> callback) {
    const auto live = utilityHandOver.lock();
    // Without a live hand-over the answer could not be brought back to the main loop, so the query
    // is not sent and the callback stays unanswered.
    if (!live) return;
    auto answer = std::make_shared<MissOrderCallback>(live);
    answer->OnSuc = std::move(callback);
    CallUtility("queryMissOrder", {std::shared_ptr<TovFramework::BridgeProxy>(answer)});
}

}  // namespace Mossvale
