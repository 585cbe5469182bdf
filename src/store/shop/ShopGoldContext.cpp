/*
 * Fills the gold page by pairing each cell found with the amount and diamond price at the same
 * position, binding the cells once.
 */
#include "store/shop/ShopGoldContext.h"

#include <string>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "store/shop/ShopItem.h"

namespace Mossvale {

void ShopGoldContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopGoldContext::Bind() {
    if (bound) return;
    bound = true;
    for (std::size_t i = 0; i < Nums.size(); ++i) {
        if (auto* cell = WuiParts::Get<ShopItem>(GetGameObject(), "Gold" + std::to_string(i))) goldItems.push_back(cell);
    }
}

void ShopGoldContext::Show() {
    UITabContext::Show();
    Bind();
    // Both sizes bound the loop. The first cell offers 300 gold for 49 diamonds.
    for (std::size_t i = 0; i < goldItems.size() && i < Nums.size(); ++i) goldItems[i]->InitGold(Nums[i], Prices[i]);
}

}  // namespace Mossvale
