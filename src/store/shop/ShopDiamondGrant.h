// What the six diamond products grant: their diamonds without a counter
// refresh, the payment and the purchase reported, the save uploaded, and a
// flight of diamonds to the counter, whose landing refreshes it. The shop's
// diamond cells run it from their purchase callback, and a purchase paid in
// an earlier run runs it from the product-grant table without a flight.
// Only the six diamond products grant: any other product id grants nothing.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Mossvale {

class PurchaseGrants;

class ShopDiamondGrant {
public:
    static constexpr int Products = 6;
    static constexpr int DiamondSource = 8;  // diamonds bought, in the gain report
    static constexpr int ShopPurchase = 1;   // the shop's diamonds, in the purchase report

    // The place of `productId` among the six diamond products, -1 for any other id.
    static int Place(const std::string& productId);
    // Grants the product; the diamonds fly from `from` (a point of the screen
    // canvas) when given. False, with nothing granted, for another product.
    static bool Grant(const std::string& productId, std::optional<Engine::Vec3> from);
    // The six products' grants in the table, for purchases of earlier runs.
    static void Register(PurchaseGrants& grants);
};

}  // namespace Mossvale
