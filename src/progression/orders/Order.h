// One animal's food order: its row of the "Order" table, its state, the foods
// it asks for and the rewards it gives, the countdown while the animal eats,
// and its saved record. Built from the record by the load rules; the manager
// that owns it saves the record and tells the board and the form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "progression/orders/OrderInfo.h"
#include "progression/orders/OrderNum.h"
#include "progression/orders/OrderState.h"

namespace Mossvale {

class CountDown;
class DROrder;
class OrderManager;

class Order {
public:
    // The time word of an order drawn and held back, and of one held back
    // with no wait running.
    static constexpr std::int64_t HeldBack = -1;
    static constexpr std::int64_t TimeLock = -2;

    // Builds the order from a saved or new record by its time word; `owner`
    // saves it and runs its countdowns, `now` is the local clock in ms.
    Order(OrderManager& owner, OrderAttr attr, std::int64_t now);
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;
    ~Order();

    // Takes the row's foods and rewards, each pair only when its id is above 0.
    void SetTable(const DROrder& row);
    // The player starts eating: the foods leave the stock (the caller has
    // checked it), the countdown runs for the row's time.
    void Start();
    // Finishes a running countdown at once, with the whole done sequence.
    void Done();
    // The countdown's end.
    void CountDoneAction();
    // A new row drawn after the reward was taken: held back.
    void Reset(const DROrder& row);
    // The end of the hold: startable.
    void ReCreate();
    void ChangeReCreate();
    void SetTimeLock();
    // Stops the countdown without its end, before the order is dropped.
    void Stop();

    const std::vector<OrderNum>& Foods() const { return orderNums; }
    const std::vector<OrderNum>& Rewards() const { return orderRewards; }
    std::int64_t Time() const { return attr.Time; }
    void SetTime(std::int64_t time) { attr.Time = time; }
    int AnimalId() const { return attr.AnimalId; }
    int OrderId() const { return attr.OrderId; }
    const OrderAttr& Attr() const { return attr; }
    OrderState State() const { return state; }
    CountDown* CurCount() const { return countDown; }
    const DROrder* Table() const { return orderTable; }
    // The first food asked for and the first reward; 0 when there is none.
    int Food1() const { return orderNums.empty() ? 0 : orderNums.front().FoodId; }
    int Reward1() const { return orderRewards.empty() ? 0 : orderRewards.front().FoodId; }
    std::string ToString() const { return "order id " + std::to_string(OrderId()); }

    // The 10 s hold of a freshly drawn order, run by the manager.
    Engine::RoutineHandle Wait{};

private:
    void StartCount(int seconds);
    void StopCount();

    OrderManager& owner;
    const DROrder* orderTable = nullptr;
    OrderState state = OrderState::CanStart;
    std::vector<OrderNum> orderNums;
    std::vector<OrderNum> orderRewards;
    CountDown* countDown = nullptr;
    OrderAttr attr;
};

}  // namespace Mossvale
