// One explore item: what obstacles drop into the cat's item bag and what the
// cat's orders ask for.
#pragma once
#include <cstdint>
#include <string>

namespace Mossvale {

struct ObsDropAttr {
    std::int32_t Id = 0;
    std::string Name;   // dictionary key of the item's name
    std::string Image;  // sprite in the level atlas
    std::int32_t Price = 0;  // diamonds per missing unit of an order
    std::int32_t Priority = 0;
};

}  // namespace Mossvale
