// The animal orders saved under "UserInfo.OrderInfo", in the order they were
// first created; each OrderAttr is shared with its live order.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct OrderAttr {
    std::int32_t AnimalId = 0;
    std::int32_t OrderId = 0;
    // Doing: when it will be done; Done: when it became done; 0 startable;
    // -1 drawn and held back; -2 held back without a running wait.
    std::int64_t Time = 0;

    bool operator==(const OrderAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("AnimalId", &OrderAttr::AnimalId), MakeField("OrderId", &OrderAttr::OrderId),
                          MakeField("Time", &OrderAttr::Time)};
    }
};

struct OrderInfo {
    std::vector<OrderAttr> Orders;

    bool operator==(const OrderInfo&) const = default;
    static constexpr auto Fields() { return std::tuple{TovFramework::MakeField("Orders", &OrderInfo::Orders)}; }
};

}  // namespace Mossvale
