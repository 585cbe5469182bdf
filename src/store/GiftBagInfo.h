// A pack sold in the store: how long its offer runs, its two rewards, the
// discount and level it is shown with, and its store product. Built in code,
// never saved.
#pragma once
#include <cstdint>
#include <string>

namespace Mossvale {

struct GiftBagInfo {
    // x: the reward kind (1 gold, 2 diamonds, 3 energy, 5 candy, 6
    // gingerbread) or a board piece id (1001 and above); y: the count.
    struct Reward {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    std::int32_t ID = 0;
    std::int32_t HaveHour = 0;
    Reward Reward1;
    Reward Reward2;
    std::int32_t OffPrice = 0;
    std::int32_t ShowLevel = 0;
    std::string ProductId;
    float Price = 0;
    std::string Name;
    std::string Des;
};

}  // namespace Mossvale
