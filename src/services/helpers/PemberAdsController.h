// The publisher build's own rewarded-advert stack: one PemberAds per unit,
// as the store build's advert controller keeps them. The publisher helper
// makes the controller at Init but shows adverts through its bridge's
// "adsShow", and nothing calls the controller, so the stack stays inert: a
// unit's advert never has a client and is never ready.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "tov/platform/AdsType.h"
#include "tov/platform/SDKCallbacks.h"
#include "services/helpers/PemberRewardedAd.h"

namespace Mossvale {

// One rewarded unit.
class PemberAds {
public:
    explicit PemberAds(std::string name) : name(std::move(name)) {}

    void LoadAds() {}
    void CreateAndLoadRewardedAd() {}
    bool IsReady() const { return rewardedAd.CanShowAd(); }
    // Keeps the answer and the placement and asks the gateway to show the unit.
    void ShowAds(TovFramework::AdsCallback callback, int position);

    const std::string& Name() const { return name; }

private:
    std::string name;
    PemberRewardedAd rewardedAd;
    TovFramework::AdsCallback mCallback;
    bool isReward = false;
    std::int32_t loadNum = 0;
    std::int32_t adsPosition = 0;
};

class PemberAdsController {
public:
    // Makes the unit's PemberAds for an unknown rewarded unit; nothing else.
    void LoadAds(const std::string& ads, TovFramework::AdsType adsType);
    // Only a known rewarded unit whose advert may be shown.
    bool AdsReady(const std::string& ads, TovFramework::AdsType adsType) const;
    void ShowAds(const std::string& ads, TovFramework::AdsType adsType, TovFramework::AdsCallback callback, int index);

    const PemberAds* Unit(const std::string& ads) const;

private:
    std::map<std::string, std::unique_ptr<PemberAds>> rewardedAds;
};

}  // namespace Mossvale
