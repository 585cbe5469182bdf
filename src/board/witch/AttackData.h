// The record of a thrown attack: how hard it hits the witch.
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class AttackData : public EntityData {
public:
    AttackData(int entityId, int typeId, int damage) : EntityData(entityId, typeId), damage(damage) {}

    int Damage() const { return damage; }

private:
    int damage;
};

}  // namespace Mossvale
