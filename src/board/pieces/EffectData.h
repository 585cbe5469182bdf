// The records the board's short effects are shown from: the entity id of
// the piece an effect follows, with the record's position as the effect's
// offset from that piece. Each kind has its own record so its show
// operation only takes that kind.
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class EffectData : public EntityData {
public:
    EffectData(int entityId, int typeId, int boxId) : EntityData(entityId, typeId), boxId(boxId) {}

    int BoxId() const { return boxId; }

private:
    int boxId;
};

class ApertureData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectGatherData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectMagicData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectMaxKeyData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectMaxPlantData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectMineData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectTrailData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectUpData : public EffectData {
public:
    using EffectData::EffectData;
};

class EffectUpgradeData : public EffectData {
public:
    using EffectData::EffectData;
};

}  // namespace Mossvale
