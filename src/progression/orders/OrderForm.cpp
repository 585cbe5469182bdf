/*
 * Runs the order form: a row of food cells, a cell per animal and a panel for the selected order.
 * OnInit finds the parts once; each OnOpen then fills the foods, binds the orders to cells,
 * chooses the selected cell and hands it to the panel. While the form is open, two event
 * subscriptions keep the marks and food numbers current, and OnClose ends them. Taking a reward
 * closes the form first and then leaves the rest to the board and the guide.
 */
#include "progression/orders/OrderForm.h"

#include <string>

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/FoodChangeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "progression/orders/Order.h"
#include "progression/orders/OrderAnim.h"
#include "progression/orders/OrderChangeEventArgs.h"
#include "progression/orders/OrderFood.h"
#include "progression/orders/OrderManager.h"
#include "progression/orders/OrderView.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

GameManager* OrderForm::Wallet() const { return Mossvale::Mossvale::GameManager; }

// Falls back to the form's own base object when there is no wallet, so callers can use the result
// unchecked.
IEventSDKController& OrderForm::Analytics() {
    GameManager* wallet = Wallet();
    return wallet ? wallet->Analytics() : baseAnalytics;
}

IGuideManager& OrderForm::Guide() {
    if (auto* guide = Mossvale::Mossvale::GuideManager) return *guide;
    return baseGuide;
}

void OrderForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    if (Engine::GameObject* foods = root.Find("Panel/Bg/Foods")) foods->GetComponentsInChildren(OrderFoods, true);
    if (Engine::GameObject* animals = root.Find("Panel/Bg/Animals")) animals->GetComponentsInChildren(OrderAnims, true);
    orderView = WuiParts::Get<OrderView>(root, "Panel/Bg/OrderView");
    CloseBtnObject = root.Find("Panel/Bg/CloseBtn");
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (!orderView || OrderAnims.empty()) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its order panel or animal cells.");
    if (orderView) orderView->SetForm(*this);
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    // The template's picture stays unless a banner is given; the size is then reset to fit the new
    // sprite.
    if (auto banner = UIExtension::GetHeadSprite(); banner && HeadImage) {
        HeadImage->SetSprite(*banner);
        HeadImage->SetNativeSize();
    }
}

void OrderForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing, so opening with no data, or
    // with data of another type, just means that no order was asked for.
    const auto* given = std::any_cast<Order*>(&userData);
    initOrder = given ? *given : nullptr;
    Guide().SetNoShowOrder();
    InitFood();
    InitOrder();
    // Comes after InitOrder, which sets selectedAnim and binds the cells the panel reads.
    if (orderView && selectedAnim) orderView->Init(*selectedAnim);
    // During a guide the close button is hidden and canClose is false, so the player has to finish
    // the step.
    const bool free = !Guide().IsGuide();
    if (CloseBtnObject) CloseBtnObject->SetActive(free);
    canClose = free;
    Listen();
    cover = false;
    Analytics().PageShow(PageId);
}

// Cells are filled in stock order and the spare ones hidden: with 6 cells and 4 foods, cells 0 to
// 3 show and 4 and 5 hide. Foods beyond the last cell are not shown. The map is rebuilt too, so
// that a stock event finds the cell now showing that food.
void OrderForm::InitFood() {
    showFoods.clear();
    const auto& stock = UserInfo::CurFoodInfo().Foods;
    for (size_t i = 0; i < OrderFoods.size(); ++i) {
        OrderFood* cell = OrderFoods[i];
        const bool shown = i < stock.size();
        cell->GetGameObject().SetActive(shown);
        if (!shown) continue;
        cell->Init(stock[i]);
        showFoods[stock[i].Id] = cell;
    }
}

