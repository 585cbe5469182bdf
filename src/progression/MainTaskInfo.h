// One main task (build chain, key chain or random slot): its type, target id,
// progress and goal. Id 0 is an empty slot.
#pragma once
#include <cstdint>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct MainTaskInfo {
    std::int32_t Type = 0;
    std::int32_t Id = 0;
    std::int32_t Num = 0;
    std::int32_t Max = 0;

    bool operator==(const MainTaskInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = MainTaskInfo;
        return std::tuple{MakeField("Type", &R::Type), MakeField("Id", &R::Id), MakeField("Num", &R::Num),
                          MakeField("Max", &R::Max)};
    }
};

}  // namespace Mossvale
