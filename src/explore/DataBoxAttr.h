// One explore box on an explore map as saved: its box id and cell.
#pragma once
#include <cstdint>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct DataBoxAttr {
    std::int32_t Id = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;

    bool operator==(const DataBoxAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Id", &DataBoxAttr::Id), MakeField("Row", &DataBoxAttr::Row),
                          MakeField("Col", &DataBoxAttr::Col)};
    }
};

}  // namespace Mossvale
