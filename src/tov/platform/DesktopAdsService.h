// The desktop's advert service: a computer has no advert network. It starts
// at once and answers every load with no advert, so no advert is ever ready.
#pragma once
#include "tov/platform/MobileAdsService.h"

namespace TovFramework {

class DesktopAdsService final : public IMobileAdsService {
public:
    static constexpr const char* NoAdvert = "There is no advert network on this computer.";

    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void Initialize(std::function<void()> onComplete) override;
    void LoadRewardedAd(const std::string&, LoadAnswer answer) override;
};

}  // namespace TovFramework
