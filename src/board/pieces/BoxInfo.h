// The pieces of the main island as saved under "UserInfo.BoxInfo": one
// BoxAttr per piece that is not temporary.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct BoxAttr {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t BoxId = 0;
    std::int32_t MaxCut = 0;
    std::int32_t LeftCut = 0;
    // -2 under a cloud, -1 revealed but locked, 0 free, above 0 a countdown's end.
    std::int64_t BTime = 0;

    bool operator==(const BoxAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = BoxAttr;
        return std::tuple{MakeField("Row", &R::Row),         MakeField("Col", &R::Col),
                          MakeField("BoxId", &R::BoxId),     MakeField("MaxCut", &R::MaxCut),
                          MakeField("LeftCut", &R::LeftCut), MakeField("BTime", &R::BTime)};
    }
};

struct BoxInfo {
    std::vector<BoxAttr> Boxs;

    bool operator==(const BoxInfo&) const = default;
    static constexpr auto Fields() { return std::tuple{TovFramework::MakeField("Boxs", &BoxInfo::Boxs)}; }
};

}  // namespace Mossvale
