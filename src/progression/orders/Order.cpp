#include "progression/orders/Order.h"

#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/DROrder.h"
#include "progression/DayTaskType.h"
#include "progression/orders/OrderManager.h"

namespace Mossvale {

// Load rules: 0 and the held-back words are startable, except an order held
// with no wait running, which stays held; a time ahead of now by two
// seconds or more is still eaten, and one nearer or past is done (its time
// becomes now, saved with the next write).
Order::Order(OrderManager& owner, OrderAttr attr, std::int64_t now) : owner(owner), attr(attr) {
    if (attr.Time <= 0) {
        state = attr.Time == TimeLock ? OrderState::ReCreate : OrderState::CanStart;
        return;
    }
    const std::int64_t left = (attr.Time - now) / 1000;
    if (left > 1) {
        state = OrderState::Doing;
        StartCount(static_cast<int>(left));
    } else {
        state = OrderState::Done;
        this->attr.Time = now;
    }
}

Order::~Order() = default;

void Order::Stop() {
    StopCount();
}

void Order::SetTable(const DROrder& row) {
    orderTable = &row;
    orderNums.clear();
    orderRewards.clear();
    const std::pair<int, int> foods[] = {
        {row.Food1(), row.Food1_Num()}, {row.Food2(), row.Food2_Num()}, {row.Food3(), row.Food3_Num()}};
    for (const auto& [id, num] : foods) {
        if (id > 0) orderNums.push_back({id, num});
    }
    const std::pair<int, int> rewards[] = {
        {row.Reward1(), row.Reward1_Num()}, {row.Reward2(), row.Reward2_Num()}, {row.Reward3(), row.Reward3_Num()}};
    for (const auto& [id, num] : rewards) {
        if (id > 0) orderRewards.push_back({id, num});
    }
}

void Order::StartCount(int seconds) {
    countDown = owner.CreateCount(seconds);
    if (countDown) countDown->DoneAction = [this] { CountDoneAction(); };
}

void Order::StopCount() {
    if (!countDown) return;
    countDown->DoneAction = nullptr;
    owner.RemoveCount(countDown);
    countDown = nullptr;
}

// The foods leave the stock in the same write as the order that eats them.
void Order::Start() {
    if (!orderTable) return;
    SaveBatch together;
    state = OrderState::Doing;
    StopCount();
    StartCount(orderTable->Time());
    attr.Time = owner.Now() + static_cast<std::int64_t>(orderTable->Time()) * 1000;
    if (GameManager* wallet = owner.Wallet()) wallet->RemoveFoods(orderNums);
    owner.SaveOrderInfo();
    owner.ChangeAnimalState(*this);
    owner.Announce(*this);
}

void Order::Done() {
    if (countDown) owner.FinishCount(countDown);
}

void Order::CountDoneAction() {
    state = OrderState::Done;
    countDown = nullptr;
    attr.Time = owner.Now();
    owner.SaveOrderInfo();
    owner.ChangeAnimalState(*this);
    owner.Tasks().AddTaskNum(static_cast<int>(DayTaskType::CompleteOrder), 1);
    owner.Sound().PlayUISound(SoundID::UI_OrderDone);
    owner.Announce(*this);
}

void Order::Reset(const DROrder& row) {
    SetTable(row);
    attr.OrderId = row.Id();
    attr.Time = HeldBack;
    state = OrderState::ReCreate;
}

void Order::ReCreate() {
    attr.Time = 0;
    state = OrderState::CanStart;
    owner.SaveOrderInfo();
    owner.ChangeAnimalState(*this);
    owner.Announce(*this);
}

void Order::ChangeReCreate() {
    attr.Time = HeldBack;
    state = OrderState::ReCreate;
}

void Order::SetTimeLock() {
    attr.Time = TimeLock;
    owner.SaveOrderInfo();
}

}  // namespace Mossvale
