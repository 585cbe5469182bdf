// The data of one explore box: its saved record (shared with the map's save
// record, so a move is in the next write), its "ExploreBox" row, how it
// enters the map and where a gliding box goes. Each kind of box derives.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "explore/BoxShowType.h"
#include "explore/DataBoxAttr.h"
#include "explore/LevelBoxType.h"
#include "frame/kits/EntityData.h"

namespace Mossvale {

class DRExploreBox;

class LevelBoxData : public EntityData {
public:
    // `table` is the row of the record's id and must outlive the data.
    LevelBoxData(int entityId, int typeId, std::shared_ptr<DataBoxAttr> data, const DRExploreBox& table,
                 BoxShowType showType);
    LevelBoxData(const LevelBoxData&) = delete;
    LevelBoxData& operator=(const LevelBoxData&) = delete;

    // The box a merge of this one makes: the next level of its chain.
    virtual int NextId() const { return attr->Id + 1; }
    // Merge experience of one such box; none past the experience table.
    virtual int Exp() const;
    // A tile holding this box still takes a dropped box, which pushes it aside.
    virtual bool CanMove() const { return canMove; }
    // Gold paid when the box is sold.
    virtual int RemovePrice() const { return 0; }

    const std::shared_ptr<DataBoxAttr>& Attr() const { return attr; }
    const DRExploreBox& Table() const { return *table; }
    int BoxId() const { return attr->Id; }
    int Row() const { return attr->Row; }
    int Col() const { return attr->Col; }
    void SetRow(int row) { attr->Row = row; }
    void SetCol(int col) { attr->Col = col; }
    void ChangeRC(int row, int col) {
        attr->Row = row;
        attr->Col = col;
    }
    LevelBoxType BoxType() const;
    const std::string& Image() const;
    int Level() const { return level; }
    int Index() const { return index; }
    bool CanMerge() const { return canMerge; }

    BoxShowType ShowType;
    // Where a gliding (Move) box lands: its tile's position.
    Engine::Vec3 MoveToPos{};

private:
    std::shared_ptr<DataBoxAttr> attr;
    const DRExploreBox* table;
    int level;
    int index;
    bool canMove;
    bool canMerge;
};

}  // namespace Mossvale
