#include "tov/platform/DesktopSDKHelper.h"

#include "tov/platform/SDKComponent.h"

namespace TovFramework {

void DesktopSDKHelper::Init() {
    const SDKControllerHooks& hooks = Gateway()->ControllerHooks();
    if (hooks.makeAdsController) adsController = hooks.makeAdsController();
    if (hooks.makeStoreController) storeController = hooks.makeStoreController();
    if (!storeController) return;
    storeController->Init();
    if (hooks.storeControllerMade) hooks.storeControllerMade(*storeController);
}

bool DesktopSDKHelper::AdsIsReady(const std::string& ads, AdsType adsType) {
    return adsController && adsController->AdsReady(ads, adsType);
}

void DesktopSDKHelper::ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) {
    if (adsController) adsController->ShowAds(ads, adsType, std::move(callback), index);
}

void DesktopSDKHelper::LoadAds(const std::string& ads, AdsType adsType) {
    if (adsController) adsController->LoadAds(ads, adsType);
}

void DesktopSDKHelper::BuyProduct(const std::string& id, PurchaseCallback callback) {
    if (storeController) storeController->BuyProductID(id, std::move(callback));
}

void DesktopSDKHelper::Login() { Gateway()->LoginFail(LoginUnavailable); }

void DesktopSDKHelper::Logout() { Gateway()->LogoutSuc(""); }

std::string DesktopSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

void DesktopSDKHelper::ShowRealName(RealNameSuccess suc, RealNameFailure) {
    if (suc) suc(RealNamePlaceholder, RealNamePlaceholder);
}

void DesktopSDKHelper::GetRealName(RealNameAnswer callback) {
    if (callback) callback(false);
}

}  // namespace TovFramework
