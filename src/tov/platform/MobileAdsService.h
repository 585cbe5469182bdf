// The platform's mobile-ads service, as the game's advert controller uses
// it: set-up, loading a rewarded advert for a unit, and the loaded advert
// with its show and its events. A phone build puts its advert network behind
// this; the desktop has none (DesktopAdsService) and the tests script one.
//
// Any answer or event may come on a thread of the service's own.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TovFramework {

// What an advert's impression earned: micro-units of a currency.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    std::int64_t value = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
};

// What a loaded advert reports while it is shown.
struct RewardedAdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void(const AdValue& value)> paid;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual void SetEvents(RewardedAdEvents events) = 0;
    // False once the advert was shown or has expired.
    virtual bool CanShowAd() const = 0;
    // `onReward` runs when the player has earned the reward.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
};

class IMobileAdsService {
public:
    // The loaded advert, or none with the error.
    using LoadAnswer = std::function<void(std::shared_ptr<IRewardedAd> ad, const std::string& error)>;

    virtual ~IMobileAdsService() = default;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, LoadAnswer answer) = 0;
};

}  // namespace TovFramework
