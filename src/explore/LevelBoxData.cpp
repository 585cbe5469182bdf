/*
 * Splits a box's id into its level and index once, at construction, and answers experience from
 * that level and kind and image from the table row.
 */
#include "explore/LevelBoxData.h"

#include "frame/tables/DRExploreBox.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

// Id 107001 gives level 1 and index 107. The record is read here, so it must not be null.
LevelBoxData::LevelBoxData(int entityId, int typeId, std::shared_ptr<DataBoxAttr> data, const DRExploreBox& dr,
                           BoxShowType showType)
    : EntityData(entityId, typeId),
      ShowType(showType),
      attr(std::move(data)),
      table(&dr),
      level(attr->Id % 100),
      index(attr->Id / 1000),
      canMove(dr.CanMove()),
      canMerge(dr.CanMerge()) {}

int LevelBoxData::Exp() const {
    // Level 1 reads entry 0; an id ending in 00 has level 0 and earns nothing.
    if (level < 1 || level > static_cast<int>(GameConstant::MergeExp.size())) return 0;
    return GameConstant::MergeExp[level - 1];
}

LevelBoxType LevelBoxData::BoxType() const { return static_cast<LevelBoxType>(table->Type()); }
const std::string& LevelBoxData::Image() const { return table->Image(); }

}  // namespace Mossvale
