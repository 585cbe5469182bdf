/*
 * Keeps the item bag inside the bound map record and finds entries through an index of list
 * positions. SetData comes first: until then additions and removals change no item and counts read
 * as 0. Every change of the bag also raises the flag that ReflashOrder reports.
 */
#include "explore/ExploreOrderManager.h"

#include "explore/MapData.h"

namespace Mossvale {

void ExploreOrderManager::SetData(MapData& data) {
    mapData = &data;
    InitFood();
}

void ExploreOrderManager::InitFood() {
    foodDict.clear();
    if (!mapData) return;
    // Positions are stored rather than pointers because a growing vector may move its entries. If
    // an id occurs twice, the first entry wins.
    for (size_t at = 0; at < mapData->Items.size(); ++at) foodDict.try_emplace(mapData->Items[at].Id, at);
}

FoodAttr* ExploreOrderManager::Entry(int id) {
    if (!mapData) return nullptr;
    auto it = foodDict.find(id);
    if (it == foodDict.end() || it->second >= mapData->Items.size()) return nullptr;
    return &mapData->Items[it->second];
}

void ExploreOrderManager::AddFood(int id, int num) {
    if (!mapData) return;
    if (FoodAttr* entry = Entry(id)) {
        entry->Num += num;
    } else {
        // The size is taken before the push, when it equals the new entry's position.
        foodDict[id] = mapData->Items.size();
        mapData->Items.push_back(FoodAttr{id, num});
    }
    reflashOrder = true;
}

void ExploreOrderManager::RemoveFoods(const std::vector<std::pair<int, int>>& nums) {
    for (const auto& [id, num] : nums) {
        // Ids without an entry are skipped. A used-up entry stays in the list, which keeps the
        // indexed positions right.
        if (FoodAttr* entry = Entry(id)) entry->Num -= num;
    }
    reflashOrder = true;
}

void ExploreOrderManager::RemoveFood(int id, int num) { RemoveFoods({{id, num}}); }

FoodAttr ExploreOrderManager::GetFood(int id) const {
    const FoodAttr* entry = const_cast<ExploreOrderManager*>(this)->Entry(id);
    return entry ? *entry : FoodAttr{id, 0};
}

int ExploreOrderManager::GetFoodNum(int id) const { return GetFood(id).Num; }

const std::vector<FoodAttr>* ExploreOrderManager::AllFoods() const { return mapData ? &mapData->Items : nullptr; }

}  // namespace Mossvale
