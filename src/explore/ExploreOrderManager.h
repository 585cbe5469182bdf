// The cat's order manager of the explore maps. So far it keeps the item
// bag that mining fills: the map record's `Items`, one entry per item ever
// collected in the order of first collection, and an index over them by id.
// The orders themselves keep the interface's base until they are built.
#pragma once
#include <map>

#include "explore/IExploreOrderManager.h"

namespace Mossvale {

class ExploreOrderManager : public IExploreOrderManager {
public:
    void SetData(MapData& data) override;
    // Builds the bag's index over the bound record's items.
    void InitFood() override;

    void AddFood(int id, int num) override;
    void RemoveFoods(const std::vector<std::pair<int, int>>& nums) override;
    void RemoveFood(int id, int num) override;
    FoodAttr GetFood(int id) const override;
    int GetFoodNum(int id) const override;

    // The bag or the orders changed since the orders were last weighed.
    bool ReflashOrder() const { return reflashOrder; }
    const std::vector<FoodAttr>* AllFoods() const;

private:
    FoodAttr* Entry(int id);

    MapData* mapData = nullptr;
    // Item id to its entry's place in the record's list (the list only grows).
    std::map<int, size_t> foodDict;
    bool reflashOrder = false;
};

}  // namespace Mossvale
