// A reward bundle waiting on a board: where it stands and the piece ids it
// holds, in the order granted. Saved inside MapInfo and ActivityInfo.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct RewardBoxInfo {
    float PosX = 0;
    float PosY = 0;
    std::vector<std::int32_t> Ids;

    bool operator==(const RewardBoxInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("PosX", &RewardBoxInfo::PosX), MakeField("PosY", &RewardBoxInfo::PosY),
                          MakeField("Ids", &RewardBoxInfo::Ids)};
    }
};

}  // namespace Mossvale
