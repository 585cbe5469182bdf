// The store's product catalogue and subscription state, as far as the wallet
// and the analytics reports read them. The base is a store that is not
// ready: no products, no subscription data.
#pragma once
#include <optional>
#include <string>

#include "tov/platform/StoreService.h"

namespace Mossvale {

using StoreProduct = TovFramework::StoreProduct;
using SubscriptionInfo = TovFramework::SubscriptionInfo;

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
