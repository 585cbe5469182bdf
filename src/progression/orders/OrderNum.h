// One entry of an order's food list or reward list: a box id and its count.
#pragma once

namespace Mossvale {

struct OrderNum {
    int FoodId = 0;
    int Num = 0;

    bool operator==(const OrderNum&) const = default;
};

}  // namespace Mossvale
