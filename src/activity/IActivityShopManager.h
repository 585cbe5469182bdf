// What the shared shop cells ask of the activity shop: the open window's
// tab and the activity board's reward bundle. The base has no window and no
// board, and grants nothing.
#pragma once
#include <string>

#include "board/bundles/ShopBoxType.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Mossvale {

class IActivityShopManager {
public:
    virtual ~IActivityShopManager() = default;

    // Shows tab `index` of the open activity shop window.
    virtual void ChangeShopIndex(int index) { (void)index; }
    // Adds an activity item to the activity board's open bundle; its icon
    // `sprite` flies in from `position`.
    virtual void MoveToBox(int id, const std::string& sprite, Engine::Vec3 position, ShopBoxType type) {
        (void)sprite, (void)position, (void)type;
        Engine::Log::Error("No activity board to take piece " + std::to_string(id) + " into a bundle; it is not granted.");
    }
};

}  // namespace Mossvale
