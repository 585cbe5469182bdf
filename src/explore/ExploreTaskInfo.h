// One kind of star task of every explore map.
#pragma once
#include <cstdint>
#include <string>

namespace Mossvale {

struct ExploreTaskInfo {
    std::int32_t Id = 0;
    std::int32_t Star = 0;  // stars to claim
    std::string Image;      // UI sprite; empty when an item's or obstacle's picture is shown
    std::string Des;        // dictionary key; from id 10 on it takes the item's or obstacle's name as {0}
};

}  // namespace Mossvale
