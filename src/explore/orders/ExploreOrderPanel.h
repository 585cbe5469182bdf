// The selected order of the order form. An order shows its three needs
// with what the bag holds, its two rewards and the done button when the
// bag holds everything, else the diamond button with the price of what is
// missing; its pieces appear on the free cells next to the cat. The
// waiting slot shows the time to the next order and the diamonds (one per
// 30 s) that bring it at once.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreOrder;
class ExploreOrderForm;
class ExploreOrderNeed;
class ExploreOrderReward;
class LevelBoxEntity;
class LevelTile;

class ExploreOrderPanel : public Engine::Component {
public:
    static constexpr int SecondsPerDiamond = 30;
    static constexpr int DiamondTab = 2;

    void Bind();
    void Init(ExploreOrderForm& form, ExploreOrder* order);
    void SetTime();
    // The free cells next to the cat for every piece; none, with "NoSpace", when short.
    std::optional<std::vector<LevelTile*>> CheckTile();
    // Closes the form, takes the needs, places the pieces from the cat and removes the order.
    void GetReward(const std::vector<LevelTile*>& tiles);
    void DoneBtnClick();
    void DiamondBtnClick();
    void DeleteBtnClick();
    void TimeDiaBtnClick();
    void FindBtnClick();
    void Step(float seconds);

    ExploreOrderForm* Form() const { return orderForm; }
    ExploreOrder* Order() const { return exploreOrder; }
    int RewardNum() const { return rewardNum; }
    const std::vector<int>& AllRewards() const { return allRewards; }
    int DiamondTime() const { return diamondTime; }
    Engine::GameObject* DoneBtnObj() const { return doneBtnObj; }
    Engine::GameObject* DiamondBtnObj() const { return diamondBtnObj; }
    Engine::GameObject* OrderObj() const { return orderObj; }
    Engine::GameObject* TimeObj() const { return timeObj; }
    Engine::Text* TimeText() const { return timeText; }
    Engine::Text* DiamondText() const { return diamondText; }
    Engine::Text* TimeDiaText() const { return timeDiaText; }
    const std::array<ExploreOrderNeed*, 3>& NeedViews() const { return needViews; }
    const std::array<ExploreOrderReward*, 2>& NeedRewards() const { return needRewards; }

protected:
    void Update() override;

private:
    bool Current() const;

    std::array<ExploreOrderNeed*, 3> needViews{};
    std::array<ExploreOrderReward*, 2> needRewards{};
    ExploreOrder* exploreOrder = nullptr;
    Engine::GameObject* orderObj = nullptr;
    Engine::GameObject* timeObj = nullptr;
    Engine::GameObject* doneBtnObj = nullptr;
    Engine::GameObject* diamondBtnObj = nullptr;
    Engine::Text* timeText = nullptr;
    Engine::Text* diamondText = nullptr;
    Engine::Text* timeDiaText = nullptr;
    int rewardNum = 0;
    std::vector<int> allRewards;
    ExploreOrderForm* orderForm = nullptr;
    float time = 0;
    int diamondTime = 0;
};

}  // namespace Mossvale
