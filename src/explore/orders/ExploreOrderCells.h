// The small cells of the order form: a bag cell (an item's icon and count),
// a need cell of the selected order (icon, "held/asked" and the find arrow
// to an obstacle that drops the item) and a reward cell (the box's picture
// and "x{count}").
#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreOrderPanel;
struct FoodAttr;

class BagItem : public Engine::Component {
public:
    void Bind();
    void Init(const FoodAttr& food);
    void ChangeNum(int num);
    Engine::Text* FoodNum() const { return foodNum; }

private:
    Engine::Image* foodIcon = nullptr;
    Engine::Text* foodNum = nullptr;
};

class ExploreOrderNeed : public Engine::Component {
public:
    static constexpr float ArrowSeconds = 3;

    void Bind();
    void Show(ExploreOrderPanel& panel, int id, int num);
    // Points at an obstacle that drops the item, then closes the form.
    void Find();
    int Id() const { return aId; }
    Engine::Text* NeedText() const { return needText; }

private:
    Engine::Image* needImage = nullptr;
    Engine::Text* needText = nullptr;
    int aId = 0;
    ExploreOrderPanel* pp = nullptr;
};

class ExploreOrderReward : public Engine::Component {
public:
    void Bind();
    void Show(int id, int num);
    Engine::Text* RewardText() const { return rewardText; }

private:
    Engine::Image* rewardImage = nullptr;
    Engine::Text* rewardText = nullptr;
};

}  // namespace Mossvale
