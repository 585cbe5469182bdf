/*
 * Turns a one-based level or island id into a table slot through one shared check; id 1 reads slot
 * 0, while 0 or size + 1 gives 0.
 */
#include "board/pieces/PieceRules.h"

#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

template <class Table>
int At(const Table& table, int oneBased) {
    return oneBased >= 1 && oneBased <= static_cast<int>(table.size()) ? table[oneBased - 1] : 0;
}

}  // namespace

int PieceRules::MergeExp(int level) { return At(GameConstant::MergeExp, level); }
int PieceRules::BuildMaxLevel(int index) { return At(GameConstant::BuildMaxLevel, index); }
int PieceRules::KeyMaxLevel(int index) { return At(GameConstant::KeyMaxLevel, index); }

}  // namespace Mossvale
