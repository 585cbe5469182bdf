/*
 * Keeps one order per animal and takes it through drawing, holding back and saving. `created` owns
 * the orders and fixes the saved sequence, while `orders` finds the same objects by animal box id,
 * so an order has to enter and leave both together. A draw goes through AddOrder, which picks a
 * table row, resets or creates the order and saves; NewOrder and ResetOrder then start the timed
 * hold that ends in ReCreate. Services come from the links first, then from the global registry.
 */
#include "progression/orders/OrderManager.h"

#include <algorithm>
#include <string>

#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/SoundID.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/GameConstant.h"
#include "progression/GuideManager.h"
#include "progression/TaskManager.h"
#include "progression/orders/OrderChangeEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int AnimalPiece = 101;

int AnimalBoxId(int animal) { return animal * 1000 + AnimalPiece; }

// An animal piece's box id: island x 1000 + 101 for the islands 1..11.
bool IsAnimalBoxId(int id) {
    // Id 3101 splits into island 3 and piece 101 and passes; a bare 101 gives island 0 and is
    // refused.
    const int island = id / 1000;
    return id % 1000 == AnimalPiece && island >= 1 && island <= GameConstant::AnimalNum;
}

}  // namespace

OrderManager::OrderManager() = default;

OrderManager::~OrderManager() = default;

// At shutdown the countdowns may already be gone; none ticks any more.
void OrderManager::OnDestroy() {
    Clear(false);
    Engine::Component::OnDestroy();
}

const TovFramework::DataTable<DROrder>* OrderManager::OrderTable() const {
    if (links.orderTable) return links.orderTable;
    auto* tables = TovFramework::Game::DataTable;
    return tables ? tables->GetDataTable<DROrder>() : nullptr;
}

IGuideManager& OrderManager::Guide() {
    if (links.guideManager) return *links.guideManager;
    if (auto* guide = Mossvale::Mossvale::GuideManager) return *guide;
    return baseGuide;
}

ITaskManager& OrderManager::Tasks() {
    if (links.taskManager) return *links.taskManager;
    if (auto* tasks = Mossvale::Mossvale::TaskManager) return *tasks;
    return baseTasks;
}

ISoundExtension& OrderManager::Sound() { return links.sound ? *links.sound : baseSound; }

// May be null, unlike the guide, tasks and sound, which fall back to base objects; callers have to
// check.
GameManager* OrderManager::Wallet() const { return links.wallet ? links.wallet : Mossvale::Mossvale::GameManager; }

// Null without a presentation or a linked generator; AddOrder then takes the first candidate
// instead of a random one.
Engine::Random* OrderManager::Random() {
    if (links.random) return links.random;
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? &hub->App().GetRandom() : nullptr;
}

std::int64_t OrderManager::Now() const {
    if (links.clock) return TovFramework::TimeUtility::currentTimeMillis(*links.clock);
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? TovFramework::TimeUtility::currentTimeMillis(hub->App().Clock()) : 0;
}

CountDown* OrderManager::CreateCount(int seconds) {
    CountManager* counts = links.countManager ? links.countManager : Mossvale::Mossvale::CountManager;
    if (!counts) {
        Engine::Log::Error("An order's countdown of " + std::to_string(seconds) + " s was asked for with no countdowns.");
        return nullptr;
    }
    return counts->CreateCount(seconds);
}

void OrderManager::RemoveCount(CountDown* countDown) {
    CountManager* counts = links.countManager ? links.countManager : Mossvale::Mossvale::CountManager;
    if (counts && countDown) counts->RemoveCount(countDown);
}

void OrderManager::FinishCount(CountDown* countDown) {
    CountManager* counts = links.countManager ? links.countManager : Mossvale::Mossvale::CountManager;
    if (counts && countDown) counts->DoneCount(countDown);
}

void OrderManager::Clear(bool stopCounts) {
    for (auto& order : created) {
        // HoldBack keeps a raw pointer to its order, so its routine has to stop before `created`
        // frees the order.
        if (order->Wait) StopRoutine(order->Wait);
        if (stopCounts) order->Stop();
    }
    orders.clear();
    created.clear();
}

void OrderManager::Init() {
    Clear(true);
    OrderInfo& info = UserInfo::CurOrderInfo();
    const auto* table = OrderTable();
    const std::int64_t now = Now();
    for (const OrderAttr& attr : info.Orders) {
        // Of two saved entries for one animal the first usable one wins, because it is already in
        // the map when the second is read.
        if (!IsAnimalBoxId(attr.AnimalId) || orders.contains(attr.AnimalId)) {
            const std::string why = IsAnimalBoxId(attr.AnimalId) ? "is a second order of one animal" : "names no animal";
            Engine::Log::Error("The saved order " + std::to_string(attr.OrderId) + " of " +
                               std::to_string(attr.AnimalId) + " " + why + "; it is dropped.");
            continue;
        }
        const DROrder* row = table ? table->GetDataRow(attr.OrderId) : nullptr;
        // Row and animal have to share their thousands: row 3002 fits animal 3101, as both give 3,
        // while row 4001 does not.
        if (!row || row->Id() / 1000 != attr.AnimalId / 1000) {
            // The animal keeps an order: it gets a new one, drawn below.
            Engine::Log::Error("The saved order of animal " + std::to_string(attr.AnimalId) + " names order row " +
                               std::to_string(attr.OrderId) + ", which it cannot have; a new order is drawn.");
            continue;
        }
        auto order = std::make_unique<Order>(*this, attr, now);
        order->SetTable(*row);
        orders[attr.AnimalId] = order.get();
        created.push_back(std::move(order));
    }
    // While the tutorial runs no saved order is kept: the live ones and the record in memory are
    // both emptied.
    if (Guide().IsGuide()) {
        Clear(true);
        info.Orders.clear();
    } else {
        for (const OrderAttr& attr : info.Orders) {
            if (IsAnimalBoxId(attr.AnimalId) && !orders.contains(attr.AnimalId)) AddOrder(attr.AnimalId / 1000);
        }
    }
    ReflashOrderTip(false);
}

