/*
 * Keeps one rewarded advert loaded, shows it and tells the outcome to the callback given to
 * ShowAds. The callbacks of the advert service do no work themselves: they post it to the
 * main-loop hand-over, where the members are then changed. LoadFinished attaches the events to a
 * new advert, and both Closed and FailedToShow start the next load. IsReady also serves as the
 * retry after failed loads, limited by `loadNum`.
 */
#include "services/RewardAds.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/AdsLoadedEventArgs.h"
#include "services/EventSDKController.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The advert's analytics steps.
constexpr int StepOpened = 3;
constexpr int StepPaid = 4;
constexpr int StepClosedRewarded = 5;
constexpr int StepClosed = 6;

// Null while no controller is set, so callers check the result.
IEventSDKController* Analytics() { return Mossvale::EventSDKController; }

}  // namespace

RewardAds::RewardAds(std::string name_, TovFramework::IMobileAdsService& service_,
                     std::shared_ptr<TovFramework::MainLoopHandOver> handOver_)
    : service(service_), handOver(std::move(handOver_)), name(std::move(name_)) {}

RewardAds::~RewardAds() {
    if (rewardedAd) rewardedAd->Destroy();
}

// ---- Loading ----

void RewardAds::LoadAds() {
    // An advert that can still be shown is kept. One that is used up is replaced.
    if (!rewardedAd || !rewardedAd->CanShowAd()) StartLoad();
}

void RewardAds::StartLoad() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    service.LoadRewardedAd(name, [handOver = handOver, this](std::shared_ptr<TovFramework::IRewardedAd> ad,
                                                              const std::string& error) {
        // The error is a reference that may end with this callback, so the posted task carries its
        // own copy.
        handOver->Post([this, ad = std::move(ad), error] { LoadFinished(ad, error); });
    });
}

// A failed load is not retried here: the next readiness question does that.
void RewardAds::LoadFinished(std::shared_ptr<TovFramework::IRewardedAd> ad, const std::string& error) {
    // `loadNum` is left alone on failure, so failed tries use up the allowance that IsReady
    // spends.
    if (!ad || !error.empty()) return;
    loadNum = 0;
    if (auto* events = TovFramework::Game::Event) events->Fire(this, AdsLoadedEventArgs::Create(*events, name));
    // Two loads that ran side by side: the later answer is kept.
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = std::move(ad);
    rewardedAd->SetEvents(Events());
}

bool RewardAds::IsReady() {
    if (rewardedAd && rewardedAd->CanShowAd()) return true;
    if (loadNum < MaxReadinessLoads) {
        ++loadNum;
        StartLoad();
    }
    // Still false after a load was started, since its answer arrives later through the main loop.
    // Once MaxReadinessLoads tries are spent without a success, asking starts no more loads.
    return false;
}

// ---- Showing ----

// Every event of the advert waits for the main loop.
TovFramework::RewardedAdEvents RewardAds::Events() {
    TovFramework::RewardedAdEvents events;
    events.opened = [handOver = handOver, this] { handOver->Post([this] { Step(StepOpened); }); };
    events.closed = [handOver = handOver, this] { handOver->Post([this] { Closed(); }); };
    events.failedToShow = [handOver = handOver, this](const std::string& error) {
        handOver->Post([this, error] { FailedToShow(error); });
    };
    events.paid = [handOver = handOver, this](const TovFramework::AdValue& value) {
        handOver->Post([this, value] { Paid(value); });
    };
    return events;
}

void RewardAds::ShowAds(TovFramework::AdsCallback callback, int position) {
    // Reset along with the callback and the position before Show, because the events of this
    // advert read all three. A reward left from the previous advert would make Closed report the
    // wrong step.
    isReward = false;
    mCallback = std::move(callback);
    adsPosition = position;
    if (!rewardedAd) return;
    // The advert may be let go while it shows (a readiness question reloads).
    const auto ad = rewardedAd;
    ad->Show([handOver = handOver, this] { handOver->Post([this] { Rewarded(); }); });
}

void RewardAds::Rewarded() {
    isReward = true;
    Answer(true);
}

void RewardAds::Closed() {
    // The shown advert is let go and its successor requested at once, so that the next offer need
    // not wait for a readiness question.
    StartLoad();
    // The choice rests on whether Rewarded has already run for this advert.
    Step(isReward ? StepClosedRewarded : StepClosed);
}

void RewardAds::FailedToShow(const std::string& error) {
    Engine::Log::Warning("A rewarded advert failed to show (" + error + "); the offer is told and a new one loads.");
    // The callback is told before StartLoad replaces the advert.
    Answer(false);
    isReward = false;
    StartLoad();
}

// The callback may ask for the next advert, which replaces it: it runs from a copy.
void RewardAds::Answer(bool rewarded) {
    if (!mCallback) return;
    const auto callback = mCallback;
    callback(name, rewarded);
}

void RewardAds::Paid(const TovFramework::AdValue& value) {
    Step(StepPaid);
    // The amount comes in millionths of the currency unit: 25,000 becomes 0.025.
    const float revenue = static_cast<float>(value.value) / 1000000.0f;
    auto* analytics = Analytics();
    if (!analytics) return;
    analytics->AppFlyerAds(revenue, value.currencyCode);
    // The ordered form keeps "value" before "source", where the plain JSON type would sort the
    // keys.
    analytics->Track("video_value", nlohmann::ordered_json{{"value", revenue}, {"source", static_cast<int>(value.precision)}});
}

// Reports under the position of the latest ShowAds call, and does nothing without a controller.
void RewardAds::Step(int action) const {
    if (auto* analytics = Analytics()) analytics->AdsVideo(adsPosition, action);
}

}  // namespace Mossvale
