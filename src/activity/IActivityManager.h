// The activity mode as the wallet drives it. The base keeps no activity
// energy and no clock.
#pragma once

namespace Mossvale {

class IActivityManager {
public:
    virtual ~IActivityManager() = default;

    // A subscriber's activity energy cap becomes 100.
    virtual void VipEnergy() {}
    // The activity's own time check on every resume.
    virtual void CheckTime() {}
};

}  // namespace Mossvale
