// The activity mode as the wallet and the main screen drive it. The base
// keeps no activity energy, no clock and no rewards.
#pragma once
#include <vector>

namespace Mossvale {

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
};

}  // namespace Mossvale
