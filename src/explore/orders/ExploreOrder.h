// One order of the cat in play, over its saved attr: whether the bag holds
// every need, the diamonds that would cover what is missing and what
// completing it takes from the bag. An attr without needs is the waiting
// slot, which counts the seconds to the next order instead.
#pragma once
#include <utility>
#include <vector>

#include "explore/ExploreOrderAttr.h"

namespace Mossvale {

class ExploreOrderManager;

class ExploreOrder {
public:
    // An order with needs is weighed against the bag at once.
    ExploreOrder(ExploreOrderManager& manager, ExploreOrderAttr attr);

    // Weighs the order against the bag; a waiting slot answers false and keeps its values.
    bool ReflashState();

    const ExploreOrderAttr& Attr() const { return orderAttr; }
    const std::vector<Vector2Int>& Needs() const { return orderAttr.Needs; }
    const std::vector<Vector2Int>& Rewards() const { return orderAttr.Rewards; }
    bool TimeOrder() const { return timeOrder; }
    bool CanDone() const { return canDone; }
    int Diamond() const { return diamond; }
    // (item id, count) as completing the order takes them: a need held in
    // full in full, one held in part as far as held, one not held not at all.
    const std::vector<std::pair<int, int>>& RemoveNeeds() const { return removeNeeds; }
    // The waiting slot's seconds to the next order.
    int Time() const { return time; }
    void SetTime(int seconds) { time = seconds; }

private:
    ExploreOrderManager& orderManager;
    ExploreOrderAttr orderAttr;
    bool timeOrder;
    bool canDone = false;
    int diamond = 0;
    std::vector<std::pair<int, int>> removeNeeds;
    int time = 0;
};

}  // namespace Mossvale
