/*
 * Weighs an order against the bag by rebuilding canDone, diamond and removeNeeds together in one
 * pass, so ReflashState has to run again after the bag changes.
 */
#include "explore/orders/ExploreOrder.h"

#include "explore/ExploreMapHelper.h"
#include "explore/orders/ExploreOrderManager.h"

namespace Mossvale {

// timeOrder reads orderAttr because attr has been moved from by then, which relies on the members'
// declaration order.
ExploreOrder::ExploreOrder(ExploreOrderManager& manager, ExploreOrderAttr attr)
    : orderManager(manager), orderAttr(std::move(attr)), timeOrder(orderAttr.Needs.empty()) {
    if (!timeOrder) ReflashState();
}

bool ExploreOrder::ReflashState() {
    if (timeOrder) return false;
    diamond = 0;
    canDone = true;
    removeNeeds.clear();
    for (const Vector2Int& need : orderAttr.Needs) {
        const int held = orderManager.GetFoodNum(need.x);
        if (held < need.y) {
            canDone = false;
            const auto& items = ExploreMapHelper::ObsDrops();
            auto item = items.find(need.x);
            // Asking 5 with 2 held at a price of 3 adds 9 diamonds and takes the 2 held; an item
            // without a table entry adds nothing.
            diamond += (item == items.end() ? 0 : item->second.Price) * (need.y - held);
            if (held > 0) removeNeeds.emplace_back(need.x, held);
        } else {
            removeNeeds.emplace_back(need.x, need.y);
        }
    }
    return canDone;
}

}  // namespace Mossvale
