// What the explore manager asks of the cat's order manager. The base has no
// orders to give: a new map starts with none, and no order can be done.
#pragma once

namespace Mossvale {

struct MapData;

class IExploreOrderManager {
public:
    virtual ~IExploreOrderManager() = default;

    // The record of the map whose orders are kept from now on.
    virtual void SetData(MapData& data) { (void)data; }
    // A new map's first orders, written into the record's empty order list.
    virtual void NewOrders() {}
    // On every load: the item bag's index, then the orders in play.
    virtual void InitFood() {}
    virtual void InitOrder() {}
    // The order clock, each frame.
    virtual void Update(float elapseSeconds) { (void)elapseSeconds; }
    // Some order in play can be done now.
    virtual bool HasOrderDone() const { return false; }
};

}  // namespace Mossvale
