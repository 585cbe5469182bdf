// What the forms outside the shop ask of it: the island's reward bundles,
// into which granted board items go, and whether the free energy waits.
// `ShopManager` is the one that serves them; the base stands in only where
// no shop is registered, and grants nothing.
#pragma once
#include <string>

#include "board/bundles/ShopBoxType.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Mossvale {

class IShopManager {
public:
    virtual ~IShopManager() = default;

    // Adds a board item to the island's open bundle, or to a new one at the
    // island camera; its icon `sprite` flies in from `position`.
    virtual void MoveToBox(int id, const std::string& sprite, Engine::Vec3 position, ShopBoxType type) {
        (void)sprite, (void)position, (void)type;
        Engine::Log::Error("No shop to take piece " + std::to_string(id) + " into a bundle; it is not granted.");
    }
    // A granting form closes: the open bundle goes to the island.
    virtual void MoveBox() {}
    // The shop's free energy is ready to be taken.
    virtual bool HasFreeEnergy() const { return false; }
    // The free chest or the free energy waits (the shop button's red dot).
    virtual bool HasTip() const { return HasFreeEnergy(); }
};

}  // namespace Mossvale
