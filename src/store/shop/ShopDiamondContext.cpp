/*
 * Collects the page's diamond cells once and refills them with the wallet's current prices at each
 * Show. Bind is called from both Awake and Show, whichever comes first, and its flag keeps a
 * second call from adding the cells twice.
 */
#include "store/shop/ShopDiamondContext.h"

#include <string>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "frame/player/GameManager.h"
#include "services/IAPController.h"
#include "store/shop/ShopDiamondGrant.h"
#include "store/shop/ShopItem.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ShopDiamondContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopDiamondContext::Bind() {
    if (bound) return;
    bound = true;
    for (int i = 0; i < ShopDiamondGrant::Products; ++i) {
        if (auto* cell = WuiParts::Get<ShopItem>(GetGameObject(), "Diamond" + std::to_string(i))) diamondItems.push_back(cell);
    }
}

void ShopDiamondContext::Show() {
    UITabContext::Show();
    Bind();
    const GameManager* wallet = Mossvale::GameManager;
    // The position in the list picks the product, so the list has to hold the cells in product
    // order with none left out.
    for (std::size_t i = 0; i < diamondItems.size(); ++i) {
        const std::string id(IAPController::ProductIds[i]);
        diamondItems[i]->InitDiamond(static_cast<int>(i), wallet ? wallet->GetProductPrices(id) : std::string());
    }
}

}  // namespace Mossvale
