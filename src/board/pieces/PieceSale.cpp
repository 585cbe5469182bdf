/*
 * Carries out a sale in a fixed order: check wallet and data, close the panel, read price and
 * position, then remove the piece and pay inside one SaveWithBoard call.
 */
#include "board/pieces/PieceSale.h"

#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"

namespace Mossvale {

void PieceSale::Sell(BoxEntity& piece, MapManager& board) {
    GameManager* wallet = board.Wallet();
    if (!wallet || !piece.Data()) {
        Engine::Log::Warning("Piece " + std::to_string(piece.Data() ? piece.BoxId() : 0) +
                             " offered for sale with no wallet to pay into; it stays.");
        return;
    }
    board.Wui().HideBaseCut();
    // Price and position are read while the piece still stands, because nothing may be read from
    // it after RemoveBox.
    const int price = piece.RemovePrice();
    const Engine::Vec3 from = piece.GetTransform().Position();
    board.SaveWithBoard([&] {
        board.RemoveBox(&piece);
        wallet->AddReward(static_cast<int>(RewardType::Gold), price, from, true, false, SaleSource);
    });
}

}  // namespace Mossvale
