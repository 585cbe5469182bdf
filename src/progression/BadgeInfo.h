// The badge progress saved under "UserInfo.BadgeInfo": six badges (level and
// running count) and the total number of merges.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct BadgeItemInfo {
    std::int32_t Level = 0;
    std::int32_t Num = 0;

    bool operator==(const BadgeItemInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Level", &BadgeItemInfo::Level), MakeField("Num", &BadgeItemInfo::Num)};
    }
};

struct BadgeInfo {
    std::vector<BadgeItemInfo> Badges;
    std::int32_t MergeNum = 0;

    bool operator==(const BadgeInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Badges", &BadgeInfo::Badges), MakeField("MergeNum", &BadgeInfo::MergeNum)};
    }
};

}  // namespace Mossvale
