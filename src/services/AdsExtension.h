// The one call through which every offer shows a rewarded advert. It counts
// the daily watch-ads task as soon as an advert is ready (whatever the
// advert's outcome), plays it through the advert component, answers the
// offer, and then counts the advert badge on a reward or shows a tip when
// the advert failed to show. No advert ready: a tip and false, and the offer
// is never answered. An advert closed before its reward answers nothing.
#pragma once
#include <functional>
#include <string>

#include "services/AdsPosition.h"
#include "tov/platform/AdsType.h"

namespace TovFramework {
class AdsComponent;
}

namespace Mossvale {

class AdsExtension {
public:
    static constexpr const char* NotReadyTip = "AdsIsNotReady";
    static constexpr const char* PlayFailTip = "AdsPlayFail";

    // The answer may come after the asking form has closed: `SucAction`
    // must hold nothing that can dangle by then.
    // Without an advert component no advert is ready.
    static bool ShowAds(TovFramework::AdsComponent* adsComponent, const std::string& adsName,
                        TovFramework::AdsType adsType, std::function<void(bool rewarded)> SucAction,
                        AdsPosition index);
};

}  // namespace Mossvale
