// A build's platform helper: the one object behind the gateway (SDKComponent)
// that talks to the platform. Every build's helper overrides all thirty
// operations, in this order; one the platform does not offer does nothing
// and never calls its callback. Helpers answer the gateway's inbound
// operations (LoginSuc, NotchInfo, ...) through Gateway(), from any thread.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "tov/platform/ISDK.h"

namespace TovFramework {

class SDKComponent;

// The thirty helper operations, in their slot order.
enum class SDKOperation {
    AdsIsReady, GetNotch, GoRatePage, HideBanner, IsShowRateForm, ShowAds, ShowBanner, GamePause, GameResume,
    LoadAds, StartLevel, FinishLevel, FailLevel, DestroyAds, BuyProduct, Init, Event, EventLabel, PlayerLevel,
    Login, LoginSilent, Logout, GetDeviceId, AttDone, ShowPrivacy, ShowRealName, GetRealName, GetChannel,
    GetChannelType, EventLog,
};

class SDKHelperBase : public Engine::Component, public ISDK {
public:
    bool AdsIsReady(const std::string& ads, AdsType adsType) override = 0;
    void GetNotch() override = 0;
    void GoRatePage() override = 0;
    void HideBanner(const std::string& ads) override = 0;
    bool IsShowRateForm() override = 0;
    void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) override = 0;
    void ShowBanner(const std::string& ads) override = 0;
    void GamePause() override = 0;
    void GameResume() override = 0;
    void LoadAds(const std::string& ads, AdsType adsType) override = 0;
    void StartLevel(const std::string& level) override = 0;
    void FinishLevel(const std::string& level) override = 0;
    void FailLevel(const std::string& level) override = 0;
    void DestroyAds(const std::string& ads, AdsType adsType) override = 0;
    void BuyProduct(const std::string& id, PurchaseCallback callback) override = 0;
    void Init() override = 0;
    virtual void Event(const std::string& id) = 0;
    virtual void EventLabel(const std::string& id, const std::string& label) = 0;
    void PlayerLevel(int level) override = 0;
    void Login() override = 0;
    void LoginSilent() override = 0;
    void Logout() override = 0;
    std::string GetDeviceId() override = 0;
    void AttDone(const std::string& info) override = 0;
    // 1 user agreement, 2 privacy policy, 3 children's privacy, 4 age rating.
    virtual void ShowPrivacy(int index) = 0;
    virtual void ShowRealName(RealNameSuccess suc, RealNameFailure fail) = 0;
    virtual void GetRealName(RealNameAnswer callback) = 0;
    virtual std::string GetChannel() = 0;
    virtual std::string GetChannelType() = 0;
    void EventLog(const EventLogArgs& args) override = 0;

    // False for an operation this build's platform does not offer: it does
    // nothing and never calls its callback, so a caller must not wait for one.
    virtual bool Offers(SDKOperation) const { return true; }

    // The gateway that adopted this helper; set before the helper's first frame.
    SDKComponent* Gateway() const { return gateway; }

private:
    friend class SDKComponent;
    SDKComponent* gateway = nullptr;
};

}  // namespace TovFramework
