// The store's product catalogue and subscription state, as far as the wallet
// reads them. The base is a store that is not ready: no products, no
// subscription data.
#pragma once
#include <optional>
#include <string>

namespace Mossvale {

struct StoreProduct {
    bool availableToPurchase = false;
    std::string localizedPriceString;
};

struct SubscriptionInfo {
    bool isSubscribed = false;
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
