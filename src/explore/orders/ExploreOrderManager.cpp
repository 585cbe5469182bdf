/*
 * Keeps each standing order twice, as an object in `orders` and as an attr in the record's
 * `Orders`, both at the same index. The waiting slot lives only in `orders`, at the end, and
 * `timeOrder` points at it. SetData binds a record first, InitOrder then builds play from it, and
 * Update drives the countdown from the owner's clock. Changes merely set `reflashOrder`; the next
 * Update weighs the orders together and fires when the answer differs.
 */
#include "explore/orders/ExploreOrderManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreTipChangeEventArgs.h"
#include "explore/MapData.h"
#include "explore/orders/ExploreOrderEventArgs.h"
#include "tov/core/Game.h"

namespace Mossvale {

namespace {

void Fire(const void* sender, std::unique_ptr<TovFramework::GameEventArgs> args) {
    if (auto* events = TovFramework::Game::Event) events->Fire(sender, std::move(args));
}

}  // namespace

void ExploreOrderManager::SetData(MapData& data) {
    // `timeOrder` points into `orders`, so both are dropped together. Binding the same record
    // again only rebuilds the bag's index.
    if (mapData != &data) {
        orders.clear();
        timeOrder = nullptr;
        time = 0;
    }
    mapData = &data;
    InitFood();
}

// ---- Orders ----

int ExploreOrderManager::OrderInterval(int unlockArea) {
    constexpr int count = static_cast<int>(std::size(orderTimeList));
    // Areas beyond the table take the last entry: 20 becomes index 11, which is 600 s.
    return orderTimeList[std::clamp(unlockArea, 0, count - 1)];
}

// Every 32 items raise the id by one, and the upper half of each 32 gives two pieces: 20 items
// give {102001, 2}, 40 give {102002, 1}.
Vector2Int ExploreOrderManager::BallReward(int total) { return {BallRewardId + total / 32, (total / 16) % 2 + 1}; }

// Each branch goes from one piece to two before the id moves up. For 40 items the thorn chain
// gives {thornMerge + 1, 1}, gold {103002, 1} and diamonds {104001, 2}.
Vector2Int ExploreOrderManager::SecondReward(int total, bool hasThorn, int thornMerge, int draw) {
    if (hasThorn) return {thornMerge + total / 34, (total / 17) % 2 + 1};
    if (draw < 86) {
        const int q = total / 19;
        return {GoldRewardId + q / 2, q % 2 + 1};
    }
    const int q = total / 25;
    return {DiamondRewardId + q / 2, q % 2 + 1};
}

Vector2Int ExploreOrderManager::GetReward(int num, bool hasThorn) {
    const int draw = hasThorn ? 0 : owner.GetRandom().Range(0, 100);
    return SecondReward(num, hasThorn, owner.CurLevelInfo().ThornMerge, draw);
}

void ExploreOrderManager::SetItemList() {
    itemList.assign(std::begin(initItemList), std::end(initItemList));
    thronDrop = owner.CurLevelInfo().ThornDrop;
    itemList.push_back(thronDrop);
}

// Counts are drawn from [lowest, lowest + 2], both ends included.
ExploreOrderAttr ExploreOrderManager::CreateNewOrder() {
    ExploreOrderAttr attr;
    // Picks are erased from a copy, so no pool entry is used twice in one order and `itemList`
    // stays whole. SetItemList must have run, or the order has no needs.
    std::vector<int> pool = itemList;
    const int unlock = mapData ? mapData->UnlockArea : 0;
    Engine::Random& random = owner.GetRandom();
    int total = 0;
    bool hasThorn = false;
    for (int n = 0; n < 3 && !pool.empty(); ++n) {
        const int at = random.Range(0, static_cast<int>(pool.size()));
        const int id = pool[static_cast<size_t>(at)];
        pool.erase(pool.begin() + at);
        const bool thorn = id == thronDrop;
        const int lowest = unlock + (thorn ? 1 : 2);
        const int count = random.Range(lowest, lowest + 3);
        attr.Needs.push_back({id, count});
        total += count;
        hasThorn = hasThorn || thorn;
    }
    attr.Rewards = {BallReward(total), GetReward(total, hasThorn)};
    return attr;
}

void ExploreOrderManager::NewOrders() {
    if (!mapData) return;
    mapData->OrderTime = 0;
    mapData->Orders.clear();
    SetItemList();
    for (int n = 0; n < MaxNum; ++n) mapData->Orders.push_back(CreateNewOrder());
}

void ExploreOrderManager::InitOrder() {
    SetItemList();
    hasOrderDone = false;
    orders.clear();
    timeOrder = nullptr;
    if (!mapData) return;
    orderAddTime = OrderInterval(mapData->UnlockArea);
    RepairOrders();
    for (const ExploreOrderAttr& attr : mapData->Orders) {
        orders.push_back(std::make_unique<ExploreOrder>(*this, attr));
        hasOrderDone = hasOrderDone || orders.back()->CanDone();
    }
    if (StandingCount() < MaxNum) {
        // Only whole intervals count. With three orders standing, a 60 s interval and 150 s away,
        // two orders are added and `OrderTime` moves on 120 s, so the slot opens with 30 s left.
        const std::int64_t intervals = ((Now() - mapData->OrderTime) / 1000) / orderAddTime;
        for (std::int64_t n = 0; n < intervals && StandingCount() < MaxNum; ++n) {
            // AddNewOrder stands left of `||` so that it runs even when an earlier order can
            // already be done.
            hasOrderDone = AddNewOrder()->CanDone() || hasOrderDone;
            mapData->OrderTime += static_cast<std::int64_t>(orderAddTime) * 1000;
        }
    }
    if (StandingCount() < MaxNum) CreateTimeOrder();
    SaveMap();
}

// A waiting slot is never saved and at most six orders stand: a record
// with an order of no needs loses it, one with more than six keeps its first six.
void ExploreOrderManager::RepairOrders() {
    auto& saved = mapData->Orders;
    const auto empty = std::erase_if(saved, [](const ExploreOrderAttr& attr) { return attr.Needs.empty(); });
    if (empty > 0) {
        Engine::Log::Warning("Explore map " + std::to_string(mapData->Id) + ": " + std::to_string(empty) +
                             " saved orders asked for nothing; they were dropped");
    }
    if (saved.size() > MaxNum) {
        Engine::Log::Warning("Explore map " + std::to_string(mapData->Id) + ": " + std::to_string(saved.size()) +
                             " saved orders; the first " + std::to_string(MaxNum) + " are kept");
        saved.resize(MaxNum);
    }
}

// The slot joins the list before its time is read, so a wait that is
// already over turns into an order in its place.
void ExploreOrderManager::CreateTimeOrder() {
    orders.push_back(std::make_unique<ExploreOrder>(*this, ExploreOrderAttr{}));
    timeOrder = orders.back().get();
    time = 0;
    orderAddTime = OrderInterval(mapData ? mapData->UnlockArea : 0);
    UpdateTimeOrder();
}

void ExploreOrderManager::UpdateTimeOrder() {
    if (!timeOrder || !mapData) return;
    // Worked out afresh from the saved start, so skipped frames do not shift it: at 60 s, 59
    // elapsed leave 1 and 60 make the order. That path destroys the slot `timeOrder` pointed at.
    const std::int64_t elapsed = (Now() - mapData->OrderTime) / 1000;
    if (elapsed < orderAddTime) timeOrder->SetTime(static_cast<int>(orderAddTime - elapsed));
    else OrderTimeDone(true);
}

ExploreOrder* ExploreOrderManager::OrderTimeDone(bool fire) {
    if (!timeOrder || !mapData) return nullptr;
    auto slot = std::find_if(orders.begin(), orders.end(), [this](const auto& o) { return o.get() == timeOrder; });
    // The slot and its pointer go together, because StandingCount subtracts one as long as
    // `timeOrder` is set.
    if (slot != orders.end()) orders.erase(slot);
    timeOrder = nullptr;
    if (StandingCount() >= MaxNum) return nullptr;
    ExploreOrder* made = AddNewOrder();
    if (StandingCount() < MaxNum) {
        // A start of now keeps the elapsed time near zero, so the update inside CreateTimeOrder
        // does not come straight back here.
        mapData->OrderTime = Now();
        CreateTimeOrder();
    }
    if (fire) Fire(this, ExploreOrderEventArgs::Create(made));
    reflashOrder = true;
    return made;
}

void ExploreOrderManager::RemoveOrder(ExploreOrder* order) {
    if (!order || order == timeOrder || !mapData) return;
    auto it = std::find_if(orders.begin(), orders.end(), [order](const auto& o) { return o.get() == order; });
    if (it == orders.end()) return;
    const auto at = static_cast<size_t>(it - orders.begin());
    orders.erase(it);
    // Standing orders come before the slot, so the index found in `orders` fits the record's list
    // too.
    if (at < mapData->Orders.size()) mapData->Orders.erase(mapData->Orders.begin() + static_cast<std::ptrdiff_t>(at));
    // Only the drop from six to five starts a wait; with fewer orders a slot is already counting
    // and keeps its start. This precedes the save so that the new `OrderTime` is stored.
    if (StandingCount() == MaxNum - 1 && !timeOrder) {
        mapData->OrderTime = Now();
        CreateTimeOrder();
    }
    SaveMap();
    reflashOrder = true;
}

ExploreOrder* ExploreOrderManager::AddNewOrder() {
    ExploreOrderAttr attr = CreateNewOrder();
    mapData->Orders.push_back(attr);
    // StandingCount is the slot's index when there is one, else the end, so the new order lands
    // after the standing ones and before the slot.
    auto at = orders.begin() + StandingCount();
    return orders.insert(at, std::make_unique<ExploreOrder>(*this, std::move(attr)))->get();
}

int ExploreOrderManager::StandingCount() const {
    return static_cast<int>(orders.size()) - (timeOrder ? 1 : 0);
}

std::vector<ExploreOrder*> ExploreOrderManager::AllOrder() const {
    std::vector<ExploreOrder*> all;
    for (const auto& order : orders) all.push_back(order.get());
    return all;
}

void ExploreOrderManager::Update(float elapseSeconds) {
    if (timeOrder) {
        time += elapseSeconds;
        // This only paces the check; the countdown itself comes from the clock. An order made here
        // sets `reflashOrder` and is weighed in the same frame.
        if (time > 1) {
            time -= 1;
            UpdateTimeOrder();
        }
    }
    if (!reflashOrder) return;
    reflashOrder = false;
    ++evaluations;
    bool any = false;
    // ReflashState comes first so that every order refreshes its state, even after one is found
    // that can be done.
    for (const auto& order : orders) any = order->ReflashState() || any;
    SetHasOrderDone(any);
}

void ExploreOrderManager::SetHasOrderDone(bool value) {
    if (value == hasOrderDone) return;
    hasOrderDone = value;
    Fire(this, ExploreTipChangeEventArgs::Create(ExploreTipChangeEventArgs::OrderIndex, value));
}

std::int64_t ExploreOrderManager::Now() const { return owner.NowMs(); }

void ExploreOrderManager::SaveMap() { owner.SaveMapData(false); }

// ---- Bag ----

void ExploreOrderManager::InitFood() {
    foodDict.clear();
    if (!mapData) return;
    // The first entry wins if an id occurs twice. Places are kept instead of pointers, since
    // growth of `Items` can move its entries.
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
        foodDict[id] = mapData->Items.size();
        mapData->Items.push_back(FoodAttr{id, num});
    }
    reflashOrder = true;
}

void ExploreOrderManager::RemoveFoods(const std::vector<std::pair<int, int>>& nums) {
    for (const auto& [id, num] : nums) {
        // Ids never collected are skipped, and an entry that reaches 0 stays in the list, so the
        // places in `foodDict` remain right.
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
