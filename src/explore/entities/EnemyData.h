// The record the area monster is shown from: which monster it is (its look)
// and the area it guards, the number of open areas when shown.
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class EnemyData : public EntityData {
public:
    EnemyData(int entityId, int typeId, int id, int level) : EntityData(entityId, typeId), level(level), eId(id) {}

    int Level() const { return level; }
    int EId() const { return eId; }
    void ChangeLevel(int value) { level = value; }

private:
    int level;
    int eId;
};

}  // namespace Mossvale
