// The tests' advert service, scripted by the test: loads succeed, fail or
// wait for the test; a shown advert opens, pays the given micro-units, and
// then gives the reward and closes, fails to show, closes early, or does
// nothing more; and every answer can come from a worker thread. It records
// the set-up, the loads per unit and the shows.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tov/platform/MobileAdsService.h"

class TestAdsService final : public TovFramework::IMobileAdsService {
public:
    enum class Load { Succeed, Fail, Wait };
    enum class Show { RewardThenClose, FailToShow, CloseEarly, Nothing };

    // The script.
    Load load = Load::Succeed;
    Show show = Show::RewardThenClose;
    std::vector<std::int64_t> paidMicros;  // one paid event each, after the advert opened
    std::string currency = "USD";
    TovFramework::AdValue::PrecisionType precision = TovFramework::AdValue::PrecisionType::Precise;
    bool fromWorker = false;  // answers and events come from another thread

    // What the game did.
    bool pauseOnBackground = false;
    TovFramework::RequestConfiguration configuration;
    int initializations = 0;
    std::map<std::string, int> loads;
    std::map<std::string, int> shows;

    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    void SetRequestConfiguration(const TovFramework::RequestConfiguration& c) override { configuration = c; }
    void Initialize(std::function<void()> onComplete) override {
        ++initializations;
        Send(std::move(onComplete));
    }
    void LoadRewardedAd(const std::string& unitId, LoadAnswer answer) override {
        ++loads[unitId];
        if (load == Load::Wait) {
            waiting.emplace_back(unitId, std::move(answer));
            return;
        }
        Answer(unitId, answer, load == Load::Succeed);
    }
    // Answers the loads that wait, in the order they were asked.
    void FinishLoads(bool ok) {
        auto due = std::move(waiting);
        waiting.clear();
        for (auto& [unit, answer] : due) Answer(unit, answer, ok);
    }
    int Loads(const std::string& unit) const {
        const auto found = loads.find(unit);
        return found == loads.end() ? 0 : found->second;
    }
    int Shows(const std::string& unit) const {
        const auto found = shows.find(unit);
        return found == shows.end() ? 0 : found->second;
    }

private:
    class Advert final : public TovFramework::IRewardedAd {
    public:
        Advert(TestAdsService& service_, std::string unit_) : service(service_), unit(std::move(unit_)) {}
        void SetEvents(TovFramework::RewardedAdEvents e) override { events = std::move(e); }
        bool CanShowAd() const override { return !shown && !destroyed; }
        void Show(std::function<void()> onReward) override {
            shown = true;
            ++service.shows[unit];
            const auto script = service.show;
            std::vector<TovFramework::AdValue> paid;
            for (const auto micros : service.paidMicros) paid.push_back({micros, service.currency, service.precision});
            service.Send([events = events, onReward = std::move(onReward), script, paid] {
                if (script == Show::FailToShow) {
                    if (events.failedToShow) events.failedToShow("the test's advert would not show");
                    return;
                }
                if (script == Show::Nothing) return;
                if (events.opened) events.opened();
                for (const auto& value : paid) {
                    if (events.paid) events.paid(value);
                }
                if (script == Show::RewardThenClose && onReward) onReward();
                if (events.closed) events.closed();
            });
        }
        void Destroy() override { destroyed = true; }

    private:
        TestAdsService& service;
        std::string unit;
        TovFramework::RewardedAdEvents events;
        bool shown = false;
        bool destroyed = false;
    };

    void Answer(const std::string& unit, const LoadAnswer& answer, bool ok) {
        std::shared_ptr<TovFramework::IRewardedAd> ad;
        if (ok) ad = std::make_shared<Advert>(*this, unit);
        Send([answer, ad] { answer(ad, ad ? "" : "the test's network had no advert"); });
    }
    // Runs `action` here, or on a worker thread that has finished by the return.
    void Send(std::function<void()> action) {
        if (!action) return;
        if (!fromWorker) {
            action();
            return;
        }
        std::thread worker(std::move(action));
        worker.join();
    }

    std::vector<std::pair<std::string, LoadAnswer>> waiting;
};
