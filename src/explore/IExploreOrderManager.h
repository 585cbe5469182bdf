// What the explore manager asks of the cat's order manager. The base has no
// orders to give: a new map starts with none.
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
};

}  // namespace Mossvale
