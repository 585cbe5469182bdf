// The data of one piece: its box id, cell, table row, counters and time
// word. The board creates it from a saved record and the piece's Box row,
// and writes it back into that record when it saves.
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "board/pieces/BoxInfo.h"
#include "board/pieces/BoxType.h"
#include "engine/core/Math.h"
#include "frame/kits/EntityData.h"

namespace Mossvale {

class DRBox;
class PieceProgress;

class BoxData : public EntityData {
public:
    // The time word of a resource that waits for its next cut.
    static constexpr std::int64_t WaitNextCut = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t CloudTime = -2;   // under a cloud
    static constexpr std::int64_t AroundTime = -1;  // revealed but not yet reachable
    static constexpr int ShowOnTile = 0;
    static constexpr int ShowGlide = 2;
    static constexpr int ShowUnderCloud = 3;

    // `dRBox` is the row of `boxAttr.BoxId` and must outlive the data; the
    // progress reports go to `progress`.
    BoxData(int entityId, int typeId, const BoxAttr& boxAttr, const DRBox& dRBox, int sType, bool newAdd,
            PieceProgress& progress);
    BoxData(const BoxData&) = delete;
    BoxData& operator=(const BoxData&) = delete;

    virtual void SetRC(int r, int c) {
        row = r;
        col = c;
    }
    // Run when the piece becomes available to the player.
    virtual void UnlockObject() {}
    virtual const std::string& Image() const;
    virtual bool CanMove() const;
    virtual bool CanMerge() const;
    virtual BoxType Type() const;
    // The id a merge of this piece produces.
    virtual int NextId() const { return boxId + 1; }
    // Experience per merged result.
    virtual int Exp() const;
    // Gold paid when the piece is sold.
    virtual int RemovePrice() const { return 0; }

    // Writes the current cell, id, counters and time word into the record.
    const BoxAttr& BoxAttrInfo();
    void NewUnlcok();
    void CloudUnlock() { bTime = AroundTime; }
    void CutOne() { --leftCut; }
    void SetLeftCut(int num) { leftCut = num; }
    void SetMaxCut(int num) { maxCut = num; }
    void SetTime(std::int64_t time) { bTime = time; }
    std::int64_t Time() const { return bTime; }

    const DRBox& Table() const { return *table; }
    int Row() const { return row; }
    int Col() const { return col; }
    int BoxId() const { return boxId; }
    int ShowType() const { return showType; }
    int Index() const { return index; }
    int Level() const { return level; }
    int MaxCut() const { return maxCut; }
    int LeftCut() const { return leftCut; }
    bool NewAdd() const { return newAdd; }
    bool Lock() const { return bTime < 0; }
    bool Around() const { return bTime == AroundTime; }
    bool Cloud() const { return bTime == CloudTime; }

    bool Temporary = false;  // a reward bubble piece; never saved

protected:
    PieceProgress& Progress() const { return progress; }

    BoxAttr Attr;
    int boxId;
    int showType;
    int row;
    int col;
    const DRBox* table;
    int leftCut;
    int maxCut;
    std::int64_t bTime;
    int index;
    int level;
    bool newAdd;

private:
    PieceProgress& progress;
};

}  // namespace Mossvale
