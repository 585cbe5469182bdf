// The analytics reports of the wallet. All are fire and forget; the base
// sends nothing.
#pragma once

namespace Mossvale {

class IEventSDKController {
public:
    virtual ~IEventSDKController() = default;

    // The first start of a new game.
    virtual void Intall() {}
    virtual void VipSet(bool vip) { (void)vip; }
    virtual void LevelUp(int level) { (void)level; }
    // Currency gains with their source code.
    virtual void GoldGet(int source, int amount) { (void)source, (void)amount; }
    virtual void DiamondGet(int source, int amount) { (void)source, (void)amount; }
};

}  // namespace Mossvale
