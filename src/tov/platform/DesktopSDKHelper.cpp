#include "tov/platform/DesktopSDKHelper.h"

#include "tov/platform/DesktopAdsService.h"
#include "tov/platform/DesktopStoreService.h"
#include "tov/platform/SDKComponent.h"

namespace TovFramework {

// The store is handed to the game before it starts, so a store that answers
// its start at once finds the wallet ready to read it.
void DesktopSDKHelper::Init() {
    if (!adsService) adsService = std::make_shared<DesktopAdsService>();
    if (!storeService) storeService = std::make_shared<DesktopStoreService>();
    const SDKControllerHooks& hooks = Gateway()->ControllerHooks();
    if (hooks.makeAdsController) adsController = hooks.makeAdsController(*adsService);
    if (hooks.makeStoreController) storeController = hooks.makeStoreController(*storeService);
    if (!storeController) return;
    if (hooks.storeControllerMade) hooks.storeControllerMade(*storeController);
    storeController->Init();
}

void DesktopSDKHelper::Update() {
    if (adsController) adsController->Update();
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
