// The activity mode as the wallet, the main screen and the shared shop
// cells drive it. The base keeps no activity energy, no clock, no rewards,
// no shop and no piece table.
#pragma once
#include <vector>

#include "activity/IActivityShopManager.h"
#include "engine/core/Math.h"

namespace Mossvale {

class DRActivityBox;

class IActivityManager {
public:
    virtual ~IActivityManager() = default;

    // A subscriber's activity energy cap becomes 100.
    virtual void VipEnergy() {}
    // The activity's own time check on every resume.
    virtual void CheckTime() {}
    // Seconds until the chosen activity ends, never below 0.
    virtual int LeaveSec() const { return 0; }
    // The reward track's rewards reached and not taken, as board item ids;
    // the chosen activity and its end time are cleared and saved.
    virtual std::vector<int> GetUnGetReward() { return {}; }
    // The activity's one reward operation: `type` (a RewardType) of `num`,
    // flying from `position` (a board point when `world`).
    virtual void AddReward(int type, int num, Engine::Vec3 position, bool world) {
        (void)type, (void)num, (void)position, (void)world;
    }
    // The activity box table's row of `id`, or none.
    virtual const DRActivityBox* GetBoxTable(int id) const {
        (void)id;
        return nullptr;
    }
    // The activity shop.
    virtual IActivityShopManager& Shop() { return baseShop; }

private:
    IActivityShopManager baseShop;
};

}  // namespace Mossvale
