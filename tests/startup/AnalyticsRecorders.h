// What the analytics facade sends, recorded as lines by stand-ins for its
// outputs, and the daily tasks' counts: what the store and offer tests read
// back from the real game.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestAdsService.h"
#include "progression/TaskManager.h"
#include "services/AnalyticsLayers.h"

namespace StoreTest {

// What the facade sent, each line "<output> <name> <values...>".
struct Reports {
    std::vector<std::string> lines;
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(prefix, 0) == 0;
        }));
    }
};

struct Analytics final : Mossvale::IAnalyticsService {
    Reports& reports;
    explicit Analytics(Reports& r) : reports(r) {}
    void LogEvent(const std::string& name) override { reports.lines.push_back("event " + name); }
    void LogEvent(const std::string& name, double, const std::string& currency) override {
        reports.lines.push_back("event " + name + " " + currency);
    }
};

struct Attribution final : Mossvale::IAttributionService {
    Reports& reports;
    explicit Attribution(Reports& r) : reports(r) {}
    void LogAdRevenue(const std::string&, double, const std::string& currency) override {
        reports.lines.push_back("attribution advert " + currency);
    }
    void LogPurchase(const std::string&, double, const std::string& currency, const std::string& transaction) override {
        reports.lines.push_back("attribution purchase " + currency + " " + transaction);
    }
    void LogSubscription(const Mossvale::SubscriptionReport& report) override {
        reports.lines.push_back("attribution subscription " + report.sku);
    }
};

struct Hook final : Mossvale::ITrackingHook {
    Reports& reports;
    explicit Hook(Reports& r) : reports(r) {}
    void Track(const std::string& event, const nlohmann::ordered_json& properties) override {
        reports.lines.push_back("track " + event + " " + properties.dump());
    }
    void UserAdd(const nlohmann::ordered_json& properties) override {
        reports.lines.push_back("add " + properties.dump());
    }
};

// The daily tasks' counts as "<type> <num>", with the shows the advert
// service had made of unit 1 when each was counted.
struct Tasks final : Mossvale::TaskManager {
    std::vector<std::string> counted;
    std::vector<int> showsWhenCounted;
    const TestAdsService* ads = nullptr;
    std::string unit;
    void AddTaskNum(int type, int num) override {
        counted.push_back(std::to_string(type) + " " + std::to_string(num));
        if (ads) showsWhenCounted.push_back(ads->Shows(unit));
    }
};

}  // namespace StoreTest
