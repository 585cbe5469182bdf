// Where the bundle panel sits while a form grants board items: above the
// shop, beside the daily tasks, or where an offer pays (adverts and explore
// claims).
#pragma once
#include <cstdint>

namespace Mossvale {

enum class ShopBoxType : std::int32_t { Shop = 0, Daily = 1, DropAds = 2 };

}  // namespace Mossvale
