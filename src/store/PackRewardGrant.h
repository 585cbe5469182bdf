// One reward of a pack, granted: a kind below 10 (gold, diamonds, energy)
// through the wallet, with its flight from the pack's picture when it is
// bought now; a board piece into the island's reward bundle, count times.
// The offer state's packs and the explore gift pack grant through it.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "services/PurchaseGrants.h"
#include "store/GiftBagInfo.h"

namespace Mossvale {

class GameManager;
class ShopManager;

struct PackRewardGrant {
    // Reward kinds below this are the wallet's; the others are board pieces.
    static constexpr int FirstPieceKind = 10;

    // Where a form shows a pack's two rewards (points of the screen canvas):
    // their flights start there, a board piece flying with its picture.
    struct From {
        Engine::Vec3 position1{};
        Engine::Vec3 position2{};
        std::string sprite1;
        std::string sprite2;
    };

    GameManager* wallet = nullptr;
    ShopManager* bundles = nullptr;
    // The sources of the gold and of any other gain, in the gain reports.
    int goldSource = 0;
    int otherSource = 0;
    // What the log names when the wallet or the bundles are missing, e.g. " of the gift pack".
    std::string of;

    // A count of 0 or less grants nothing.
    void Grant(const GiftBagInfo::Reward& reward, GrantWay way, Engine::Vec3 position, const std::string& sprite) const;
};

}  // namespace Mossvale
