/*
 * Turns a purchased product id into diamonds, reports and an upload, and enters the same path into
 * the purchase grant table. Grant checks the id before it changes anything, so a refused product
 * leaves no trace but a log line.
 */
#include "store/shop/ShopDiamondGrant.h"

#include <cmath>

#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "services/EventSDKController.h"
#include "services/IAPController.h"
#include "services/NetworkManager.h"
#include "services/PurchaseGrants.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

int ShopDiamondGrant::Place(const std::string& productId) {
    for (int i = 0; i < Products; ++i) {
        if (IAPController::ProductIds[static_cast<std::size_t>(i)] == productId) return i;
    }
    return -1;
}

bool ShopDiamondGrant::Grant(const std::string& productId, std::optional<Engine::Vec3> from) {
    const int place = Place(productId);
    const int diamonds = ShopManager::GetDiamondNum(productId);
    // Both lookups have to succeed: the place is used as an index into the price list, where -1
    // would read outside it, and the amount has to be positive.
    if (place < 0 || diamonds <= 0) {
        Engine::Log::Warning("Store product '" + productId + "' is not a diamond product; the shop grants nothing for it.");
        return false;
    }
    // The list price in whole cents, as the store lists it.
    const double price = std::round(ShopManager::ProductPrices[static_cast<std::size_t>(place)] * 100.0) / 100.0;
    if (GameManager* wallet = Mossvale::GameManager) wallet->AddDiamond(diamonds, false);
    if (auto* analytics = Mossvale::EventSDKController) {
        analytics->Pay(price);
        analytics->DiamondGet(DiamondSource, diamonds);
        analytics->Purchase(ShopPurchase, price);
    }
    // Comes after the diamonds are added, so the upload starts from a balance that includes them.
    if (auto* network = Mossvale::NetworkManager) network->UploadData();
    if (from) ShopCells::Flight(EffectType::Diamond, diamonds, *from);
    return true;
}

void ShopDiamondGrant::Register(PurchaseGrants& grants) {
    for (int i = 0; i < Products; ++i) {
        const std::string id(IAPController::ProductIds[static_cast<std::size_t>(i)]);
        // The id is captured by copy because the loop's string is gone by the time the table runs
        // the grant.
        grants.Register(id, [id](GrantWay way) {
            // Only a purchase made just now has a flight, started from the middle of the screen;
            // other ways pass no starting point.
            Grant(id, way == GrantWay::Bought ? std::optional<Engine::Vec3>(ShopCells::ScreenCentre()) : std::nullopt);
        });
    }
}

}  // namespace Mossvale
