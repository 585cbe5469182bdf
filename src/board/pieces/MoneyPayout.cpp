/*
 * Looks up a pickup's worth by kind and level and credits it to the wallet; the 0 that Amount
 * gives for a bad kind or level makes Pay do nothing.
 */
#include "board/pieces/MoneyPayout.h"

#include "frame/player/GameManager.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

template <class Table>
int LevelAmount(const Table& table, int level) {
    // Levels count from 1 and the table from 0: level 3 reads entry 2, while level 0 or one past
    // the end pays 0.
    if (level < 1 || level > static_cast<int>(table.size())) return 0;
    return table[static_cast<size_t>(level - 1)];
}

}  // namespace

int MoneyPayout::Amount(RewardType kind, int level) {
    if (kind == RewardType::Diamond) return LevelAmount(GameConstant::DiamondLevelNum, level);
    if (kind == RewardType::Gold) return LevelAmount(GameConstant::GoldLevelNum, level);
    return 0;
}

void MoneyPayout::Pay(GameManager& wallet, RewardType kind, int amount, Engine::Vec3 from, std::optional<int> source) {
    if (amount <= 0 || (kind != RewardType::Gold && kind != RewardType::Diamond)) return;
    const int type = static_cast<int>(kind);
    if (source) {
        wallet.AddReward(type, amount, from, true, false, *source);
        return;
    }
    if (kind == RewardType::Gold) wallet.AddGold(amount, false);
    else wallet.AddDiamond(amount, false);
    wallet.ShowRewardFlight(type, amount, from, true);
}

}  // namespace Mossvale
