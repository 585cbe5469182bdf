// What a gold or diamond pickup pays for its level (1, 3, 9, 27, 81, 243,
// 729 for levels 1 to 7) and its payout: the amount is added without
// refreshing the counters and flies from the pickup to its counter. Shared
// by the island's currency pieces and the explore map's.
#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "frame/player/RewardType.h"

namespace Mossvale {

class GameManager;

struct MoneyPayout {
    // 0 for a kind other than gold and diamonds, or a level outside the table.
    static int Amount(RewardType kind, int level);
    // With a source the gain is reported to analytics under it; without,
    // it is not reported. Nothing for an amount of 0 or less.
    static void Pay(GameManager& wallet, RewardType kind, int amount, Engine::Vec3 from, std::optional<int> source);
};

}  // namespace Mossvale
