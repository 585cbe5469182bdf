// The advert component, reached as Game::Ads: the game asks for rewarded
// adverts here and each call goes on to the platform gateway. It also holds
// the settings of the game's advert account, read from its scene record:
// the ids of the two rewarded units ("rewardedUnit1", "rewardedUnit2") and
// the test devices ("testDeviceIds"). An empty unit id is a unit the build
// has not set up: it never loads and is never ready.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "tov/platform/AdsType.h"
#include "tov/platform/SDKCallbacks.h"

namespace TovFramework {

class AdsComponent : public Engine::Component {
public:
    void Configure(const nlohmann::json& fields) override;

    // The gateway's AdsReady, ShowAds, LoadAds and HideBanner; without a
    // gateway never ready and never answered. A test may stand in for the
    // advert network by overriding the first two.
    virtual bool IsReady(const std::string& name, AdsType adsType) const;
    virtual void ShowAds(const std::string& name, AdsType adsType, AdsCallback callback, int index);
    void LoadAds(const std::string& name, AdsType adsType) const;
    void HideBanner(const std::string& ads) const;
    // No build shows banners: nothing to wait for.
    void ShowBanner() const {}

    // Unit 1 or 2; "" for any other number.
    const std::string& RewardedUnit(int unit) const;
    void SetRewardedUnits(std::string unit1, std::string unit2);
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds; }
    void SetTestDeviceIds(std::vector<std::string> ids) { testDeviceIds = std::move(ids); }

private:
    std::string rewardedUnit1;
    std::string rewardedUnit2;
    std::vector<std::string> testDeviceIds;
};

}  // namespace TovFramework
