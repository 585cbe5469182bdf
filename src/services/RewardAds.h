// One rewarded advert unit over the mobile-ads service: loads an advert,
// reloads it after every show and on readiness questions (five in a row at
// most until a load succeeds), shows it, answers the offer when the reward
// is earned or the show fails, and reports the advert's steps and revenue.
// What the service reports is handed to the main loop and acted on there.
#pragma once
#include <memory>
#include <string>

#include "tov/platform/MainLoopHandOver.h"
#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKCallbacks.h"

namespace Mossvale {

class RewardAds {
public:
    // Readiness questions start at most this many loads in a row.
    static constexpr int MaxReadinessLoads = 5;

    RewardAds(std::string name, TovFramework::IMobileAdsService& service,
              std::shared_ptr<TovFramework::MainLoopHandOver> handOver);
    ~RewardAds();
    RewardAds(const RewardAds&) = delete;
    RewardAds& operator=(const RewardAds&) = delete;

    // Loads unless an advert that can still show is kept.
    void LoadAds();
    // An advert is kept and can show; otherwise starts a load while fewer
    // than five in a row were started by this question.
    bool IsReady();
    // Shows the kept advert; `callback` gets (unit, true) when the reward is
    // earned and (unit, false) when the advert fails to show. An advert
    // closed early, or no advert, gives no answer.
    void ShowAds(TovFramework::AdsCallback callback, int position);

private:
    void StartLoad();
    void LoadFinished(std::shared_ptr<TovFramework::IRewardedAd> ad, const std::string& error);
    TovFramework::RewardedAdEvents Events();
    void Rewarded();
    void Closed();
    void FailedToShow(const std::string& error);
    void Paid(const TovFramework::AdValue& value);
    void Answer(bool rewarded);
    void Step(int action) const;

    TovFramework::IMobileAdsService& service;
    std::shared_ptr<TovFramework::MainLoopHandOver> handOver;

    std::string name;
    std::shared_ptr<TovFramework::IRewardedAd> rewardedAd;
    TovFramework::AdsCallback mCallback;
    bool isReward = false;
    int loadNum = 0;
    int adsPosition = 0;
};

}  // namespace Mossvale
