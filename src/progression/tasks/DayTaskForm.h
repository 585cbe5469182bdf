// The daily task form (form 111): the twelve daily tasks, reached ones first,
// then running ones, then claimed ones, each in index order; the day chest
// row with today's liveness and the week chest row with the week's. Claimed
// liveness flies to the chest rows, which redraw when it lands. A tap beside
// the panel or the close button closes it, and an item taken from a chest
// then goes on to the island in its bundle.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "frame/kits/UGuiForm.h"
#include "tov/core/EventPool.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Mossvale {

class DayTaskItem;
class DayTaskReward;
class WeekTaskReward;

class DayTaskForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    // The task indexes in the order the rows show them.
    static std::vector<int> RowOrder(const std::vector<int>& counters, const std::vector<int>& needs);
    // Where the liveness flies to.
    Engine::Vec3 ActivityPosition() const;
    const std::vector<DayTaskItem*>& Items() const { return dayTaskItems; }
    DayTaskReward* DayChests() const { return dayTaskReward; }
    WeekTaskReward* WeekChests() const { return weekTaskReward; }

private:
    void Reflash();

    DayTaskReward* dayTaskReward = nullptr;
    WeekTaskReward* weekTaskReward = nullptr;
    std::vector<DayTaskItem*> dayTaskItems;
    Engine::Transform* ActivityTrans = nullptr;
    Engine::Image* HeadImage = nullptr;
    TovFramework::EventSubscription liveChange = 0;
};

}  // namespace Mossvale
