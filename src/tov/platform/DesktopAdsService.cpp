/*
 * Both calls answer before returning; a load's answer is a null advert with the reason as text.
 */
#include "tov/platform/DesktopAdsService.h"

#include "engine/core/Log.h"

namespace TovFramework {

void DesktopAdsService::Initialize(std::function<void()> onComplete) {
    Engine::Log::Info(std::string(NoAdvert) + " No rewarded advert will be ready.");
    if (onComplete) onComplete();
}

void DesktopAdsService::LoadRewardedAd(const std::string&, LoadAnswer answer) {
    if (answer) answer(nullptr, NoAdvert);
}

}  // namespace TovFramework
