// The cat's orders on the explore map loaded last, with the map's item bag.
// Up to six orders stand, in the order they were made; while fewer stand, a
// waiting slot counts down to the next one, by an interval that grows with
// the open areas, and time spent away is made good at the next load, one
// order per whole interval. The bag is the record's `Items`: one entry per
// item ever collected, in the order of first collection, kept at 0. Changes
// of the bag or the orders are weighed at most once a frame. The clock runs
// every frame, on the island too, for the record bound last.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "explore/ExploreOrderAttr.h"
#include "explore/orders/ExploreOrder.h"
#include "frame/player/FoodInfo.h"

namespace Mossvale {

class ExploreManager;
struct MapData;

class ExploreOrderManager {
public:
    static constexpr int MaxNum = 6;
    static constexpr int BallRewardId = 102001;
    static constexpr int GoldRewardId = 103001;
    static constexpr int DiamondRewardId = 104001;
    // The refill intervals in seconds by open areas; more areas use the last.
    static constexpr int orderTimeList[] = {30, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
    static constexpr int initItemList[] = {1001, 1002, 1003, 2001, 2002, 2003, 3001, 3002, 3003};
    // The star task a completed order counts for.
    static constexpr int OrderTask = 5;

    explicit ExploreOrderManager(ExploreManager& owner) : owner(owner) {}
    ExploreOrderManager(const ExploreOrderManager&) = delete;
    ExploreOrderManager& operator=(const ExploreOrderManager&) = delete;

    // Binds the record whose orders and bag are kept from now on. Another
    // record than the bound one drops the orders in play and the waiting
    // slot of the map before: its time is made good by the next load.
    void SetData(MapData& data);
    // A new map's six orders, after its record's lists were emptied.
    void NewOrders();
    // The bag's index over the bound record's items.
    void InitFood();
    // On every load: the orders in play from the record, the orders the time
    // away has made, the waiting slot; the record is stored.
    void InitOrder();
    // The order clock, each frame.
    void Update(float elapseSeconds);

    // The interval for `unlockArea` open areas.
    static int OrderInterval(int unlockArea);
    // The first reward of an order whose needs count `total` items.
    static Vector2Int BallReward(int total);
    // The second reward: with the level's thorn item among the needs a box
    // of the chain from `thornMerge`; otherwise gold when `draw` (0 to 99)
    // is below 86, else diamonds.
    static Vector2Int SecondReward(int total, bool hasThorn, int thornMerge, int draw);
    // The same with the level's chain and a draw of the run's random source.
    Vector2Int GetReward(int num, bool hasThorn);
    Vector2Int GetBallReward(int num) const { return BallReward(num); }
    // A new order of three different items of the pool.
    ExploreOrderAttr CreateNewOrder();
    // The pool of new orders: the nine items and the level's thorn item.
    void SetItemList();

    void CreateTimeOrder();
    void UpdateTimeOrder();
    // The waiting slot becomes an order (fired to the form when `fire`);
    // none without a waiting slot, or while six stand.
    ExploreOrder* OrderTimeDone(bool fire);
    // An order paid or thrown away leaves play and the record, which is stored.
    void RemoveOrder(ExploreOrder* order);

    // The item bag; nothing is written here, the caller's write of the map stores it.
    void AddFood(int id, int num);
    void RemoveFoods(const std::vector<std::pair<int, int>>& nums);
    void RemoveFood(int id, int num);
    // The bag's entry of an item; a new {id, 0}, not added, when it was never collected.
    FoodAttr GetFood(int id) const;
    int GetFoodNum(int id) const;

    // Some order in play can be done; a change fires the screen's dot 3.
    bool HasOrderDone() const { return hasOrderDone; }
    void SetHasOrderDone(bool value);
    // The orders in play: the standing ones in saved order, the waiting slot last.
    std::vector<ExploreOrder*> AllOrder() const;
    ExploreOrder* TimeOrder() const { return timeOrder; }
    const std::vector<FoodAttr>* AllFoods() const;
    const std::vector<int>& ItemList() const { return itemList; }
    int OrderAddTime() const { return orderAddTime; }
    // The bag or the orders changed since the orders were last weighed.
    bool ReflashOrder() const { return reflashOrder; }
    // How often the orders were weighed in a frame step so far.
    int Evaluations() const { return evaluations; }
    const MapData* Data() const { return mapData; }

private:
    FoodAttr* Entry(int id);
    void RepairOrders();
    std::int64_t Now() const;
    int StandingCount() const;
    // A new order in play and in the record.
    ExploreOrder* AddNewOrder();
    void SaveMap();

    ExploreManager& owner;
    MapData* mapData = nullptr;
    // Item id to its entry's place in the record's list (the list only grows).
    std::map<int, size_t> foodDict;
    std::vector<int> itemList;
    int thronDrop = 0;
    std::vector<std::unique_ptr<ExploreOrder>> orders;
    ExploreOrder* timeOrder = nullptr;
    int orderAddTime = orderTimeList[0];
    bool reflashOrder = false;
    float time = 0;
    bool hasOrderDone = false;
    int evaluations = 0;
};

}  // namespace Mossvale
