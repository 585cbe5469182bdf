// What the board reports to the collection book when a piece becomes
// available, and what the shop reads from it. The base discovers nothing:
// the reports never fail and one that does not apply is ignored.
#pragma once

namespace Mossvale {

class IObjectManager {
public:
    virtual ~IObjectManager() = default;

    // Entry `index` (from 1) of island `anim`'s animal, building, plant or resource chain.
    virtual void UnlockAnimal(int anim, int index) { (void)anim, (void)index; }
    virtual void UnlockBuild(int anim, int index) { (void)anim, (void)index; }
    virtual void UnlockPlant(int anim, int index) { (void)anim, (void)index; }
    virtual void UnlockRes(int anim, int index) { (void)anim, (void)index; }
    // A money or attack piece: series `kind` (21, 22, 23) and its level.
    virtual void UnlockMoney(int kind, int index) { (void)kind, (void)index; }
    // The box id of the building the shop offers: the highest discovered
    // building of the first island without its palace; 0 for none.
    virtual int CurMaxBuild() const { return 0; }
};

}  // namespace Mossvale
