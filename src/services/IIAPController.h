// The store's product catalogue and subscription state, as far as the wallet
// and the analytics reports read them. The base is a store that is not
// ready: no products, no subscription data.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Mossvale {

struct StoreProduct {
    bool availableToPurchase = false;
    std::string localizedPriceString;
    std::string id;
    double localizedPrice = 0;  // in isoCurrencyCode
    std::string isoCurrencyCode;
    std::string transactionID;  // of the product's last purchase
    std::string receipt;        // the store's whole receipt text; empty without one
};

struct SubscriptionInfo {
    bool isSubscribed = false;
    std::string productId;
    std::int64_t purchaseDateMs = 0;  // local wall-clock milliseconds
};

class IIAPController {
public:
    virtual ~IIAPController() = default;

    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const {
        (void)productId;
        return std::nullopt;
    }
    virtual std::optional<SubscriptionInfo> GetSubInfo(const std::string& productId) const {
        (void)productId;
        return std::nullopt;
    }
};

}  // namespace Mossvale
