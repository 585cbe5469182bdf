/*
 * Splits one pack reward by its kind: a wallet kind is credited in a single call with its whole
 * count, a board piece goes into the reward bundle id by id, and a reward whose target is missing
 * is logged and dropped.
 */
#include "store/PackRewardGrant.h"

#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "store/ShopManager.h"

namespace Mossvale {

void PackRewardGrant::Grant(const GiftBagInfo::Reward& reward, GrantWay way, Engine::Vec3 position,
                            const std::string& sprite) const {
    if (reward.y <= 0) return;
    if (reward.x < FirstPieceKind) {
        if (!wallet) {
            Engine::Log::Error("No wallet to grant " + std::to_string(reward.y) + " of reward kind " +
                               std::to_string(reward.x) + of + "; it is not granted.");
            return;
        }
        const int source = reward.x == static_cast<int>(RewardType::Gold) ? goldSource : otherSource;
        if (way == GrantWay::Bought) {
            wallet->AddReward(reward.x, reward.y, position, false, false, source);
        } else {
            wallet->GrantReward(reward.x, reward.y, true, source);
        }
        return;
    }
    if (!bundles) {
        Engine::Log::Error("No reward bundles to take piece " + std::to_string(reward.x) + " x" +
                           std::to_string(reward.y) + of + "; it is not granted.");
        return;
    }
    // A bundle holds bare ids without counts, so piece 12 x3 takes three calls and leaves three
    // ids.
    for (int i = 0; i < reward.y; ++i) {
        if (way == GrantWay::Bought) {
            bundles->MoveToBox(reward.x, sprite, position, ShopBoxType::DropAds);
        } else {
            bundles->AddBox(reward.x);
        }
    }
    // AddBox saves without showing. This stands after the loop because ShowMapBox ends the open
    // bundle: inside it, three pieces would become three bundles.
    if (way == GrantWay::Restored) bundles->ShowMapBox();
}

}  // namespace Mossvale
