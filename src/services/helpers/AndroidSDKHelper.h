// The store build's helper for Android: purchases through the store
// controller (IAPController), adverts through the advert controller
// (AdsController), Google sign-in through LoginController, and the store's
// in-app review flow. Its privacy and real-name steps answer fixed values
// so that start-up passes. It takes the engine's current activity on its
// first frame.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "services/helpers/LoginController.h"
#include "tov/platform/HelperControllers.h"
#include "tov/platform/PlatformBridge.h"
#include "tov/platform/ReviewService.h"
#include "tov/platform/SDKHelperBase.h"

namespace Mossvale {

class AndroidSDKHelper final : public TovFramework::SDKHelperBase {
public:
    static constexpr const char* TypeName = "Mossvale.AndroidSDKHelper";
    static constexpr const char* RealNameMid = "123123";
    static constexpr const char* RealNameUid = "456456";

    bool AdsIsReady(const std::string& ads, TovFramework::AdsType adsType) override;
    void GetNotch() override {}
    void GoRatePage() override;
    void HideBanner(const std::string&) override {}
    bool IsShowRateForm() override { return true; }
    void ShowAds(const std::string& ads, TovFramework::AdsType adsType, TovFramework::AdsCallback callback,
                 int index) override;
    void ShowBanner(const std::string&) override {}
    void GamePause() override {}
    void GameResume() override {}
    void LoadAds(const std::string& ads, TovFramework::AdsType adsType) override;
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void DestroyAds(const std::string&, TovFramework::AdsType) override {}
    void BuyProduct(const std::string& id, TovFramework::PurchaseCallback callback) override;
    void Init() override;
    void Event(const std::string&) override {}
    void EventLabel(const std::string&, const std::string&) override {}
    void PlayerLevel(int) override {}
    void Login() override;
    void LoginSilent() override;
    void Logout() override;
    std::string GetDeviceId() override;
    void AttDone(const std::string&) override {}
    void ShowPrivacy(int) override {}
    void ShowRealName(TovFramework::RealNameSuccess suc, TovFramework::RealNameFailure fail) override;
    void GetRealName(TovFramework::RealNameAnswer callback) override;
    std::string GetChannel() override { return "pembergame"; }
    std::string GetChannelType() override { return "guest"; }
    void EventLog(const TovFramework::EventLogArgs&) override {}

    bool Offers(TovFramework::SDKOperation operation) const override {
        return operation != TovFramework::SDKOperation::ShowPrivacy;
    }

    TovFramework::BridgeObject HostActivity() const { return mHostActivity; }
    bool Reviewing() const { return playReviewInfo != nullptr; }

protected:
    void Start() override;
    void Update() override;

private:
    // Each rating request runs beside any other with a client of its own.
    Engine::Routine ReviewFlow();

    TovFramework::BridgeObject mHostActivity;
    std::unique_ptr<LoginController> loginController;
    std::shared_ptr<TovFramework::IReviewManager> rm;
    std::shared_ptr<TovFramework::ReviewInfo> playReviewInfo;
    // The advert controller and the store controller (iAPController).
    TovFramework::HelperControllers controllers;
};

}  // namespace Mossvale
