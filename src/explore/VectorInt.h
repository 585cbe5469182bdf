// Integer pairs and triples as the explore records save them: JSON objects
// with members x, y (and z).
#pragma once
#include <cstdint>

#include "tov/data/RecordJson.h"

namespace Mossvale {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Vector2Int&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("x", &Vector2Int::x), MakeField("y", &Vector2Int::y)};
    }
};

struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    bool operator==(const Vector3Int&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("x", &Vector3Int::x), MakeField("y", &Vector3Int::y),
                          MakeField("z", &Vector3Int::z)};
    }
};

}  // namespace Mossvale
