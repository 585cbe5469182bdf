/*
 * Wraps one advert show with its bookkeeping: the request is reported first, readiness decides
 * whether to go on, and the outcome comes back later through Answered. A true result means only
 * that the show was started, not that a reward was earned.
 */
#include "services/AdsExtension.h"

#include <utility>

#include "frame/kits/IUIExtension.h"
#include "progression/BadgeManager.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "services/EventSDKController.h"
#include "tov/platform/AdsComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int StepAsked = 2;

void Answered(bool rewarded, const std::function<void(bool)>& SucAction) {
    // The offer is answered first, on success and failure alike; the badge and the advert total
    // follow only on a reward.
    if (SucAction) SucAction(rewarded);
    if (rewarded) {
        if (auto* badges = Mossvale::BadgeManager) badges->AddAdsNum();
        if (auto* analytics = Mossvale::EventSDKController) analytics->Ads();
        return;
    }
    IUIExtension().OpenTipForm(AdsExtension::PlayFailTip);
}

}  // namespace

bool AdsExtension::ShowAds(TovFramework::AdsComponent* adsComponent, const std::string& adsName,
                           TovFramework::AdsType adsType, std::function<void(bool)> SucAction, AdsPosition index) {
    const int position = static_cast<int>(index);
    if (auto* analytics = Mossvale::EventSDKController) analytics->AdsVideo(position, StepAsked);
    // The request has already been reported by now, so analytics also counts taps that found no
    // advert.
    if (!adsComponent || !adsComponent->IsReady(adsName, adsType)) {
        IUIExtension().OpenTipForm(NotReadyTip);
        return false;
    }
    if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::WatchAds), 1);
    // The answer is moved into the callback, which outlives this call.
    adsComponent->ShowAds(
        adsName, adsType,
        [SucAction = std::move(SucAction)](const std::string&, bool rewarded) { Answered(rewarded, SucAction); },
        position);
    return true;
}

}  // namespace Mossvale
