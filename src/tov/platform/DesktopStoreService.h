// The desktop's store: a computer has none. It never starts, so the store
// controller reports a failed start, shows no prices and answers no purchase.
#pragma once
#include "tov/platform/StoreService.h"

namespace TovFramework {

class DesktopStoreService final : public IStoreService {
public:
    static constexpr const char* Unavailable = "There is no store on this computer.";

    void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener& listener) override;
    std::vector<StoreProduct> Products() const override { return {}; }
    std::optional<StoreProduct> WithID(const std::string&) const override { return std::nullopt; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const StoreProduct&) override {}
    std::map<std::string, std::string> IntroductoryPriceDictionary() const override { return {}; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct&, const std::string&) const override {
        return std::nullopt;
    }
    std::string LastPurchaseFailureDescription() const override { return Unavailable; }
};

}  // namespace TovFramework
