// The helper for iOS: the store build's advert and store controllers, Sign
// in with Apple (the Apple sign-in component it adds to its own object), a
// notch measured from the screen, and a silent check of the stored Apple id
// at Init. The privacy and real-name steps are not offered: the start-up
// passes the real-name step when the start button is pressed with the
// consent tick set. The Apple id itself is kept by NetworkManager.
#pragma once
#include <string>

#include "tov/platform/HelperControllers.h"
#include "tov/platform/ScreenService.h"
#include "tov/platform/SDKHelperBase.h"

namespace TovFramework {
class AppleSignInComponent;
}

namespace Mossvale {

class IosSDKHelper final : public TovFramework::SDKHelperBase {
public:
    static constexpr const char* TypeName = "Mossvale.IosSDKHelper";

    // "True|141|0", "False|0|0": the notch report of a screen.
    static std::string NotchReport(const TovFramework::ScreenFacts& screen);

    bool AdsIsReady(const std::string& ads, TovFramework::AdsType adsType) override;
    void GetNotch() override;
    void GoRatePage() override {}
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
    void ShowRealName(TovFramework::RealNameSuccess, TovFramework::RealNameFailure) override {}
    void GetRealName(TovFramework::RealNameAnswer) override {}
    std::string GetChannel() override { return "appstore"; }
    std::string GetChannelType() override { return "channel"; }
    void EventLog(const TovFramework::EventLogArgs&) override {}

    bool Offers(TovFramework::SDKOperation operation) const override;

protected:
    void Update() override;

private:
    // The advert controller and the store controller (iAPController).
    TovFramework::HelperControllers controllers;
    TovFramework::AppleSignInComponent* sign = nullptr;  // on the helper's object
};

}  // namespace Mossvale
