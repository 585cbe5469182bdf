// The record a cage is shown from: the entity id of the animal piece it
// closes, whether it drops in (1) or stands at once (0), and whether it is
// drawn grey and see-through (its animal is still under a cloud).
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class SealCageData : public EntityData {
public:
    static constexpr int ShowAtOnce = 0;
    static constexpr int DropIn = 1;

    SealCageData(int entityId, int typeId, int boxId, int showType, bool isLock)
        : EntityData(entityId, typeId), boxId(boxId), showType(showType), isLock(isLock) {}

    int BoxId() const { return boxId; }
    int ShowType() const { return showType; }
    bool IsLock() const { return isLock; }

private:
    int boxId;
    int showType;
    bool isLock;
};

}  // namespace Mossvale
