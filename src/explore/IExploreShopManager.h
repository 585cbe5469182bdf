// What the explore procedure and screen ask of the explore shop: the
// adventure gift pack's offer. The base offers no pack.
#pragma once
#include <any>

namespace Mossvale {

class IExploreShopManager {
public:
    virtual ~IExploreShopManager() = default;

    // Offers the gift pack when it may be offered; true when it did.
    virtual bool ShowEnergyForm() { return false; }
    // The map's level offers the pack and it is not bought on this map.
    virtual bool ShowGift() const { return false; }
    // The pack record the gift window opens with.
    virtual std::any Gift() const { return {}; }
};

}  // namespace Mossvale
