// A gold or diamond piece: tapped, it leaves the board and pays its level's
// amount into the wallet with a flight to the counter; a long press gathers
// the like pieces round it.
#pragma once

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

class MoneyBoxEntity : public BoxEntity {
public:
    static constexpr int DiamondSeries = 21;
    static constexpr int GoldSeries = 22;
    // The analytics source of a currency piece.
    static constexpr int PieceSource = 1;

    void Click() override;
    void LongPress() override;

    // What a piece of that series and level pays: 0 for any other series or
    // a level outside the table.
    static int Amount(int index, int level);
};

}  // namespace Mossvale
