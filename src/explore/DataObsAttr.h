// One obstacle (or null marker, Id 0) of an explore map as saved: its cell,
// its offset from the cell and its time word.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

struct DataObsAttr {
    std::int32_t Id = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    Engine::Vec3 Pos;
    // -1 out of reach, 0 free, 1 done, above 1 the end of a cool-down.
    std::int64_t Time = 0;

    bool operator==(const DataObsAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = DataObsAttr;
        return std::tuple{MakeField("Id", &R::Id), MakeField("Row", &R::Row), MakeField("Col", &R::Col),
                          MakeField("Pos", &R::Pos), MakeField("Time", &R::Time)};
    }
};

}  // namespace Mossvale
