#include "board/pieces/MoneyBoxEntity.h"

#include "board/grid/MapManager.h"
#include "board/pieces/MoneyPayout.h"
#include "engine/core/Log.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"

namespace Mossvale {

int MoneyBoxEntity::Amount(int index, int level) {
    if (index == DiamondSeries) return MoneyPayout::Amount(RewardType::Diamond, level);
    if (index == GoldSeries) return MoneyPayout::Amount(RewardType::Gold, level);
    return 0;
}

void MoneyBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    GameManager* wallet = board->Wallet();
    if (!wallet) {
        // Taking the piece with nowhere to pay it would lose the player's money.
        Engine::Log::Warning("Currency piece " + std::to_string(BoxId()) + " tapped with no wallet; it stays.");
        return;
    }
    board->Sound().PlaySound(SoundID::TileClick);
    const int index = boxData->Index();
    const int amount = Amount(index, boxData->Level());
    const Engine::Vec3 from = GetTransform().Position();
    const RewardType kind = index == DiamondSeries ? RewardType::Diamond : RewardType::Gold;
    // The piece is gone once removed: only what was read before is used after.
    MapManager& map = *board;
    map.SaveWithBoard([&] {
        map.RemoveBox(this);
        MoneyPayout::Pay(*wallet, kind, amount, from, PieceSource);
    });
}

void MoneyBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
