// The animals' food orders: one order per freed animal, drawn from the
// "Order" table among the rows the freed animals allow, restored from the
// saved record at launch, held back 10 s after each draw, and the orders'
// red dot (startable or done orders wait for the player).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "frame/kits/ISoundExtension.h"
#include "progression/IGuideManager.h"
#include "progression/ITaskManager.h"
#include "progression/orders/IOrderManager.h"
#include "progression/orders/Order.h"
#include "tov/data/DataTable.h"

namespace Engine {
class Random;
class WallClock;
}  // namespace Engine
namespace TovFramework {
class EventPool;
}

namespace Mossvale {

class CountDown;
class CountManager;
class DROrder;
class GameManager;
class IMapManager;

class OrderManager : public Engine::Component, public IOrderManager {
public:
    static constexpr float HoldSeconds = 10;
    static constexpr int OrdersPerAnimal = 3;
    // The orders' slot of the main screen's red dots.
    static constexpr int TipSlot = 1;

    // What the orders stand on. Left empty, a link is taken from the
    // registry, and without one there is answered by its interface's base.
    struct Links {
        const TovFramework::DataTable<DROrder>* orderTable = nullptr;
        const Engine::WallClock* clock = nullptr;
        CountManager* countManager = nullptr;
        TovFramework::EventPool* events = nullptr;
        GameManager* wallet = nullptr;
        IMapManager* board = nullptr;
        ITaskManager* taskManager = nullptr;
        IGuideManager* guideManager = nullptr;
        ISoundExtension* sound = nullptr;
        Engine::Random* random = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    OrderManager();
    ~OrderManager() override;

    // At launch, once the save store and the tables are loaded.
    void Init();

    Order* GetOrder(int animalBoxId) override;
    // Every order, by animal.
    std::vector<Order*> GetAllOrder() const;
    // Draws an order for animal number `animalId` (1..11) among its rows whose
    // Level the freed animals reach; an animal with an order gets the new row
    // in the same order, held back. None (logged) when no row can be drawn.
    Order* AddOrder(int animalId);
    Order* NewOrder(int animal) override;
    void ResetOrder(Order& order) override;
    void ReflashOrderTip(bool fire);
    bool ShowOrderTip() const { return showOrderTip; }

    // What the orders use (Order.cpp).
    std::int64_t Now() const;
    CountDown* CreateCount(int seconds);
    void RemoveCount(CountDown* countDown);
    void FinishCount(CountDown* countDown);
    void SaveOrderInfo();
    // The animal redraws its bubble for the order's state.
    void ChangeAnimalState(const Order& order);
    // The red dot is recomputed and shown, and the order form hears of the change.
    void Announce(const Order& order);
    GameManager* Wallet() const;
    ITaskManager& Tasks();
    ISoundExtension& Sound();

protected:
    void OnDestroy() override;

private:
    Engine::Routine HoldBack(Order* order);
    void StartHold(Order& order);
    void Clear(bool stopCounts);
    const TovFramework::DataTable<DROrder>* OrderTable() const;
    IGuideManager& Guide();
    Engine::Random* Random();

    Links links;
    std::vector<std::unique_ptr<Order>> created;  // in the order first created: the saved order
    std::map<int, Order*> orders;                 // by animal box id
    bool showOrderTip = false;
    IGuideManager baseGuide;
    ITaskManager baseTasks;
    ISoundExtension baseSound;
};

}  // namespace Mossvale
