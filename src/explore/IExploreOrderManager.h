// What the explore mode asks of the cat's order manager and its item bag.
// The base has no orders and no bag: a new map starts with none, no order
// can be done, items are not kept and every count is 0.
#pragma once
#include <utility>
#include <vector>

#include "frame/player/FoodInfo.h"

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

    // The item bag of the map: items go in and out; nothing is written here,
    // the caller's write of the map stores them.
    virtual void AddFood(int id, int num) { (void)id, (void)num; }
    virtual void RemoveFoods(const std::vector<std::pair<int, int>>& nums) { (void)nums; }
    virtual void RemoveFood(int id, int num) { (void)id, (void)num; }
    // The bag's entry of an item; a new {id, 0}, not added, when it was never collected.
    virtual FoodAttr GetFood(int id) const { return FoodAttr{id, 0}; }
    virtual int GetFoodNum(int id) const { (void)id; return 0; }
};

}  // namespace Mossvale
