// A liveness chest taken from the daily task form: its bit is set in the
// task record and its board item joins the island's reward bundles, both in
// one write of the settings file. A chest is only marked taken when there is
// a bundle service to take its item.
#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Mossvale {

class ChestClaim {
public:
    // Sets `bit` of the day (`week` false) or week chest bits and grants
    // `boxId`, its icon `sprite` flying from `position`. False, with nothing
    // changed, when the bit is already set or nothing can take the item.
    static bool Take(bool week, int bit, int boxId, const std::string& sprite, Engine::Vec3 position);
};

}  // namespace Mossvale
