// The publisher build's helper for Android: everything goes through one
// class of the publisher's Android side, "com.vantaro.game.AppUtility",
// called by name through the platform bridge (initialisation, adverts,
// payment, sign-in, the privacy and real-name dialogs, the channel and
// platform events). Answers come back through the callback objects of
// PemberCallbacks.h, made afresh for every call; each answer acts on the
// main thread, at the helper's next frame when it came from another thread.
// Payments send the price and title of the publisher's tables
// (PemberIAPController); a product without an entry is not sold.
#pragma once
#include <memory>
#include <string>

#include "services/helpers/PemberAdsController.h"
#include "tov/platform/MainLoopHandOver.h"
#include "tov/platform/PlatformBridge.h"
#include "tov/platform/SDKHelperBase.h"

namespace Mossvale {

class PemberAndroidSDKHelper final : public TovFramework::SDKHelperBase {
public:
    static constexpr const char* TypeName = "Mossvale.PemberAndroidSDKHelper";
    static constexpr const char* AppUtility = "com.vantaro.game.AppUtility";
    static constexpr const char* EmptyToken = "token is empty";

    ~PemberAndroidSDKHelper() override;

    bool AdsIsReady(const std::string& ads, TovFramework::AdsType adsType) override;
    void GetNotch() override {}
    void GoRatePage() override {}
    void HideBanner(const std::string&) override {}
    bool IsShowRateForm() override { return true; }
    void ShowAds(const std::string& ads, TovFramework::AdsType adsType, TovFramework::AdsCallback callback,
                 int index) override;
    void ShowBanner(const std::string&) override {}
    void GamePause() override {}
    void GameResume() override {}
    void LoadAds(const std::string&, TovFramework::AdsType) override {}
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void DestroyAds(const std::string&, TovFramework::AdsType) override {}
    void BuyProduct(const std::string& id, TovFramework::PurchaseCallback callback) override;
    void Init() override;
    void Event(const std::string& id) override;
    void EventLabel(const std::string& id, const std::string& label) override;
    void PlayerLevel(int) override {}
    void Login() override;
    void LoginSilent() override;
    void Logout() override;
    std::string GetDeviceId() override;
    void AttDone(const std::string&) override {}
    void ShowPrivacy(int index) override;
    void ShowRealName(TovFramework::RealNameSuccess suc, TovFramework::RealNameFailure fail) override;
    void GetRealName(TovFramework::RealNameAnswer callback) override;
    std::string GetChannel() override;
    std::string GetChannelType() override;
    void EventLog(const TovFramework::EventLogArgs& args) override;

    // Asks the publisher's side for paid orders the game was not told of and
    // passes each product id to `callback`. Nothing in the game asks.
    static void QueryMissOrder(std::function<void(const std::string& productId)> callback);

    const PemberAdsController* AdsController() const { return adsController.get(); }

protected:
    void Update() override;

private:
    // A static call on AppUtility; "not available" answers as none.
    static TovFramework::BridgeResult CallUtility(const std::string& operation, const TovFramework::BridgeArgs& args);
    // What the SDK's logout order and the privacy dialog's answer do.
    void LogoutGame();
    void PrivacyAnswered(bool agreed);

    // Set once by Init on the main thread; the static operation reaches the
    // bridge and this run's hand-over through them.
    static inline TovFramework::BridgeObject mAppUtility;
    static inline TovFramework::BridgeObject mHostActivity;
    static inline std::weak_ptr<TovFramework::IPlatformBridge> utilityBridge;
    static inline std::weak_ptr<TovFramework::MainLoopHandOver> utilityHandOver;

    std::shared_ptr<TovFramework::IPlatformBridge> bridge;
    std::shared_ptr<TovFramework::MainLoopHandOver> handOver = std::make_shared<TovFramework::MainLoopHandOver>();
    std::unique_ptr<PemberAdsController> adsController;
};

}  // namespace Mossvale
