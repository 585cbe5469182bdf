// Selling a piece from its sell panel: the panel closes, the piece leaves
// the board and its price in gold flies from where it stood.
#pragma once

namespace Mossvale {

class BoxEntity;
class MapManager;

class PieceSale {
public:
    // The analytics source of a sale.
    static constexpr int SaleSource = 15;

    // With no wallet to pay into, the piece is kept and the panel stays.
    static void Sell(BoxEntity& piece, MapManager& board);
};

}  // namespace Mossvale
