/*
 * Routes adverts and purchases to the controllers that Init makes, and answers sign-in, sign-out
 * and the real-name calls on the spot. Until Init has made a controller, its calls find none and
 * do nothing. Update must keep running for the advert controller to move on.
 */
#include "tov/platform/DesktopSDKHelper.h"

#include "tov/platform/SDKComponent.h"

namespace TovFramework {

void DesktopSDKHelper::Init() {
    // Only an unset service is filled in, so one set before Init stays.
    if (!adsService) adsService = Gateway()->Layers().ads;
    if (!storeService) storeService = Gateway()->Layers().store;
    controllers.MakeAds(Gateway()->ControllerHooks(), adsService);
    controllers.MakeStore(Gateway()->ControllerHooks(), storeService);
}

void DesktopSDKHelper::Update() { controllers.Update(); }

bool DesktopSDKHelper::AdsIsReady(const std::string& ads, AdsType adsType) {
    return controllers.Ads() && controllers.Ads()->AdsReady(ads, adsType);
}

// With no controller the callback is dropped without an answer.
void DesktopSDKHelper::ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) {
    if (auto* controller = controllers.Ads()) controller->ShowAds(ads, adsType, std::move(callback), index);
}

void DesktopSDKHelper::LoadAds(const std::string& ads, AdsType adsType) {
    if (auto* controller = controllers.Ads()) controller->LoadAds(ads, adsType);
}

void DesktopSDKHelper::BuyProduct(const std::string& id, PurchaseCallback callback) {
    // The store controller takes over the callback and answers it.
    if (auto* store = controllers.Store()) store->BuyProductID(id, std::move(callback));
}

void DesktopSDKHelper::Login() { Gateway()->LoginFail(LoginUnavailable); }

void DesktopSDKHelper::Logout() { Gateway()->LogoutSuc(""); }

std::string DesktopSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

// The one placeholder serves as both ids.
void DesktopSDKHelper::ShowRealName(RealNameSuccess suc, RealNameFailure) {
    if (suc) suc(RealNamePlaceholder, RealNamePlaceholder);
}

void DesktopSDKHelper::GetRealName(RealNameAnswer callback) {
    if (callback) callback(false);
}

}  // namespace TovFramework
