// The piece data of each kind of the main board. A kind overrides what its
// pieces do differently and, for some kinds, reports the piece to the
// collection book and the tasks as soon as it is created.
#pragma once
#include "board/pieces/BoxData.h"

namespace Mossvale {

class AnimalBoxData final : public BoxData {
public:
    using BoxData::BoxData;
};

class PlantBoxData final : public BoxData {
public:
    PlantBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                 PieceProgress& progress);
    void UnlockObject() override;
};

class BuildBoxData final : public BoxData {
public:
    BuildBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                 PieceProgress& progress);
    void UnlockObject() override;
    // An unbuilt building never merges, nor does a locked one (under its
    // cloud or grey), as no other locked piece does.
    bool CanMerge() const override;
    // The chain's top building merges into the island's palace.
    int NextId() const override;
};

class ResBoxData final : public BoxData {
public:
    ResBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
               PieceProgress& progress);
    void UnlockObject() override;
};

class KeyBoxData final : public BoxData {
public:
    KeyBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
               PieceProgress& progress);
    void UnlockObject() override;
};

class FoodBoxData final : public BoxData {
public:
    FoodBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                PieceProgress& progress);
    void UnlockObject() override;
};

class PalaceBoxData final : public BoxData {
public:
    using BoxData::BoxData;
};

class TreasureBoxData final : public BoxData {
public:
    using BoxData::BoxData;
};

class MoneyBoxData final : public BoxData {
public:
    MoneyBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                 PieceProgress& progress);
    void UnlockObject() override;
};

class AttackBoxData final : public BoxData {
public:
    AttackBoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
                  PieceProgress& progress);
    void UnlockObject() override;
    int RemovePrice() const override;
};

class TreeBoxData final : public BoxData {
public:
    using BoxData::BoxData;
    int RemovePrice() const override;
};

class BoxExploreData final : public BoxData {
public:
    using BoxData::BoxData;
};

// A reward bubble: offers a copy of a merged piece and never merges itself.
class RewardBoxData final : public BoxData {
public:
    using BoxData::BoxData;
    bool CanMerge() const override { return false; }
};

// An activity animal living on the main island.
class ActivityAnimalData final : public BoxData {
public:
    using BoxData::BoxData;
};

// The candy event's piece.
class SugerBoxData final : public BoxData {
public:
    using BoxData::BoxData;
};

}  // namespace Mossvale
