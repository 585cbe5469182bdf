// The record the witch is shown from: the stage whose standing point she
// takes (0 while the tutorial runs, else the number of open areas).
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class WitchData : public EntityData {
public:
    WitchData(int entityId, int typeId, int level) : EntityData(entityId, typeId), level(level) {}

    int Level() const { return level; }

private:
    int level;
};

}  // namespace Mossvale
