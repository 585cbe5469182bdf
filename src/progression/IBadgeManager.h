// What the board and the adverts report to the badges. The base counts nothing: progress
// hooks never fail and a report that does not apply is ignored.
#pragma once

namespace Mossvale {

class IBadgeManager {
public:
    virtual ~IBadgeManager() = default;

    // Adds `num` to the progress of badge `type` (a BadgeType).
    virtual void BadgeDone(int type, int num) { (void)type, (void)num; }
    // A rewarded advert paid its reward: the advert badge counts it.
    virtual void AddAdsNum() {}
};

}  // namespace Mossvale
