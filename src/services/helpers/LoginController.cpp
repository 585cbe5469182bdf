/*
 * Passes sign-in operations by name to static methods of one Java class; Init opens the class and
 * must come before the other calls, which use its handle and activity.
 */
#include "services/helpers/LoginController.h"

#include <utility>

namespace Mossvale {

LoginController::LoginController(std::shared_ptr<TovFramework::IPlatformBridge> bridge_, std::string webClientId_)
    : bridge(std::move(bridge_)), webClientId(std::move(webClientId_)) {}

void LoginController::Init(TovFramework::BridgeObject activity) {
    mHostActivity = activity;
    // Without a bridge the controller stays idle, as Send makes the same check.
    if (!bridge) return;
    mLoginUtility = bridge->OpenClass(GoogleLogin).AsObject();
    bridge->CallStatic(mLoginUtility, "Init", {mHostActivity, webClientId});
}

void LoginController::Login() { Send("Login"); }

void LoginController::LoginSilent() { Send("LoginSilent"); }

void LoginController::Logout() { Send("Logout"); }

void LoginController::Send(const std::string& operation) {
    if (bridge) bridge->CallStatic(mLoginUtility, operation, {mHostActivity});
}

}  // namespace Mossvale
