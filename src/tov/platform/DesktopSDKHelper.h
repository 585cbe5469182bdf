// The desktop build's platform helper: a computer without phone services.
// Its Init makes the advert and store controllers through the game's hooks
// over the helper's advert and store services: the desktop's, which load no
// advert and never start, unless a build or a test set others before Init
// (adverts are never ready and purchases never answered without the hooks).
// Each frame it lets the advert controller act on what its service reported.
// Sign-in is not available, and the real-name dialog passes at once. Events
// go nowhere.
#pragma once
#include <memory>
#include <string>

#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKControllers.h"
#include "tov/platform/StoreService.h"
#include "tov/platform/SDKHelperBase.h"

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

    IAdsController* AdsController() const { return adsController.get(); }
    IStoreController* StoreController() const { return storeController.get(); }

protected:
    void Update() override;

    // The platform's services behind the controllers; Init takes the
    // desktop's for any still unset. Declared before the controllers, which
    // use them, so they go after them.
    std::shared_ptr<IMobileAdsService> adsService;
    std::shared_ptr<IStoreService> storeService;

private:
    std::unique_ptr<IAdsController> adsController;
    std::unique_ptr<IStoreController> storeController;
};

}  // namespace TovFramework
