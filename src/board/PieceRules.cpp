/*
 * Looks up merge experience and level limits in fixed tables that callers index from 1.
 */
#include "board/PieceRules.h"

#include <array>

namespace Mossvale {

namespace {

constexpr std::array mergeExp{0, 4, 6, 8, 16, 30, 60, 100, 300, 1000, 2500, 6000, 10000};
constexpr std::array buildMaxLevel{6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};
constexpr std::array keyMaxLevel{2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10, 11};

template <class Table>
int At(const Table& table, int oneBased) {
    // MergeExp(4) reads entry 3 and gives 8; MergeExp(0) and MergeExp(14) lie outside the 13
    // entries and give 0.
    return oneBased >= 1 && oneBased <= static_cast<int>(table.size()) ? table[oneBased - 1] : 0;
}

}  // namespace

int PieceRules::MergeExp(int level) { return At(mergeExp, level); }
int PieceRules::BuildMaxLevel(int index) { return At(buildMaxLevel, index); }
int PieceRules::KeyMaxLevel(int index) { return At(keyMaxLevel, index); }

}  // namespace Mossvale
