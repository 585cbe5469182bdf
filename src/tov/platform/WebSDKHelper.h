// The helper of a web build, which offers almost nothing: adverts count as
// ready but never show or answer, purchases and sign-in do nothing, the
// privacy and real-name dialogs, the channel and the platform events are not
// offered, and the channel type is "channel". It makes no platform call.
#pragma once
#include <string>

#include "tov/platform/SDKHelperBase.h"

namespace TovFramework {

class WebSDKHelper final : public SDKHelperBase {
public:
    bool AdsIsReady(const std::string&, AdsType) override { return true; }
    void GetNotch() override {}
    void GoRatePage() override {}
    void HideBanner(const std::string&) override {}
    bool IsShowRateForm() override { return true; }
    void ShowAds(const std::string&, AdsType, AdsCallback, int) override {}
    void ShowBanner(const std::string&) override {}
    void GamePause() override {}
    void GameResume() override {}
    void LoadAds(const std::string&, AdsType) override {}
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void DestroyAds(const std::string&, AdsType) override {}
    void BuyProduct(const std::string&, PurchaseCallback) override {}
    void Init() override {}
    void Event(const std::string&) override {}
    void EventLabel(const std::string&, const std::string&) override {}
    void PlayerLevel(int) override {}
    void Login() override {}
    void LoginSilent() override {}
    void Logout() override {}
    std::string GetDeviceId() override;
    void AttDone(const std::string&) override {}
    void ShowPrivacy(int) override {}
    void ShowRealName(RealNameSuccess, RealNameFailure) override {}
    void GetRealName(RealNameAnswer) override {}
    std::string GetChannel() override { return {}; }
    std::string GetChannelType() override { return "channel"; }
    void EventLog(const EventLogArgs&) override {}

    bool Offers(SDKOperation operation) const override;
};

}  // namespace TovFramework
