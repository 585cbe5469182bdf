// The platform gateway, reached as Game::SDK: every call from the game to the
// platform (adverts, purchases, sign-in, rating, privacy and real-name
// dialogs, platform events, device facts) and every answer the platform sends
// back passes through here. It owns one platform helper, chosen when it
// starts from its type-name setting (or the helper placed in the scene when
// the name is empty), and forwards each operation to it unchanged. It keeps
// the little platform state the game reads: signed in, notch, region and
// whether start-up may go on.
//
// Inbound answers (NotchInfo, LoginSuc, ...) may come from any thread; one
// from another thread waits for the gateway's next update on the main
// thread, and all are acted on there in the order received.
#pragma once
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/platform/Backend.h"
#include "tov/platform/PlatformLayers.h"
#include "tov/platform/SDKControllers.h"
#include "tov/platform/SDKHelperBase.h"

namespace Engine {
class RectTransform;
}

namespace TovFramework {

class EventPool;

class SDKComponent : public Engine::Component {
public:
    static constexpr const char* DefaultHelperTypeName = "TovFramework.DefaultSDKHelper";
    static constexpr const char* DesktopHelperTypeName = "TovFramework.DesktopSDKHelper";
    static constexpr const char* WebHelperTypeName = "TovFramework.WebSDKHelper";
    static constexpr const char* HelperObjectName = "SDK Helper";

    // The sign-in events go to `events`; `device` gives the region and the
    // device id the helpers answer.
    SDKComponent(EventPool& events, Engine::DeviceInfo device);

    ~SDKComponent() override;

    // The scene record: "sdkHelperTypeName" (the helper's full type name),
    // "customSdkHelper" (the path of a scene object carrying a helper, used
    // only when the type name is empty), and the helpers' account settings
    // "testSignInToken" (the default helper's sign-in token) and
    // "signInWebClientId" (the web client id of the store build's sign-in
    // project), empty as shipped and never logged.
    void Configure(const nlohmann::json& fields) override;
    // Settings read when the gateway starts (its first frame).
    void SetSDKHelperTypeName(std::string typeName) { m_SDKHelperTypeName = std::move(typeName); }
    const std::string& SDKHelperTypeName() const { return m_SDKHelperTypeName; }
    void SetCustomSDKHelper(std::string objectPath) { m_CustomSDKHelper = std::move(objectPath); }
    // How a helper's Init makes its advert and store controllers; set by the
    // game at start-up, before the preload calls Init.
    void SetControllerHooks(SDKControllerHooks hooks) { controllerHooks = std::move(hooks); }
    const SDKControllerHooks& ControllerHooks() const { return controllerHooks; }
    // The platform's services the helper works over; set before the gateway
    // starts (unset layers are the desktop's).
    void SetPlatformLayers(PlatformLayers set);
    const PlatformLayers& Layers() const { return layers; }
    const std::string& TestSignInToken() const { return testSignInToken; }
    void SetTestSignInToken(std::string token) { testSignInToken = std::move(token); }
    const std::string& SignInWebClientId() const { return signInWebClientId; }
    void SetSignInWebClientId(std::string id) { signInWebClientId = std::move(id); }
    // Whether the helper offers the operation (false before a helper exists).
    bool Offers(SDKOperation operation) const { return sdk && sdk->Offers(operation); }

    // Outbound: each forwards to the helper's operation of the same name
    // (AdsReady to AdsIsReady, ShowRate to IsShowRateForm) and answers its
    // result; before a helper exists they do nothing and answer false or "".
    void Init();
    void GetNotch();
    bool AdsReady(const std::string& ads, AdsType adsType);
    void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index);
    void LoadAds(const std::string& ads, AdsType adsType);
    void DestroyAds(const std::string& ads, AdsType adsType);
    void ShowBanner(const std::string& ads);
    void HideBanner(const std::string& ads);
    void GamePause();
    void GameResume();
    bool ShowRate();
    void GoRatePage();
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);
    // Fixed ids of the advert and shop buttons ("Ads_SpeedUp", "Click_BuyEnergy", ...).
    void Event(const std::string& id);
    // "Unlock_Tile", "Unlock_Palace", "Unlock_Animal", "Buy_Gold", ... with a number as text.
    void EventLabel(const std::string& id, const std::string& label);
    void BuyProduct(const std::string& id, PurchaseCallback callback);
    void PlayerLevel(int level);
    void Login();
    void LoginSilent();
    void Logout();
    std::string GetDeviceId();
    // 1 user agreement, 2 privacy policy, 3 children's privacy, 4 age rating.
    void ShowPrivacy(int index);
    void ShowRealName(RealNameSuccess suc, RealNameFailure fail);
    void GetRealName(RealNameAnswer callback);
    std::string GetChannel();
    std::string GetChannelType();
    void EventLog(const EventLogArgs& args);

    // Inbound, from the helper or its platform, on any thread.
    // "flag|height|0": "true" or "True" reports a notch of that whole height.
    void NotchInfo(std::string info);
    // Only "True" signs in.
    void LoginState(std::string info);
    // Signs in; fires LoginEventArgs (true, the account token).
    void LoginSuc(std::string info);
    // Fires LoginEventArgs (false, the platform's text); the flag stays.
    void LoginFail(std::string info);
    // Signs out; fires LogoutEventArgs.
    void LogoutSuc(std::string info);
    // The tracking-authorisation answer, for the helper's AttDone.
    void ATTRequest(std::string info);
    // A platform message naming one of the six inbound operations above;
    // another name is dropped with a log line. The platform bridge's messages
    // come here.
    void Message(const std::string& operation, std::string info);

    bool Logined() const { return logined; }
    bool IsCN() const { return isCN; }
    bool IsNotch() const { return mIsNotch; }
    float NotchHeight() const { return mNotchHeight; }
    bool CanEnterGame() const { return canEnterGame; }
    void SetCanEnterGame(bool value) { canEnterGame = value; }
    SDKHelperBase* Helper() const { return sdk; }
    const Engine::DeviceInfo& Device() const { return device; }

    // With a notch: the rectangle's upper anchor stops below it.
    void SetNotch(Engine::RectTransform& rect) const;
    // With a notch: the rectangle moves down by `height` times the notch's share of the screen.
    void SetNotchPosition(Engine::RectTransform& rect, float height) const;

protected:
    void Start() override;
    void Update() override;

private:
    enum class Inbound { Notch, LoginState, LoginSuc, LoginFail, LogoutSuc, ATTRequest };

    SDKHelperBase* CreateHelper();
    SDKHelperBase* Adopt(std::unique_ptr<Engine::Component> made);
    void Receive(Inbound operation, std::string info);
    void TakePending();
    void Act(Inbound operation, const std::string& info);
    float ScreenHeight() const;

    EventPool& events;
    Engine::DeviceInfo device;
    std::thread::id mainThread;

    std::string m_SDKHelperTypeName = DefaultHelperTypeName;
    std::string m_CustomSDKHelper;
    bool mIsNotch = false;
    float mNotchHeight = 0;
    SDKHelperBase* sdk = nullptr;  // on the gateway's child "SDK Helper", which dies with it
    bool isCN = false;
    bool logined = false;
    bool canEnterGame = false;
    SDKControllerHooks controllerHooks;
    PlatformLayers layers = PlatformLayers::Desktop();
    std::string testSignInToken;
    std::string signInWebClientId;

    std::mutex pendingMutex;
    std::vector<std::pair<Inbound, std::string>> pending;
};

}  // namespace TovFramework
