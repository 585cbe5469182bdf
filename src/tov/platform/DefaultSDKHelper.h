// The helper of the editor and of test set-ups, used when a build names no
// other: it answers as if the platform had said yes. Adverts are always
// ready and pay one second after they are asked for, purchases succeed
// three seconds after (nothing is charged), sign-in succeeds at once with
// the test set-up's token (the gateway's "testSignInToken" setting) and
// sign-out at once, the real-name check answers false and its dialog
// succeeds, and a fixed notch of 135 pixels is reported. Every other
// operation does nothing.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "tov/platform/SDKHelperBase.h"

namespace TovFramework {

class DefaultSDKHelper final : public SDKHelperBase {
public:
    static constexpr const char* NotchReport = "true|135|0";
    static constexpr double AdsSeconds = 1;
    static constexpr double PurchaseSeconds = 3;
    static constexpr const char* RealNameMid = "123123";
    static constexpr const char* RealNameUid = "456456";
    static constexpr const char* NoTestToken = "No test sign-in token is set.";

    bool AdsIsReady(const std::string&, AdsType) override { return true; }
    void GetNotch() override;
    void GoRatePage() override {}
    void HideBanner(const std::string&) override {}
    bool IsShowRateForm() override { return true; }
    void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) override;
    void ShowBanner(const std::string&) override {}
    void GamePause() override {}
    void GameResume() override {}
    void LoadAds(const std::string&, AdsType) override {}
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void DestroyAds(const std::string&, AdsType) override {}
    void BuyProduct(const std::string& id, PurchaseCallback callback) override;
    void Init() override {}
    void Event(const std::string&) override {}
    void EventLabel(const std::string&, const std::string&) override {}
    void PlayerLevel(int) override {}
    void Login() override;
    void LoginSilent() override {}
    void Logout() override;
    std::string GetDeviceId() override;
    void AttDone(const std::string&) override {}
    void ShowPrivacy(int) override {}
    void ShowRealName(RealNameSuccess suc, RealNameFailure fail) override;
    void GetRealName(RealNameAnswer callback) override;
    std::string GetChannel() override { return "pembergame"; }
    std::string GetChannelType() override { return "guest"; }
    void EventLog(const EventLogArgs&) override {}

private:
    // Each wait runs on its own: two purchases both answer, each after its own wait.
    static Engine::Routine AnswerAfter(double seconds, std::function<void()> answer);
};

}  // namespace TovFramework
