// The record a decoration of an explore map is shown from: its picture and
// whether it draws under the map (-1) or over it (3).
#pragma once
#include "explore/ExploreInfo.h"
#include "frame/kits/EntityData.h"

namespace Mossvale {

class DecData : public EntityData {
public:
    static constexpr int SortDown = -1;
    static constexpr int SortUp = 3;

    DecData(int entityId, int typeId, DecorateAttr decAttr, int sort)
        : EntityData(entityId, typeId), decAttr(std::move(decAttr)), sort(sort) {}

    const DecorateAttr& DecAttr() const { return decAttr; }
    int Sort() const { return sort; }

private:
    DecorateAttr decAttr;
    int sort;
};

}  // namespace Mossvale
