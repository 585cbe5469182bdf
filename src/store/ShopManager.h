// The shop, its free offers and the reward bundles. Until they are built no
// offer runs, and a granted board item waits in the island's bundle record.
#pragma once
#include "board/grid/IBundleMover.h"
#include "engine/core/Component.h"
#include "store/IShopManager.h"

namespace Mossvale {

class ShopManager : public Engine::Component, public IBundleMover, public IShopManager {
public:
    void Init() {}
    bool HasFreeEnergy() const override { return hasFreeEnergy; }

    bool hasFreeEnergy = false;
};

}  // namespace Mossvale
