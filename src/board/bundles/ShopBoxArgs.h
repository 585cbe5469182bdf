// The open argument of the bundle panel and each icon it draws: where the
// icon flies from (a world position), its picture, where the panel sits and
// which board the bundle goes to (1 the main island, 2 the activity board).
// A small value, copied rather than pooled.
#pragma once
#include <cstdint>
#include <string>

#include "board/bundles/ShopBoxType.h"
#include "engine/core/Math.h"

namespace Mossvale {

struct ShopBoxArgs {
    static constexpr std::int32_t MainMap = 1;
    static constexpr std::int32_t ActivityMap = 2;

    Engine::Vec3 Position;
    std::string Image;
    ShopBoxType ShowType = ShopBoxType::Shop;
    std::int32_t MapIndex = MainMap;

    static ShopBoxArgs Create(Engine::Vec3 position, std::string image, ShopBoxType type, std::int32_t map) {
        return ShopBoxArgs{position, std::move(image), type, map};
    }
};

}  // namespace Mossvale
