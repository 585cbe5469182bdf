// The pack offers the wallet asks about at a level-up. The base has no level
// pack to show.
#pragma once

namespace Mossvale {

class ILuckyManager {
public:
    virtual ~ILuckyManager() = default;

    // Shows the add-level pack when it may be shown; true when it did.
    virtual bool ShowAddLevelGift() { return false; }
};

}  // namespace Mossvale
