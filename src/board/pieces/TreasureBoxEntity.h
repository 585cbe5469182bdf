// A treasure chest: tapped, it spills gold and diamond pieces, seedlings of a
// freed island and buildings of an island still without its palace onto the
// nearest free tiles and goes; without room for them it stays. Chests from
// level 3 glow, and a level-3 chest leaves a diamond bubble behind.
#pragma once
#include <any>
#include <array>
#include <vector>

#include "board/pieces/BoxEntity.h"

namespace Engine {
class Random;
}

namespace Mossvale {

class TreasureBoxEntity : public BoxEntity {
public:
    using Table = std::array<std::array<int, 4>, 4>;
    static constexpr int GlowLevel = 3;
    static constexpr int BubbleLevel = 3;
    static constexpr int BubbleId = 21003;
    // Every chest counts as the first one for the main task.
    static constexpr int TaskId = 20001;

    TreasureBoxEntity();

    void OnShow(const std::any& userData) override;
    void Click() override;
    void LongPress() override;
    // Draws the rewards anew: per column of the chest's row a count in
    // [Mins, Maxs) of pieces of level Ids (gold, diamonds, seedlings, buildings).
    void GetReward(std::vector<int>& rewards) override;

    // Row = chest level - 1; the constructor sets them.
    Table Mins;
    Table Maxs;
    Table Ids;

private:
    // The run's random source; without one every count is its lower bound.
    Engine::Random* Random() const;
    void ShowEffectMagic();
};

}  // namespace Mossvale
