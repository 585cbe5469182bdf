// One row of the order form: an order's two rewards with its can-be-done
// mark, or the waiting slot's time to the next order, refreshed each
// second. A tap selects the row.
#pragma once
#include <array>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreOrder;
class ExploreOrderForm;
class ExploreOrderReward;

class ExploreOrderView : public Engine::Component {
public:
    void Bind();
    void Init(ExploreOrderForm& form, ExploreOrder* order);
    void SetTime();
    void Click();
    void SetSelected(bool selected);
    void Step(float seconds);

    ExploreOrder* Order() const { return order; }
    Engine::GameObject* SelectObj() const { return selectObj; }
    Engine::GameObject* CanDoneObj() const { return canDoneObj; }
    Engine::Text* TimeText() const { return timeText; }

protected:
    void Update() override;

private:
    ExploreOrder* order = nullptr;
    std::array<ExploreOrderReward*, 2> needRewards{};
    Engine::GameObject* canDoneObj = nullptr;
    Engine::GameObject* selectObj = nullptr;
    Engine::Text* timeText = nullptr;
    ExploreOrderForm* orderForm = nullptr;
    float time = 0;
};

}  // namespace Mossvale
