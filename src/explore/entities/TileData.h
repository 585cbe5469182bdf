// The record a piece of explore ground is shown from: its picture number.
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class TileData : public EntityData {
public:
    TileData(int entityId, int typeId, int boxId) : EntityData(entityId, typeId), boxId(boxId) {}

    // The ground picture "Massif_{boxId}".
    int BoxId() const { return boxId; }

private:
    int boxId;
};

}  // namespace Mossvale
