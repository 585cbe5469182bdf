// What a piece reports when it becomes available to the player: its entry
// in the collection book and, for some kinds, a main-task count. The reports
// never fail and return nothing; one that does not apply is ignored.
#pragma once

namespace Mossvale {

class PieceProgress {
public:
    virtual ~PieceProgress() = default;
    // Collection-book entries: entry `level` (from 1) of island `index`'s chain.
    virtual void UnlockAnimal(int index, int level) = 0;
    virtual void UnlockBuild(int index, int level) = 0;
    virtual void UnlockPlant(int index, int level) = 0;
    virtual void UnlockRes(int index, int level) = 0;
    // A money or attack piece: series `kind` (21, 22, 23) and its level.
    virtual void UnlockMoney(int kind, int level) = 0;
    // `taskType` is a MainTaskType.
    virtual void MainTaskDone(int taskType, int id, int num) = 0;
};

// Reports that go nowhere, for piece data made apart from a board.
class NoPieceProgress final : public PieceProgress {
public:
    void UnlockAnimal(int, int) override {}
    void UnlockBuild(int, int) override {}
    void UnlockPlant(int, int) override {}
    void UnlockRes(int, int) override {}
    void UnlockMoney(int, int) override {}
    void MainTaskDone(int, int, int) override {}
};

}  // namespace Mossvale
