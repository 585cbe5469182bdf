// What the forms outside the shop ask of it: the island's reward bundles,
// into which granted board items go, and whether the free energy waits.
//
// Until the bundles are built the base keeps a granted item in the island's
// waiting bundle record (written at once, so nothing granted is lost) and
// shows nothing; no free energy waits.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "store/ShopBoxType.h"

namespace Mossvale {

class IShopManager {
public:
    virtual ~IShopManager() = default;

    // Adds a board item to the island's open bundle, or to a new one at the
    // island camera; its icon `sprite` would fly in from `position`.
    virtual void MoveToBox(int id, const std::string& sprite, Engine::Vec3 position, ShopBoxType type);
    // A granting form closes: the open bundle goes to the island.
    virtual void MoveBox() {}
    // The shop's free energy is ready to be taken.
    virtual bool HasFreeEnergy() const { return false; }
};

}  // namespace Mossvale
