// The platform operations every build's helper offers to the gateway, in
// their fixed order. SDKHelperBase adds the publisher build's few more.
#pragma once
#include <string>

#include "tov/platform/AdsType.h"
#include "tov/platform/SDKCallbacks.h"

namespace TovFramework {

class ISDK {
public:
    virtual ~ISDK() = default;

    virtual void Init() = 0;
    virtual void GetNotch() = 0;
    virtual bool AdsIsReady(const std::string& ads, AdsType adsType) = 0;
    virtual void LoadAds(const std::string& ads, AdsType adsType) = 0;
    // `index` is the placement of the advert.
    virtual void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) = 0;
    virtual void DestroyAds(const std::string& ads, AdsType adsType) = 0;
    virtual void ShowBanner(const std::string& ads) = 0;
    virtual void HideBanner(const std::string& ads) = 0;
    virtual bool IsShowRateForm() = 0;
    virtual void GoRatePage() = 0;
    virtual void GamePause() = 0;
    virtual void GameResume() = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
    virtual void BuyProduct(const std::string& id, PurchaseCallback callback) = 0;
    virtual void PlayerLevel(int level) = 0;
    virtual void Login() = 0;
    virtual void LoginSilent() = 0;
    virtual void Logout() = 0;
    virtual std::string GetDeviceId() = 0;
    virtual void AttDone(const std::string& info) = 0;
    virtual void EventLog(const EventLogArgs& args) = 0;
};

}  // namespace TovFramework
