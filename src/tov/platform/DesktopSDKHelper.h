// The desktop build's platform helper: a computer without phone services.
// Its Init makes the advert and store controllers through the game's hooks
// over the helper's advert and store services: the gateway's, which on a
// computer load no advert and never start, unless a test set others before Init
// (adverts are never ready and purchases never answered without the hooks).
// Each frame it lets the advert controller act on what its service reported.
// Sign-in is not available, and the real-name dialog passes at once. Events
// go nowhere.
#pragma once
#include <memory>
#include <string>

#include "tov/platform/HelperControllers.h"
#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKHelperBase.h"
#include "tov/platform/StoreService.h"

namespace TovFramework {

class DesktopSDKHelper : public SDKHelperBase {
public:
    static constexpr const char* RealNamePlaceholder = "desktop";
    static constexpr const char* LoginUnavailable = "Sign-in is not available on this computer.";
    // The store build's channel.
    static constexpr const char* Channel = "pembergame";

    bool AdsIsReady(const std::string& ads, AdsType adsType) override;
    void GetNotch() override {}
    void GoRatePage() override {}
    void HideBanner(const std::string&) override {}
    bool IsShowRateForm() override { return true; }
    void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) override;
    void ShowBanner(const std::string&) override {}
    void GamePause() override {}
    void GameResume() override {}
    void LoadAds(const std::string& ads, AdsType adsType) override;
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void DestroyAds(const std::string&, AdsType) override {}
    void BuyProduct(const std::string& id, PurchaseCallback callback) override;
    void Init() override;
    void Event(const std::string&) override {}
    void EventLabel(const std::string&, const std::string&) override {}
    void PlayerLevel(int) override {}
    void Login() override;
    void LoginSilent() override {}
    void Logout() override;
    std::string GetDeviceId() override;
    void AttDone(const std::string&) override {}
    void ShowPrivacy(int) override {}
    void ShowRealName(RealNameSuccess suc, RealNameFailure fail) override;
    void GetRealName(RealNameAnswer callback) override;
    std::string GetChannel() override { return Channel; }
    std::string GetChannelType() override { return "guest"; }
    void EventLog(const EventLogArgs&) override {}

    IAdsController* AdsController() const { return controllers.Ads(); }
    IStoreController* StoreController() const { return controllers.Store(); }

protected:
    void Update() override;

    // The platform's services behind the controllers; Init takes the
    // gateway's (the desktop's as shipped) for any still unset.
    std::shared_ptr<IMobileAdsService> adsService;
    std::shared_ptr<IStoreService> storeService;

private:
    HelperControllers controllers;
};

}  // namespace TovFramework
