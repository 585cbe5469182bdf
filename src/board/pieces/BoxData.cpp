/*
 * Holds a piece's live state, copied out of its saved attributes at construction and written back
 * on request, and combines it with the fixed rules of its table row.
 */
#include "board/pieces/BoxData.h"

#include "board/pieces/PieceRules.h"
#include "frame/tables/DRBox.h"

namespace Mossvale {

// Index and level come from the piece id: 2307 gives index 2 and level 7, the hundreds digit
// entering neither.
BoxData::BoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd_,
                 PieceProgress& progress_)
    : EntityData(entityId, typeId),
      Attr(boxAttr),
      boxId(boxAttr.BoxId),
      showType(sType),
      row(boxAttr.Row),
      col(boxAttr.Col),
      table(&dRBox),
      leftCut(boxAttr.LeftCut),
      maxCut(boxAttr.MaxCut),
      bTime(boxAttr.BTime),
      index(boxAttr.BoxId / 1000),
      level(boxAttr.BoxId % 100),
      newAdd(newAdd_),
      progress(progress_) {
    // Replaces the time copied from the attributes.
    if (sType == ShowUnderCloud) bTime = CloudTime;
}

const std::string& BoxData::Image() const { return table->Image(); }

bool BoxData::CanMove() const { return table->CanMove() && !Lock(); }

bool BoxData::CanMerge() const { return table->CanMerge() && !Lock(); }

BoxType BoxData::Type() const { return static_cast<BoxType>(table->Type()); }

int BoxData::Exp() const { return PieceRules::MergeExp(level); }

// Attr can lag behind the live fields until this call refreshes it, so read it through here when
// saving.
const BoxAttr& BoxData::BoxAttrInfo() {
    Attr.Row = row;
    Attr.Col = col;
    Attr.BoxId = boxId;
    Attr.LeftCut = leftCut;
    Attr.MaxCut = maxCut;
    Attr.BTime = bTime;
    return Attr;
}

void BoxData::NewUnlcok() {
    bTime = 0;
    UnlockObject();
}

}  // namespace Mossvale
