// The services under the analytics facade: the analytics service (named
// events), the install-attribution service (revenue, purchase and
// subscription reports) and the tracking hook (events and user properties).
// Each base is the desktop's: it sends nothing, and the analytics service
// answers its dependency check with "Unavailable". An attribution service may
// throw; the facade drops the report.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Mossvale {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // "Available" when the service can send.
    virtual std::string DependencyStatus() const { return "Unavailable"; }
    virtual void LogEvent(const std::string& name) { (void)name; }
    // An event with the service's standard value and currency parameters.
    virtual void LogEvent(const std::string& name, double value, const std::string& currency) {
        (void)name, (void)value, (void)currency;
    }
};

// What a store subscription is reported with.
struct SubscriptionReport {
    std::string price;  // the localised price as decimal text
    std::string currency;
    std::string sku;
    std::string orderId;
    std::string signature;  // the whole store receipt
    std::string purchaseToken;
    std::string purchaseTime;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // `source` names the advert network the revenue came from.
    virtual void LogAdRevenue(const std::string& source, double revenue, const std::string& currency) {
        (void)source, (void)revenue, (void)currency;
    }
    // The purchase event, known to the service by its token.
    virtual void LogPurchase(const std::string& eventToken, double revenue, const std::string& currency,
                             const std::string& transactionId) {
        (void)eventToken, (void)revenue, (void)currency, (void)transactionId;
    }
    virtual void LogSubscription(const SubscriptionReport& report) { (void)report; }
};

class ITrackingHook {
public:
    virtual ~ITrackingHook() = default;
    // Parameters and properties are JSON objects in the order they were built.
    virtual void Track(const std::string& event, const nlohmann::ordered_json& properties) {
        (void)event, (void)properties;
    }
    virtual void UserSet(const nlohmann::ordered_json& properties) { (void)properties; }
    virtual void UserSetOnce(const nlohmann::ordered_json& properties) { (void)properties; }
    virtual void UserAdd(const nlohmann::ordered_json& properties) { (void)properties; }
};

}  // namespace Mossvale