// Each order goes to its animal's cell; cells of animals without one are locked.
void OrderForm::InitOrder() {
    // Locking all cells first drops the order pointers of the last opening, so an animal whose
    // order is gone can't keep a stale one.
    for (OrderAnim* cell : OrderAnims) cell->Lock();
    if (OrderManager* orders = Mossvale::Mossvale::OrderManager) {
        for (Order* order : orders->GetAllOrder()) {
            if (OrderAnim* cell = CellOf(order->AnimalId())) cell->Init(*this, *order);
        }
    }
    selectedAnim = initOrder ? CellOf(initOrder->AnimalId()) : nullptr;
    // With no order asked for, or no cell for it, the first cell is selected, even if it is
    // locked.
    if (!selectedAnim && !OrderAnims.empty()) selectedAnim = OrderAnims.front();
}

// An index outside the cells gives null, so callers must check the result.
OrderAnim* OrderForm::CellOf(int animalBoxId) const {
    const int index = GetIndex(animalBoxId);
    return index >= 0 && index < static_cast<int>(OrderAnims.size()) ? OrderAnims[static_cast<size_t>(index)] : nullptr;
}

void OrderForm::Listen() {
    auto* events = TovFramework::Game::Event;
    if (!events) return;
    // Drops any earlier subscriptions first, so opening twice doesn't handle an event twice.
    StopListening();
    orderChange = events->Subscribe<OrderChangeEventArgs>([this](const void*, OrderChangeEventArgs& e) {
        if (e.AnimalId <= 0) return;
        // Only the mark is redrawn; the cell reads the state from the order it is already bound
        // to.
        if (OrderAnim* cell = CellOf(e.AnimalId)) cell->ChangeState();
    });
    foodChange = events->Subscribe<FoodChangeEventArgs>([this](const void*, FoodChangeEventArgs& e) {
        auto found = showFoods.find(e.FoodId);
        // A food that has no cell is skipped here and appears at the next InitFood.
        if (found != showFoods.end()) found->second->ChangeNum(e.Num);
    });
}

void OrderForm::StopListening() {
    auto* events = TovFramework::Game::Event;
    if (events && orderChange) events->Unsubscribe(OrderChangeEventArgs::EventId, orderChange);
    if (events && foodChange) events->Unsubscribe(FoodChangeEventArgs::EventId, foodChange);
    // 0 stands for "not subscribed", so a second call does nothing.
    orderChange = foodChange = 0;
}

// Locked cells are refused here as well as in the cell's own Click, since this can be called
// directly.
void OrderForm::AnimalClick(int animalBoxId) {
    OrderAnim* cell = CellOf(animalBoxId);
    if (!cell || cell->Locked()) return;
    selectedAnim = cell;
    if (orderView) orderView->Init(*cell);
}

// The animal's id is read before Close, so the later steps don't depend on the selected cell. With
// no order the id stays 0 and the board is not asked for a reward, but the form still closes and
// the guide is still told.
void OrderForm::GetBtnClick() {
    const Order* order = selectedAnim ? selectedAnim->CurOrder() : nullptr;
    const int animal = order ? order->AnimalId() : 0;
    Close();
    if (MapManager* board = Mossvale::Mossvale::MapManager; board && animal) board->GetAnimalReward(animal);
    if (Guide().IsGuide()) Guide().OrderTaskDone();
    else Guide().ShowAttackTip();
}

void OrderForm::CloseBtnClick() {
    Sound().PlayUISound(SoundID::UI_Close);
    Close();
}

void OrderForm::OnCover() {
    UGuiForm::OnCover();
    cover = true;
}

// Redraws only after a real cover, since the stock may have changed under the form on top. The
// animal cells are left alone because their subscription stays active while covered.
void OrderForm::OnReveal() {
    UGuiForm::OnReveal();
    if (!cover) return;
    InitFood();
    if (orderView && selectedAnim) orderView->Init(*selectedAnim);
    cover = false;
}

// The panel and the subscriptions end before the base closes the form, so no event reaches cells
// of a closed form.
void OrderForm::OnClose(bool isShutdown, const std::any& userData) {
    if (orderView) orderView->OnClose();
    StopListening();
    UGuiForm::OnClose(isShutdown, userData);
}

bool OrderForm::CloseButtonShown() const { return CloseBtnObject && CloseBtnObject->ActiveSelf(); }

}  // namespace Mossvale
