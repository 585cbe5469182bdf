/*
 * Keeps advert units by id and passes load, show and readiness calls on to the matching one.
 * LoadAds is where units are made, so an id that was never loaded is not ready and cannot be
 * shown. The start-up callback only posts work to the hand-over, and Update runs it, so Update
 * must be called regularly for the first loads to happen.
 */
#include "services/AdsController.h"

#include <utility>

namespace Mossvale {

using TovFramework::AdsType;

AdsController::AdsController(TovFramework::IMobileAdsService& service_, Settings settings_)
    : service(service_), settings(std::move(settings_)),
      handOver(std::make_shared<TovFramework::MainLoopHandOver>()) {
    service.SetiOSAppPauseOnBackground(true);
    TovFramework::RequestConfiguration configuration;
    configuration.testDeviceIds = settings.testDeviceIds;
    service.SetRequestConfiguration(configuration);
    // The callback holds its own share of the hand-over, so posting still works on a live object
    // after the controller is gone. The inner step uses this, and the destructor closes the
    // hand-over for that reason.
    service.Initialize([handOver = handOver, this] {
        handOver->Post([this] {
            LoadAds(settings.rewardedUnit1, AdsType::RewardAds);
            LoadAds(settings.rewardedUnit2, AdsType::RewardAds);
        });
    });
}

// What the service still reports finds the hand-over closed.
AdsController::~AdsController() { handOver->Close(); }

bool AdsController::AdsReady(const std::string& ads, AdsType adsType) {
    switch (adsType) {
        case AdsType::RewardAds: {
            const auto unit = rewardedAds.find(ads);
            // find is used rather than [], so that asking about an unknown id does not add an
            // empty entry.
            return unit != rewardedAds.end() && unit->second->IsReady();
        }
        case AdsType::InterAds: {
            const auto unit = interAds.find(ads);
            return unit != interAds.end() && unit->second->IsReady();
        }
        case AdsType::BannerAds: return false;
    }
    return false;
}

void AdsController::ShowAds(const std::string& ads, AdsType adsType, TovFramework::AdsCallback callback, int index) {
    switch (adsType) {
        case AdsType::RewardAds:
            // For an unknown id nothing is shown and the callback is dropped without being called.
            if (const auto unit = rewardedAds.find(ads); unit != rewardedAds.end()) {
                unit->second->ShowAds(std::move(callback), index);
            }
            return;
        case AdsType::InterAds:
            if (const auto unit = interAds.find(ads); unit != interAds.end()) {
                unit->second->ShowAds(std::move(callback), index);
            }
            return;
        case AdsType::BannerAds: return;
    }
}

void AdsController::LoadAds(const std::string& ads, AdsType adsType) {
    if (ads.empty()) return;
    switch (adsType) {
        case AdsType::RewardAds: {
            // [] adds an empty pointer for a new id, which is filled at once; later loads of the
            // same id reuse that unit.
            auto& unit = rewardedAds[ads];
            if (!unit) unit = std::make_unique<RewardAds>(ads, service, handOver);
            unit->LoadAds();
            return;
        }
        case AdsType::InterAds: {
            auto& unit = interAds[ads];
            if (!unit) unit = std::make_unique<InterAds>(ads);
            unit->LoadAds();
            return;
        }
        case AdsType::BannerAds: return;
    }
}

// Posted work runs here, on the caller's thread.
void AdsController::Update() { handOver->Take(); }

}  // namespace Mossvale
