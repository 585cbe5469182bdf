// The order form: the food stock, one cell per animal with the state of its
// order (locked until the animal is freed), and the chosen animal's order
// panel. Opened with an Order (a tap on that animal) or with nothing (the
// first animal's cell is chosen); closes by its close button or a tap
// beside its panel, except while the tutorial runs.
#pragma once
#include <map>
#include <vector>

#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UGuiForm.h"
#include "progression/IGuideManager.h"
#include "services/IEventSDKController.h"
#include "tov/core/EventPool.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Mossvale {

class GameManager;
class Order;
class OrderAnim;
class OrderFood;
class OrderView;

class OrderForm : public UGuiForm {
public:
    static constexpr int PageId = 3;

    void OnInit(const std::any& userData) override;
    // Opened with an Order*, or with nothing.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnCover() override;
    void OnReveal() override;
    bool ClickBgClose() const override { return true; }

    // Chooses that animal's cell and shows its order.
    void AnimalClick(int animalBoxId);
    // Collect: the form closes and the animal hands its reward out.
    void GetBtnClick();
    void CloseBtnClick();
    // The cell index of an animal: animal box id / 1000 - 1.
    static int GetIndex(int animalBoxId) { return animalBoxId / 1000 - 1; }

    // What the panel and cells reach through the form.
    GameManager* Wallet() const;
    IGuideManager& Guide();
    IUIExtension& UI() { return ui; }
    ISoundExtension& Sound() { return sound; }
    // The wallet's analytics facade.
    IEventSDKController& Analytics();

    OrderView* View() const { return orderView; }
    OrderAnim* Selected() const { return selectedAnim; }
    const std::vector<OrderFood*>& FoodCells() const { return OrderFoods; }
    const std::vector<OrderAnim*>& AnimalCells() const { return OrderAnims; }
    bool CloseButtonShown() const;

private:
    void InitFood();
    void InitOrder();
    OrderAnim* CellOf(int animalBoxId) const;
    void Listen();
    void StopListening();

    std::vector<OrderFood*> OrderFoods;
    std::vector<OrderAnim*> OrderAnims;
    OrderView* orderView = nullptr;
    OrderAnim* selectedAnim = nullptr;
    Order* initOrder = nullptr;
    Engine::GameObject* CloseBtnObject = nullptr;
    Engine::Image* HeadImage = nullptr;
    std::map<int, OrderFood*> showFoods;
    bool cover = false;
    TovFramework::EventSubscription orderChange = 0;
    TovFramework::EventSubscription foodChange = 0;
    IGuideManager baseGuide;
    IUIExtension ui;
    ISoundExtension sound;
    IEventSDKController baseAnalytics;
};

}  // namespace Mossvale
