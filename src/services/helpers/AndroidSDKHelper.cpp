/*
 * Forwards the game's platform calls to the advert, store and login controllers, which Init builds
 * from the gateway's layers. Calls that need a missing controller do nothing, or answer false for
 * advert readiness. The review flow runs beside this as a routine that waits on the review
 * service's requests.
 */
#include "services/helpers/AndroidSDKHelper.h"

#include <utility>

#include "tov/platform/AndroidActivity.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

// Init passes this activity to the login controller, so Start has to run first for sign-in to
// receive it.
void AndroidSDKHelper::Start() { mHostActivity = TovFramework::AndroidActivity::Read(*Gateway()->Layers().bridge); }

void AndroidSDKHelper::Update() { controllers.Update(); }

void AndroidSDKHelper::Init() {
    const auto& layers = Gateway()->Layers();
    controllers.MakeAds(Gateway()->ControllerHooks(), layers.ads);
    controllers.MakeStore(Gateway()->ControllerHooks(), layers.store);
    loginController = std::make_unique<LoginController>(layers.bridge, Gateway()->SignInWebClientId());
    loginController->Init(mHostActivity);
}

bool AndroidSDKHelper::AdsIsReady(const std::string& ads, TovFramework::AdsType adsType) {
    return controllers.Ads() && controllers.Ads()->AdsReady(ads, adsType);
}

// Without an advert controller the callback is dropped and gets no answer.
void AndroidSDKHelper::ShowAds(const std::string& ads, TovFramework::AdsType adsType,
                               TovFramework::AdsCallback callback, int index) {
    if (auto* controller = controllers.Ads()) controller->ShowAds(ads, adsType, std::move(callback), index);
}

void AndroidSDKHelper::LoadAds(const std::string& ads, TovFramework::AdsType adsType) {
    if (auto* controller = controllers.Ads()) controller->LoadAds(ads, adsType);
}

// As with adverts, a missing store controller means the purchase callback is never called.
void AndroidSDKHelper::BuyProduct(const std::string& id, TovFramework::PurchaseCallback callback) {
    if (auto* store = controllers.Store()) store->BuyProductID(id, std::move(callback));
}

void AndroidSDKHelper::Login() {
    if (loginController) loginController->Login();
}

void AndroidSDKHelper::LoginSilent() {
    if (loginController) loginController->LoginSilent();
}

// The game stays signed in until the Java side reports LogoutSuc.
void AndroidSDKHelper::Logout() {
    if (loginController) loginController->Logout();
}

std::string AndroidSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

// Answers before returning, so the caller's success code runs inside this call; the failure
// callback is not used.
void AndroidSDKHelper::ShowRealName(TovFramework::RealNameSuccess suc, TovFramework::RealNameFailure) {
    if (suc) suc(RealNameMid, RealNameUid);
}

void AndroidSDKHelper::GetRealName(TovFramework::RealNameAnswer callback) {
    if (callback) callback(false);
}

void AndroidSDKHelper::GoRatePage() { StartRoutine(ReviewFlow()); }

// A failed request ends the flow silently; the player's answer is never known.
Engine::Routine AndroidSDKHelper::ReviewFlow() {
    rm = Gateway()->Layers().review->NewManager();
    // A later rating request replaces rm, so this local copy keeps the flow's own manager alive
    // across the waits.
    const auto client = rm;
    const auto request = client->RequestReviewFlow();
    auto requested = Engine::WaitUntil([request] { return request->IsDone(); });
    co_await requested;
    const auto info = request->Result();
    // Both checks are needed before the info is dereferenced: a request can be done and still hold
    // an error or no result.
    if (!request->Error().empty() || !info) co_return;
    // Reviewing() tests this pointer, which is cleared once the launch is done, whatever its
    // outcome.
    playReviewInfo = std::make_shared<TovFramework::ReviewInfo>(*info);
    const auto launch = client->LaunchReviewFlow(*playReviewInfo);
    auto launched = Engine::WaitUntil([launch] { return launch->IsDone(); });
    co_await launched;
    playReviewInfo = nullptr;
}

}  // namespace Mossvale
