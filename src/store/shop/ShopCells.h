// What the shop pages and cells share: switching the open shop's tab, the
// advert-free pass, the reward flight of a cell, and placing the shown
// cells of a page three to a row.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "store/EffectType.h"

namespace Mossvale {

class ShopItem;

class ShopCells {
public:
    static constexpr int Columns = 3;
    static constexpr float CellWidth = 200, CellHeight = 254;
    static constexpr float ColumnGap = 10, RowGap = 15;

    // Shows tab `index` of the open main shop; nothing when it is closed.
    static void SwitchMainShop(int index);
    // The player holds the advert-free pass (for the day or for good).
    static bool FreeAds();
    // `num` of `kind` fly to their counter from `from` (a point of the screen canvas).
    static void Flight(EffectType kind, int num, Engine::Vec3 from);
    // The middle of the screen, where a flight starts whose cell has gone.
    static Engine::Vec3 ScreenCentre();
    // The active cells, in order, three to a row from the top of their
    // parent; answers the height they take ((rows) x 254 + (rows - 1) x 15).
    static float Arrange(const std::vector<ShopItem*>& cells);
    // The height of `rows` rows (one row for none).
    static float RowsHeight(int rows);
};

}  // namespace Mossvale
