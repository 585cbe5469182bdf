/*
 * Plays the platform's part by answering through the gateway or the given callback. Adverts and
 * purchases answer later from a routine, the rest before the call returns. The gateway is used
 * untested, so it must be in place before those calls.
 */
#include "tov/platform/DefaultSDKHelper.h"

#include <utility>

#include "engine/core/Log.h"
#include "tov/platform/SDKComponent.h"

namespace TovFramework {

// Both parameters are taken by value, so the coroutine keeps its own copies through the wait.
Engine::Routine DefaultSDKHelper::AnswerAfter(double seconds, std::function<void()> answer) {
    co_await Engine::WaitForSeconds(seconds);
    answer();
}

void DefaultSDKHelper::GetNotch() { Gateway()->NotchInfo(NotchReport); }

void DefaultSDKHelper::ShowAds(const std::string& ads, AdsType, AdsCallback callback, int) {
    if (!callback) return;
    // The id is copied into the answer because the caller's string may be gone a second later.
    StartRoutine(AnswerAfter(AdsSeconds, [ads, callback = std::move(callback)] { callback(ads, true); }));
}

void DefaultSDKHelper::BuyProduct(const std::string& id, PurchaseCallback callback) {
    if (!callback) return;
    StartRoutine(AnswerAfter(PurchaseSeconds, [id, callback = std::move(callback)] { callback(id, true); }));
}

// A set-up without a token signs nobody in: an empty token would reach the
// save server as an account.
void DefaultSDKHelper::Login() {
    const std::string& token = Gateway()->TestSignInToken();
    if (token.empty()) {
        Engine::Log::Warning(NoTestToken);
        Gateway()->LoginFail(NoTestToken);
        return;
    }
    Gateway()->LoginSuc(token);
}

void DefaultSDKHelper::Logout() { Gateway()->LogoutSuc(""); }

std::string DefaultSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

// The failure callback is never used.
void DefaultSDKHelper::ShowRealName(RealNameSuccess suc, RealNameFailure) {
    if (suc) suc(RealNameMid, RealNameUid);
}

void DefaultSDKHelper::GetRealName(RealNameAnswer callback) {
    if (callback) callback(false);
}

}  // namespace TovFramework
