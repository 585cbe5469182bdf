// The explore shop's energy page: the main shop's energy cells without the
// energy pack's card, the cells over the whole page.
#pragma once
#include "store/shop/ShopEnergyContext.h"

namespace Mossvale {

class ExploreEnergyContext final : public ShopEnergyContext {
public:
    void SetGift() override { PlaceCells(false); }
};

}  // namespace Mossvale
