// The shop, its free offers and the reward bundles. Until they are built no
// offer runs and no bundle waits.
#pragma once
#include "board/grid/IBundleMover.h"
#include "engine/core/Component.h"

namespace Mossvale {

class ShopManager : public Engine::Component, public IBundleMover {
public:
    void Init() {}
};

}  // namespace Mossvale
