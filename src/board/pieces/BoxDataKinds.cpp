/*
 * Reports a piece to the collection book, and for some kinds to the tasks, once it is available,
 * and holds what single kinds answer about merging, next id and sell price. The base constructor
 * first fills the id, index, level, counters and time word; the kind's constructor then calls its
 * own UnlockObject if the piece is not locked. A piece that starts with a negative time word
 * reports nothing here, so its report depends on a later call of UnlockObject.
 */
#include "board/pieces/BoxDataKinds.h"

#include "board/pieces/PieceProgress.h"
#include "board/pieces/PieceRules.h"
#include "frame/tables/DRBox.h"
#include "progression/MainTaskType.h"

namespace Mossvale {

// Plants, buildings, keys, food and magic balls report only what play
// creates; resources and money report again on every load, since the
// collection book ignores entries it already holds.
PlantBoxData::PlantBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                           PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    // The call sits in each kind's constructor because a virtual call from the base constructor
    // would reach the empty base version.
    if (NewAdd() && !Lock()) PlantBoxData::UnlockObject();
}

BuildBoxData::BuildBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                           PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    // A new building with cuts left passes this test, but UnlockObject then returns without
    // reporting.
    if (NewAdd() && !Lock()) BuildBoxData::UnlockObject();
}

ResBoxData::ResBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                       PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    // A resource waiting for its next cut holds WaitNextCut, which is not negative, so it counts
    // as unlocked and is reported too.
    if (!Lock()) ResBoxData::UnlockObject();
}

KeyBoxData::KeyBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                       PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    if (NewAdd() && !Lock()) KeyBoxData::UnlockObject();
}

FoodBoxData::FoodBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                         PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    if (NewAdd() && !Lock()) FoodBoxData::UnlockObject();
}

MoneyBoxData::MoneyBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                           PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    if (!Lock()) MoneyBoxData::UnlockObject();
}

AttackBoxData::AttackBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                             PieceProgress& progress)
    : BoxData(entityId, typeId, boxAttr, dRBox, sType, newAdd, progress) {
    if (NewAdd() && !Lock()) AttackBoxData::UnlockObject();
}

void PlantBoxData::UnlockObject() {
    Progress().UnlockPlant(index, level);
    Progress().MainTaskDone(static_cast<int>(MainTaskType::MergePlant), boxId, 1);
}

void BuildBoxData::UnlockObject() {
    // Whoever finishes the construction must bring leftCut to 0 before calling this, or the
    // building is not counted.
    if (leftCut != 0) return;  // counted when its construction ends
    Progress().UnlockBuild(index, level);
    Progress().MainTaskDone(static_cast<int>(MainTaskType::Build), boxId, 1);
}

bool BuildBoxData::CanMerge() const { return BoxData::CanMerge() && leftCut == 0; }

int BuildBoxData::NextId() const {
    // With index 12 and a BuildMaxLevel of 10, a building of level 9 gives 12 * 1000 + 701 =
    // 12701, while one of level 8 gives its own id plus 1.
    return level + 1 == PieceRules::BuildMaxLevel(index) ? index * 1000 + 701 : boxId + 1;
}

void ResBoxData::UnlockObject() { Progress().UnlockRes(index, level); }

void KeyBoxData::UnlockObject() {
    Progress().UnlockAnimal(index, level);
    Progress().MainTaskDone(static_cast<int>(MainTaskType::Key), boxId, 1);
}

// The piece's own level is not used, so all food of one index reports the same entry.
void FoodBoxData::UnlockObject() { Progress().UnlockPlant(index, 5); }  // entry 5 of the plant chain

void MoneyBoxData::UnlockObject() { Progress().UnlockMoney(index, level); }

// Shares the money entries with MoneyBoxData, so only index and level tell the two kinds apart
// there.
void AttackBoxData::UnlockObject() { Progress().UnlockMoney(index, level); }

int AttackBoxData::RemovePrice() const { return table->RewardNum(); }

int TreeBoxData::RemovePrice() const { return table->RewardNum(); }

}  // namespace Mossvale
