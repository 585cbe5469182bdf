// The analytics facade: every report the game makes about what the player
// does becomes at most four kinds of output: named events of the analytics
// service, revenue reports to the attribution service, the two platform
// events "level_up" and "area_up" through the gateway's event log, and events
// and user properties for the tracking hook. One facade serves the run
// (Mossvale::EventSDKController); callers reach it through IEventSDKController.
// Main thread only: the advert layer hands its paid results over first.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/AnalyticsLayers.h"
#include "services/IEventSDKController.h"

namespace Engine {
class PlayerPrefs;
class WallClock;
}  // namespace Engine

namespace Mossvale {

class EventSDKController final : public IEventSDKController {
public:
    // The install channel the first start reports.
    static constexpr const char* channel = "google play";
    // Advert revenue not yet reported in the accumulated revenue event.
    static constexpr const char* CacheRevenueKey = "CacheRevenue";
    static constexpr float CacheRevenueReport = 0.01f;

    struct Links {
        Engine::PlayerPrefs* prefs = nullptr;      // where the advert revenue waits
        const Engine::WallClock* clock = nullptr;  // today's date
        // The attribution service's settings: the purchase event's token and
        // the name it knows the advert network by.
        std::string purchaseEventToken;
        std::string adRevenueSource;
    };
    // A layer left empty is the desktop's, which sends nothing.
    struct Layers {
        std::unique_ptr<IAnalyticsService> analytics;
        std::unique_ptr<IAttributionService> attribution;
        std::unique_ptr<ITrackingHook> hook;
    };

    explicit EventSDKController(Links links, Layers layers = {});

    void SetLayers(Layers layers);
    IAnalyticsService& Analytics() const { return *analytics; }

    void Init() override;

    void SpecialEvent(const std::string& name) override;
    void GuideDone(int step) override;
    void UnlockAnimal(int num) override;
    void UnlockPalacel(int num) override;
    void Merge(int num) override;
    void UnlockTile(int count) override;
    void LevelUp(int level) override;
    void Purchase(int pos, double num) override;

    void AppFlyerAds(float price, const std::string& currency) override;
    void AppFlyerPurchase(const StoreProduct& product) override;
    void AppFlyerSub(const StoreProduct& product, const SubscriptionInfo& info) override;
    void AppFlyerEvent(const std::string&) override {}

    void Intall() override;
    void EndGame() override;
    void Pay(double amount) override;
    void Ads() override;
    void VipSet(bool vip) override;
    void Vip(int action) override;
    void LevelUpFuBen(int level) override;
    void UnlockActivityTile(int num) override;
    void PageShow(int page) override;
    void MainTask(const std::string& task) override;
    void DayTaskDone(const std::string& name, int action) override;
    void Sign(int day) override;
    void FreeEnergy(int num) override;
    void AdsVideo(int pos, int action) override;
    void GoldGet(int source, int amount) override;
    void GoldConsume(int source, int amount) override;
    void DiamondGet(int source, int amount) override;
    void DiamondConsume(int kind, int amount) override;
    void CandyConsume(int pos, int num) override;
    void GingerConsume(int pos, int num) override;
    void DiamondBubble(int action) override;
    void AdsBubble(int action) override;
    void LongPress() override;
    void LoginConnect(int action, const std::string& msg) override;
    void UploadData(int action, const std::string& msg) override;
    void RecoverData(int action, const std::string& msg) override;
    void Login(int state) override;

    // The tracking hook, in each of its forms.
    void Track(const std::string& event, const nlohmann::ordered_json& properties) override;
    void Track(const std::string& event);
    void Track(const std::string& event, const std::string& name, const nlohmann::ordered_json& value);
    void Track(const std::string& event, const std::string& name1, const nlohmann::ordered_json& value1,
               const std::string& name2, const nlohmann::ordered_json& value2);
    void UserSet(const nlohmann::ordered_json& properties) override;
    void UserSet(const std::string& name, const nlohmann::ordered_json& value);
    void UserSetOnce(const nlohmann::ordered_json& properties) override;
    void UserSetOnce(const std::string& name, const nlohmann::ordered_json& value);
    void UserAdd(const nlohmann::ordered_json& properties) override;
    void UserAdd(const std::string& name, const nlohmann::ordered_json& value);

private:
    // An attribution call whose failure is dropped with one log line.
    template <class Report>
    void Attribute(const char* what, Report&& report);
    void CurrencyReport(const char* event, int source, int amount, int have);
    std::string Today() const;

    Links links;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IAttributionService> attribution;
    std::unique_ptr<ITrackingHook> hook;
};

}  // namespace Mossvale
