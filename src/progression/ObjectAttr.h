// One collection-book entry: a piece's box id and its state (0 hidden,
// 1 visible, 2 discovered with its reward waiting, 3 reward taken).
#pragma once
#include <cstdint>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct ObjectAttr {
    std::int32_t Id = 0;
    std::int32_t State = 0;

    bool operator==(const ObjectAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Id", &ObjectAttr::Id), MakeField("State", &ObjectAttr::State)};
    }
};

}  // namespace Mossvale
