/*
 * Sells a piece for gold: it closes the offer, takes the piece off the board and pays its price
 * from where it stood.
 */
#include "board/PieceSale.h"

#include "board/BoxEntity.h"
#include "board/MapManager.h"
#include "engine/Log.h"
#include "frame/GameManager.h"
#include "frame/RewardType.h"

namespace Mossvale {

void PieceSale::Sell(BoxEntity& piece, MapManager& board) {
    GameManager* wallet = board.Wallet();
    // Checked before anything changes, so a refused sale leaves the piece in place.
    if (!wallet || !piece.Data()) {
        Engine::Log::Warning("Piece " + std::to_string(piece.Data() ? piece.BoxId() : 0) +
                             " offered for sale with no wallet to pay into; it stays.");
        return;
    }
    board.Wui().HideBaseCut();
    // Price and position are read first, as the piece may be unusable once removed.
    const int price = piece.RemovePrice();
    const Engine::Vec3 from = piece.GetTransform().Position();
    board.RemoveBox(&piece);
    wallet->AddReward(static_cast<int>(RewardType::Gold), price, from, true, false, SaleSource);
}

}  // namespace Mossvale
