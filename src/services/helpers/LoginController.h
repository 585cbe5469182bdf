// Google sign-in for the store build, over the Java class
// "com.vantaro.game.googlelogin.GoogleLogin" of the game's Android side,
// called by name through the platform bridge. The Java side gets no
// callback object: it reports to the gateway's inbound operations by
// message (LoginSuc with the account token, LoginFail, LogoutSuc, and
// LoginState "True" when a silent check finds the player signed in).
#pragma once
#include <memory>
#include <string>

#include "tov/platform/PlatformBridge.h"

namespace Mossvale {

class LoginController {
public:
    static constexpr const char* GoogleLogin = "com.vantaro.game.googlelogin.GoogleLogin";

    // `webClientId` is the sign-in project's web client id (a setting).
    LoginController(std::shared_ptr<TovFramework::IPlatformBridge> bridge, std::string webClientId);

    // "Init" (activity, web client id).
    void Init(TovFramework::BridgeObject activity);
    // "Login", "LoginSilent", "Logout", each with the activity.
    void Login();
    void LoginSilent();
    void Logout();

private:
    void Send(const std::string& operation);

    std::shared_ptr<TovFramework::IPlatformBridge> bridge;
    std::string webClientId;
    TovFramework::BridgeObject mLoginUtility;
    TovFramework::BridgeObject mHostActivity;
};

}  // namespace Mossvale
