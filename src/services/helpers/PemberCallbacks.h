// The callback objects the publisher helper hands its Android bridge, one
// per callback interface of the publisher's SDK. Each received call runs the
// matching handler field with the same arguments, on the main thread (see
// BridgeProxy); an unset handler makes the call do nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tov/platform/BridgeProxy.h"

namespace Mossvale {

using TovFramework::BridgeArgs;
using TovFramework::MainLoopHandOver;

// The SDK asks the game to log out: OnLogoutGame ().
class InitSdkCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostInitSdkCallback";
    explicit InitSdkCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void()> OnLogout;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// The privacy dialog's answer: OnConfirm (bool ok).
class ShowPrivacyCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostShowPrivacyCallback";
    explicit ShowPrivacyCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(bool)> OnOk;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// Sign-in: OnLoginSuc (string token), OnLoginFail (string msg).
class LoginStateCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostLoginStateCallback";
    explicit LoginStateCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(const std::string&)> OnSuc;
    std::function<void(const std::string&)> OnFail;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// The silent sign-in check: OnCheck (bool loged).
class LoginCheckCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostLoginCheckCallback";
    explicit LoginCheckCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(bool)> OnComplete;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// A payment: OnPaySuc (string id), OnPayFail (string msg).
class PaymentCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostPaymentCallback";
    explicit PaymentCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(const std::string&)> OnSuc;
    std::function<void(const std::string&)> OnFail;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// The real-name dialog: OnRealSuc (string mid, string uid), OnRealFail ().
class ShowRealNameCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostShowRealNameCallback";
    explicit ShowRealNameCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(const std::string&, const std::string&)> OnSuc;
    std::function<void()> OnFail;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// The real-name check: OnCheck (bool ok).
class CheckRealNameCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostCheckRealNameCallback";
    explicit CheckRealNameCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(bool)> OnOk;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// A paid order the game was not told of: OnSucQuery (string productId).
class MissOrderCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostMissOrderCallback";
    explicit MissOrderCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void(const std::string&)> OnSuc;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

// A rewarded advert: OnAdsEarned (), OnAdsFail (), OnAdsClose ().
class AdsCallback final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostAdsCallback";
    explicit AdsCallback(std::shared_ptr<MainLoopHandOver> h) : BridgeProxy(Interface, std::move(h)) {}
    std::function<void()> OnEarnedReward;
    std::function<void()> OnFailShow;
    std::function<void()> OnClose;

protected:
    bool Dispatch(const std::string& operation, const BridgeArgs& args) override;
};

}  // namespace Mossvale
