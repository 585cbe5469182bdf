/*
 * Shared helpers for the shop pages. Those that need a global manager look it up at each call and
 * do nothing, or answer a neutral value, when it is absent. Arrange and RowsHeight use the same
 * cell constants, so a page's height fits the places of its cells.
 */
#include "store/shop/ShopCells.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "store/GoldEffectArgs.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/shop/ShopItem.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ShopCells::SwitchMainShop(int index) {
    if (ShopManager* shop = Mossvale::ShopManager) shop->ChangeShopIndex(index);
}

bool ShopCells::FreeAds() {
    const LuckyManager* lucky = Mossvale::LuckyManager;
    return lucky && lucky->IsFreeAds();
}

void ShopCells::Flight(EffectType kind, int num, Engine::Vec3 from) {
    auto* events = TovFramework::Game::Event;
    auto* ui = TovFramework::Game::UI;
    if (!events || !ui) return;
    auto flight = GoldEffectArgs::Create(events->References(), kind, from, num, ShopItem::FlightIcons, false, false);
    UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, flight);
}

Engine::Vec3 ShopCells::ScreenCentre() {
    auto* ui = TovFramework::Game::UI;
    if (!ui) return {};
    return Engine::RectTransform::Of(ui->InstanceRoot()).WorldCenter();
}

float ShopCells::RowsHeight(int rows) {
    if (rows < 1) rows = 1;
    // Gaps lie only between rows: three rows take 3 x 254 + 2 x 15 = 792.
    return rows * CellHeight + (rows - 1) * RowGap;
}

float ShopCells::Arrange(const std::vector<ShopItem*>& cells) {
    int shown = 0;
    for (ShopItem* cell : cells) {
        // Skipped cells use up no place, so the shown ones close ranks.
        if (!cell || !cell->GetGameObject().ActiveSelf()) continue;
        // The fifth shown cell (shown = 4) gets row 1, column 1, and so x = 0 and y = -269; column
        // 0 lies at x = -210.
        const int row = shown / Columns, column = shown % Columns;
        Engine::RectTransform::Of(cell->GetGameObject())
            .SetAnchoredPosition({(column - 1) * (CellWidth + ColumnGap), -row * (CellHeight + RowGap)});
        ++shown;
    }
    // Rounds up to whole rows: four cells need two rows, 523 high.
    return RowsHeight((shown + Columns - 1) / Columns);
}

}  // namespace Mossvale
