// The order panel of the order form: the chosen animal, the foods its order
// needs against the stock, its rewards, and one button for the order's
// state: start (or buy the missing foods), speed up while the animal eats
// (free at 30 s or less, else for diamonds), collect when done. It follows
// the order's countdown while it is shown.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/player/FoodInfo.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class CountDown;
class OrderAnim;
class OrderForm;
class OrderRewardItem;
class OrderViewFood;

class OrderView : public Engine::Component {
public:
    static constexpr int StartButton = 0;
    static constexpr int SpeedButton = 1;
    static constexpr int GetButton = 2;
    static constexpr float AfterStartSeconds = 0.6f;
    static constexpr int SpeedUpSpend = 6;  // what the analytics report the diamonds spent on

    void SetForm(OrderForm& form) { orderForm = &form; }
    // Shows the order of `cell`.
    void Init(OrderAnim& cell);
    // The button and status mark of the order's state; nothing once closed.
    void SetBtnState();
    void StartBtnClick();
    void SpeedBtnClick();
    // The countdown's tick with the seconds left.
    void CountDown(int secondsLeft);
    void SetTimeText(int seconds);
    void SetDoingBtn(int seconds);
    void SetFree();
    void SetDiamond(int seconds);
    void OnClose();

    const std::vector<FoodAttr>& NeedBuy() const { return needBuy; }
    OrderAnim* Shown() const { return orderAnim; }
    bool IsFree() const { return isFree; }
    bool IsDiamond() const { return isDiamond; }
    int LeftTime() const { return leftTime; }
    std::string TimeShown() const;
    std::string DiamondShown() const;
    // The button shown (0 start, 1 speed up, 2 collect), or -1.
    int ButtonShown() const;
    const std::vector<OrderViewFood*>& FoodCells() const { return Foods; }
    const std::vector<OrderRewardItem*>& RewardCells() const { return RewardItems; }

protected:
    void Awake() override;

private:
    void ShowFoods();
    void StopListening();
    void ShowButton(int index, bool show);

    Engine::Image* AnimImage = nullptr;
    std::vector<OrderViewFood*> Foods;
    std::vector<Engine::GameObject*> BtnObject;
    std::vector<Engine::GameObject*> StatusObject;
    std::vector<OrderRewardItem*> RewardItems;
    Engine::Text* TimeText = nullptr;
    Engine::Text* DiamondText = nullptr;
    Engine::Image* AddBgImage = nullptr;
    Engine::Image* AddImage = nullptr;
    OrderAnim* orderAnim = nullptr;
    ::Mossvale::CountDown* countDown = nullptr;
    int foodNum = 0;
    std::vector<FoodAttr> needBuy;
    bool isDiamond = false;
    bool isFree = false;
    int leftTime = 0;
    bool isClose = false;
    OrderForm* orderForm = nullptr;
};

}  // namespace Mossvale
