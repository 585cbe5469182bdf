// The advert controller a platform helper routes adverts to: it sets up the
// mobile-ads service (test devices, then the service's start, then a load of
// both rewarded units) and keeps one RewardAds per rewarded unit, made on
// its first load. Every result of the service waits for the helper's next
// frame (Update) and is acted on then, in the order it came. Interstitials
// never load and banners are not shown.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/InterAds.h"
#include "services/RewardAds.h"
#include "tov/platform/MainLoopHandOver.h"
#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKControllers.h"

namespace Mossvale {

class AdsController final : public TovFramework::IAdsController {
public:
    // The advert account's settings.
    struct Settings {
        std::string rewardedUnit1;
        std::string rewardedUnit2;
        std::vector<std::string> testDeviceIds;
    };

    AdsController(TovFramework::IMobileAdsService& service, Settings settings);
    ~AdsController() override;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    bool AdsReady(const std::string& ads, TovFramework::AdsType adsType) override;
    void ShowAds(const std::string& ads, TovFramework::AdsType adsType, TovFramework::AdsCallback callback,
                 int index) override;
    // A unit without an id is not set up: nothing loads.
    void LoadAds(const std::string& ads, TovFramework::AdsType adsType) override;
    void Update() override;

private:
    TovFramework::IMobileAdsService& service;
    Settings settings;
    std::shared_ptr<TovFramework::MainLoopHandOver> handOver;
    std::map<std::string, std::unique_ptr<RewardAds>> rewardedAds;
    std::map<std::string, std::unique_ptr<InterAds>> interAds;
};

}  // namespace Mossvale
