// The analytics reports of the wallet and the board. All are fire and forget; the base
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
    // Diamonds spent, by what they were spent on (6 an order's speed-up).
    virtual void DiamondConsume(int kind, int amount) { (void)kind, (void)amount; }
    // A form was shown (3 the order form).
    virtual void PageShow(int page) { (void)page; }
    // A reward bubble offered after a merge.
    virtual void DiamondBubble(int count) { (void)count; }
    // The player leaves the game (the application pauses).
    virtual void EndGame() {}
    // An area opened; `count` areas are open now.
    virtual void UnlockTile(int count) { (void)count; }
};

}  // namespace Mossvale
