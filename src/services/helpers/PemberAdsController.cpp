/*
 * Keeps one advert object per rewarded unit name and routes calls to it by that name; other advert
 * types and unknown units are ignored or reported as not ready.
 */
#include "services/helpers/PemberAdsController.h"

#include <utility>

#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

// Stores the callback before passing a copy on, so the unit keeps its own.
void PemberAds::ShowAds(TovFramework::AdsCallback callback, int position) {
    isReward = false;
    mCallback = std::move(callback);
    adsPosition = position;
    if (TovFramework::Game::SDK) {
        TovFramework::Game::SDK->ShowAds(name, TovFramework::AdsType::RewardAds, mCallback, adsPosition);
    }
}

void PemberAdsController::LoadAds(const std::string& ads, TovFramework::AdsType adsType) {
    // A known unit is left alone, so loading it again does not discard the callback and position
    // it holds.
    if (adsType != TovFramework::AdsType::RewardAds || rewardedAds.count(ads)) return;
    rewardedAds.emplace(ads, std::make_unique<PemberAds>(ads));
}

bool PemberAdsController::AdsReady(const std::string& ads, TovFramework::AdsType adsType) const {
    const auto* unit = adsType == TovFramework::AdsType::RewardAds ? Unit(ads) : nullptr;
    return unit && unit->IsReady();
}

void PemberAdsController::ShowAds(const std::string& ads, TovFramework::AdsType adsType,
                                  TovFramework::AdsCallback callback, int index) {
    if (adsType != TovFramework::AdsType::RewardAds) return;
    const auto found = rewardedAds.find(ads);
    if (found != rewardedAds.end()) found->second->ShowAds(std::move(callback), index);
}

// The map keeps ownership; the pointer is null for an unknown unit.
const PemberAds* PemberAdsController::Unit(const std::string& ads) const {
    const auto found = rewardedAds.find(ads);
    return found == rewardedAds.end() ? nullptr : found->second.get();
}

}  // namespace Mossvale
