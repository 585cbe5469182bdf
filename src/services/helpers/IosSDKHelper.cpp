/*
 * Connects the game to the advert and store controllers and to Sign in with Apple, and measures
 * the notch from the screen size. Results of sign-in and notch calls go to the gateway and are not
 * returned. The stored Apple id links the two login paths: Login writes it to the network manager,
 * and LoginSilent later asks Apple whether it is still authorized.
 */
#include "services/helpers/IosSDKHelper.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "frame/startup/Mossvale.h"
#include "services/NetworkManager.h"
#include "tov/platform/AppleSignInComponent.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

using TovFramework::ScreenOrientation;

// Sorts the sides by orientation so that one set of width rules serves portrait and landscape. A
// 1170 x 2532 screen gives "True|141|0" either way up.
std::string IosSDKHelper::NotchReport(const TovFramework::ScreenFacts& screen) {
    int shortSide = 0;
    int longSide = 0;
    switch (screen.orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            shortSide = screen.width;
            longSide = screen.height;
            break;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            shortSide = screen.height;
            longSide = screen.width;
            break;
        default:
            return "False|0|0";
    }
    // A screen counts as notched when its long side is more than twice the short one: 750 x 1334
    // is not, since 1334 is below 1500.
    if (longSide <= 2 * shortSide) return "False|0|0";
    int height = 0;
    if (shortSide == 1170 || shortSide == 1284) {
        height = 141;
    } else if (shortSide == 1080) {
        height = 150;
    } else if (shortSide == 1125) {
        height = 132;
    } else {
        // The whole-number division comes first, so the height is a multiple of 44: 828 / 414 * 44
        // gives 88, and 1242 gives 132.
        height = shortSide / 414 * 44;
    }
    return "True|" + std::to_string(height) + "|0";
}

void IosSDKHelper::Init() {
    const auto& layers = Gateway()->Layers();
    controllers.MakeAds(Gateway()->ControllerHooks(), layers.ads);
    controllers.MakeStore(Gateway()->ControllerHooks(), layers.store);
    sign = GetGameObject().AddComponent<TovFramework::AppleSignInComponent>(layers.appleSignIn);
    // Has to come after the component is added, because LoginSilent returns at once while sign is
    // null.
    LoginSilent();
}

void IosSDKHelper::Update() { controllers.Update(); }

// The real-name steps have empty bodies in this helper, so a caller waiting for their callbacks
// would wait for ever.
bool IosSDKHelper::Offers(TovFramework::SDKOperation operation) const {
    using TovFramework::SDKOperation;
    return operation != SDKOperation::ShowPrivacy && operation != SDKOperation::ShowRealName &&
           operation != SDKOperation::GetRealName;
}

bool IosSDKHelper::AdsIsReady(const std::string& ads, TovFramework::AdsType adsType) {
    return controllers.Ads() && controllers.Ads()->AdsReady(ads, adsType);
}

// With no advert controller the callback is dropped unanswered.
void IosSDKHelper::ShowAds(const std::string& ads, TovFramework::AdsType adsType, TovFramework::AdsCallback callback,
                           int index) {
    if (auto* controller = controllers.Ads()) controller->ShowAds(ads, adsType, std::move(callback), index);
}

void IosSDKHelper::LoadAds(const std::string& ads, TovFramework::AdsType adsType) {
    if (auto* controller = controllers.Ads()) controller->LoadAds(ads, adsType);
}

void IosSDKHelper::BuyProduct(const std::string& id, TovFramework::PurchaseCallback callback) {
    if (auto* store = controllers.Store()) store->BuyProductID(id, std::move(callback));
}

void IosSDKHelper::GetNotch() { Gateway()->NotchInfo(NotchReport(Gateway()->Layers().screen->Screen())); }

// An Apple error is passed on as it is and leaves the stored Apple id.
void IosSDKHelper::Login() {
    if (!sign) return;
    sign->Login([this](const std::string& error, const TovFramework::AppleUser& user) {
        if (!error.empty()) {
            Gateway()->LoginFail(error);
            return;
        }
        // The id is stored before success is reported, so whatever LoginSuc sets off already finds
        // it. A missing network manager does not stop the login.
        if (auto* network = Mossvale::NetworkManager) network->SetAppleId(user.userId);
        Gateway()->LoginSuc(user.identityToken);
    });
}

void IosSDKHelper::LoginSilent() {
    auto* network = Mossvale::NetworkManager;
    // With no stored id there is no account to ask about, so a first run ends here silently.
    if (!sign || !network || network->AppleId().empty()) return;
    sign->GetCredentialState(network->AppleId(), [this](TovFramework::AppleCredentialState state) {
        // Other credential states are not reported, and the stored id is left as it is.
        if (state == TovFramework::AppleCredentialState::Authorized) Gateway()->LoginState("True");
    });
}

// Apple is not told, and the stored Apple id stays.
void IosSDKHelper::Logout() { Gateway()->LogoutSuc(""); }

std::string IosSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

}  // namespace Mossvale
