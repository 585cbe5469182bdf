// The player's food stock, saved under "UserInfo.FoodInfo": one entry per
// food id, appended when first gained and kept when the count falls to 0.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct FoodAttr {
    std::int32_t Id = 0;
    std::int32_t Num = 0;

    bool operator==(const FoodAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Id", &FoodAttr::Id), MakeField("Num", &FoodAttr::Num)};
    }
};

struct FoodInfo {
    std::vector<FoodAttr> Foods;

    bool operator==(const FoodInfo&) const = default;
    static constexpr auto Fields() { return std::tuple{TovFramework::MakeField("Foods", &FoodInfo::Foods)}; }
};

}  // namespace Mossvale
