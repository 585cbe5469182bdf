// The one call that shows a rewarded advert for an offer. Without a ready
// advert it shows the tip "AdsIsNotReady" and answers false; with one it
// counts the daily watch-ads task, plays it and answers true, and the
// offer's callback hears whether the reward was earned (a failure also
// shows the tip "AdsPlayFail").
#pragma once
#include <functional>
#include <string>

#include "tov/platform/AdsComponent.h"

namespace Mossvale {

// Where an advert is offered, for the reports.
enum class AdsPosition { AddEnergy = 1, AddWork = 2, DropBox = 3, LuckyReward = 4, SpeedUp = 5, AddFood = 6, DiamondBubble = 7 };

class AdsExtension {
public:
    // The configuration entry naming the rewarded advert unit.
    static constexpr const char* RewardUnitConfig = "Ads.RewardUnit";

    static bool ShowAds(TovFramework::AdsComponent* ads, const std::string& unit, TovFramework::AdsType type,
                        std::function<void(bool)> callback, AdsPosition position);
    // The rewarded advert unit of the configuration ("" without one).
    static std::string RewardUnit();
};

}  // namespace Mossvale
