// Bounds-checked reads of the balance tables that the piece model indexes
// by island or level, so a stray id gives a neutral answer instead of
// reading past a table.
#pragma once

namespace Mossvale {

class PieceRules {
public:
    // Experience per merge result of `level`; 0 outside the table.
    static int MergeExp(int level);
    // Top level of island `index`'s building chain, or 0 outside the table.
    static int BuildMaxLevel(int index);
    // Top level of island `index`'s key chain, or 0 outside the table.
    static int KeyMaxLevel(int index);
};

}  // namespace Mossvale