Order* OrderManager::GetOrder(int animalBoxId) {
    auto found = orders.find(animalBoxId);
    return found == orders.end() ? nullptr : found->second;
}

// The map sorts by box id, so the result runs by animal number and not in the sequence of
// creation.
std::vector<Order*> OrderManager::GetAllOrder() const {
    std::vector<Order*> all;
    for (const auto& [id, order] : orders) all.push_back(order);
    return all;
}

Order* OrderManager::AddOrder(int animalId) {
    const auto* table = OrderTable();
    const int freed = UserInfo::CurMapInfo().UnlockAnim;
    std::vector<const DROrder*> candidates;
    if (table) {
        for (const DROrder* row : table->GetAllDataRows()) {
            const int id = row->Id();
            // With 3 orders per animal, animal 2 draws from rows 2001 to 2003; with 4 animals
            // freed, a row of Level 5 is left out.
            if (id > animalId * 1000 && id <= animalId * 1000 + OrdersPerAnimal && row->Level() <= freed) {
                candidates.push_back(row);
            }
        }
    }
    const int key = AnimalBoxId(animalId);
    // An animal that already has an order keeps it unchanged; one without gets null.
    if (candidates.empty()) {
        Engine::Log::Error("The Order table has no row animal " + std::to_string(animalId) + " may have with " +
                           std::to_string(freed) + " animals freed; its order stays as it is.");
        return GetOrder(key);
    }
    Engine::Random* random = Random();
    const int pick = random ? random->Range(0, static_cast<int>(candidates.size())) : 0;
    const DROrder& row = *candidates[static_cast<size_t>(pick)];
    // An existing order is refilled in place, so pointers to it and both containers stay valid.
    if (Order* existing = GetOrder(key)) {
        existing->Reset(row);
    } else {
        auto order = std::make_unique<Order>(*this, OrderAttr{key, row.Id(), Order::HeldBack}, Now());
        order->SetTable(row);
        orders[key] = order.get();
        created.push_back(std::move(order));
    }
    SaveOrderInfo();
    return GetOrder(key);
}

// Null comes back only when the animal had no order and none could be drawn; otherwise the hold
// starts, even if the old row was kept.
Order* OrderManager::NewOrder(int animal) {
    Order* order = AddOrder(animal);
    if (!order) return nullptr;
    order->ChangeReCreate();
    StartHold(*order);
    return order;
}

void OrderManager::ResetOrder(Order& order) {
    // AddOrder finds this same object by its animal, so `order` is still valid for the hold below.
    AddOrder(order.AnimalId() / 1000);
    ReflashOrderTip(true);
    StartHold(order);
}

void OrderManager::StartHold(Order& order) {
    // A wait already running is replaced, so an order has one wake-up pending and the hold counts
    // from the latest draw.
    if (order.Wait) StopRoutine(order.Wait);
    order.Wait = StartRoutine(HoldBack(&order));
}

Engine::Routine OrderManager::HoldBack(Order* order) {
    co_await Engine::WaitForSeconds(HoldSeconds);
    // The handle is cleared first, so a new hold or Clear does not try to stop a routine that is
    // already finishing.
    order->Wait = {};
    Sound().PlayUISound(SoundID::UI_OrderCreate);
    order->ReCreate();
}

void OrderManager::SaveOrderInfo() {
    auto& saved = UserInfo::CurOrderInfo().Orders;
    saved.clear();
    // The record is rebuilt from `created`, not from the map, to keep the sequence in which the
    // orders were first made.
    for (const auto& order : created) saved.push_back(order->Attr());
    UserInfo::SaveOrderInfo();
}

void OrderManager::ChangeAnimalState(const Order& order) {
    IMapManager* board = links.board;
    if (!board) board = Mossvale::Mossvale::MapManager;
    if (board) board->ChangeAnimalState(order.AnimalId());
}

void OrderManager::Announce(const Order& order) {
    // The tip goes first, so a listener to the order change finds ShowOrderTip already up to date.
    ReflashOrderTip(true);
    auto* events = links.events ? links.events : TovFramework::Game::Event;
    if (events) events->Fire(this, OrderChangeEventArgs::Create(*events, order.AnimalId()));
}

void OrderManager::ReflashOrderTip(bool fire) {
    // One startable or done order is enough: Doing, ReCreate and Done give true, while Doing and
    // ReCreate alone, or no orders, give false.
    showOrderTip = std::any_of(orders.begin(), orders.end(), [](const auto& entry) {
        const OrderState state = entry.second->State();
        return state == OrderState::CanStart || state == OrderState::Done;
    });
    auto* events = links.events ? links.events : TovFramework::Game::Event;
    if (fire && events) events->Fire(this, TipChangeEventArgs::Create(*events, TipSlot, showOrderTip));
}

}  // namespace Mossvale
