/*
 * Shows one order in one of two views and turns the button clicks into calls on the order manager,
 * the wallet and the form. Bind finds the child objects and wires the clicks; Init then fills the
 * view and gathers the reward pieces for a later payout. The manager owns the order and may
 * destroy it while the panel still points at it, so the buttons that act on it ask Current first.
 */
#include "explore/orders/ExploreOrderPanel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/LevelTile.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/orders/ExploreOrder.h"
#include "explore/orders/ExploreOrderCells.h"
#include "explore/orders/ExploreOrderForm.h"
#include "explore/orders/ExploreOrderManager.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"

namespace Mossvale {

namespace {

template <class T>
T* Part(Engine::GameObject& panel, const std::string& path) {
    // A missing child or component gives null, which the callers check before use.
    Engine::GameObject* object = panel.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ExploreOrderPanel::Bind() {
    auto& panel = GetGameObject();
    for (size_t i = 0; i < needViews.size(); ++i) {
        needViews[i] = Part<ExploreOrderNeed>(panel, "OrderObj/Need" + std::to_string(i));
        if (needViews[i]) needViews[i]->Bind();
    }
    for (size_t i = 0; i < needRewards.size(); ++i) {
        needRewards[i] = Part<ExploreOrderReward>(panel, "OrderObj/Reward" + std::to_string(i));
        if (needRewards[i]) needRewards[i]->Bind();
    }
    orderObj = panel.Find("OrderObj");
    timeObj = panel.Find("TimeObj");
    doneBtnObj = panel.Find("OrderObj/DoneBtnObj");
    diamondBtnObj = panel.Find("OrderObj/DiamondBtnObj");
    diamondText = Part<Engine::Text>(panel, "OrderObj/DiamondBtnObj/DiamondText");
    timeText = Part<Engine::Text>(panel, "TimeObj/TimeText");
    timeDiaText = Part<Engine::Text>(panel, "TimeObj/TimeDiaBtn/TimeDiaText");
    auto wire = [&panel](const char* path, auto action) {
        if (auto* button = Part<Engine::Button>(panel, path)) button->OnClick().AddListener(action);
    };
    wire("OrderObj/DoneBtnObj", [this] { DoneBtnClick(); });
    wire("OrderObj/DiamondBtnObj", [this] { DiamondBtnClick(); });
    wire("OrderObj/DeleteBtn", [this] { DeleteBtnClick(); });
    wire("OrderObj/FindBtn", [this] { FindBtnClick(); });
    wire("TimeObj/TimeDiaBtn", [this] { TimeDiaBtnClick(); });
}

void ExploreOrderPanel::Init(ExploreOrderForm& form, ExploreOrder* order) {
    orderForm = &form;
    exploreOrder = order;
    // Cleared before the null check, so pieces of the previous order are not left for a payout. A
    // null order leaves the views as they were.
    allRewards.clear();
    rewardNum = 0;
    time = 0;
    if (!order) return;
    const bool waiting = order->TimeOrder();
    if (timeObj) timeObj->SetActive(waiting);
    if (orderObj) orderObj->SetActive(!waiting);
    if (waiting) {
        SetTime();
        return;
    }
    for (size_t i = 0; i < needViews.size(); ++i) {
        if (!needViews[i]) continue;
        const bool shown = i < order->Needs().size();
        needViews[i]->GetGameObject().SetActive(shown);
        if (shown) needViews[i]->Show(*this, order->Needs()[i].x, order->Needs()[i].y);
    }
    for (size_t j = 0; j < needRewards.size() && j < order->Rewards().size(); ++j) {
        const Vector2Int reward = order->Rewards()[j];
        if (needRewards[j]) needRewards[j]->Show(reward.x, reward.y);
        rewardNum += reward.y;
        // One id per piece, so the length equals `rewardNum`: {102001, 2} and {103001, 1} give
        // 102001, 102001, 103001 and a count of 3.
        for (int n = 0; n < reward.y; ++n) allRewards.push_back(reward.x);
    }
    if (doneBtnObj) doneBtnObj->SetActive(order->CanDone());
    if (diamondBtnObj) diamondBtnObj->SetActive(!order->CanDone());
    if (diamondText) diamondText->SetText(std::to_string(order->Diamond()));
}

void ExploreOrderPanel::SetTime() {
    if (!exploreOrder) return;
    const int seconds = exploreOrder->Time();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    if (timeText) timeText->SetText(text);
    // Rounds down: 95 s shows 01:35 and 3 diamonds, and below 30 s the price is 0. TimeDiaBtnClick
    // charges this stored figure, so the price paid is the one last shown.
    diamondTime = seconds / SecondsPerDiamond;
    if (timeDiaText) timeDiaText->SetText(std::to_string(diamondTime));
}

bool ExploreOrderPanel::Current() const {
    // Must hold before `exploreOrder` is dereferenced: the manager destroys an order on removal,
    // and the slot when it turns into an order.
    return orderForm && exploreOrder && orderForm->InPlay(exploreOrder);
}

std::optional<std::vector<LevelTile*>> ExploreOrderPanel::CheckTile() {
    ExploreManager* explore = orderForm ? orderForm->Explore() : nullptr;
    LevelBoxEntity* cat = explore ? explore->CatEntity() : nullptr;
    if (!cat) return std::nullopt;
    std::vector<LevelTile*> tiles = explore->GetEmptyTile(cat->Row(), cat->Col(), rewardNum);
    // GetReward needs one cell per piece, so a partial result counts as none.
    if (static_cast<int>(tiles.size()) == rewardNum) return tiles;
    explore->UI().OpenTipForm("NoSpace");
    return std::nullopt;
}

void ExploreOrderPanel::GetReward(const std::vector<LevelTile*>& tiles) {
    ExploreManager* explore = orderForm ? orderForm->Explore() : nullptr;
    if (!explore || !Current()) return;
    ExploreOrder* order = exploreOrder;
    // The panel lets go of the order before the form closes; the local pointer carries it through
    // the payout.
    exploreOrder = nullptr;
    orderForm->Close();
    ExploreOrderManager& orders = explore->OrderManager();
    orders.RemoveFoods(order->RemoveNeeds());
    LevelBoxEntity* cat = explore->CatEntity();
    explore->ShowBoxs(allRewards, tiles, cat ? cat->GetTransform().Position() : Engine::Vec3{});
    // The last use of `order`, which is destroyed here. RemoveOrder also stores the map, so the
    // bag and the pieces are changed before it.
    orders.RemoveOrder(order);
    explore->Task().AddNum(ExploreOrderManager::OrderTask, 1);
}

void ExploreOrderPanel::DoneBtnClick() {
    if (!Current() || exploreOrder->TimeOrder()) return;
    if (auto tiles = CheckTile()) GetReward(*tiles);
    orderForm->Sound().PlayUISound(SoundID::UI_OrderDone);
}

// The map with the order paid and its pieces placed reaches the settings
// file in the same write as the spending.
void ExploreOrderPanel::DiamondBtnClick() {
    if (!Current() || exploreOrder->TimeOrder()) return;
    ExploreManager* explore = orderForm->Explore();
    // Room is checked before the wallet, so a payout that does not fit costs nothing.
    auto tiles = CheckTile();
    if (!tiles) return;
    GameManager* wallet = explore->Wallet();
    // Read now, because GetReward destroys the order.
    const int price = exploreOrder->Diamond();
    ExploreOrderForm* form = orderForm;
    if (wallet && wallet->DiamondEnough(price, false)) {
        SaveBatch together;
        GetReward(*tiles);
        explore->SaveMapData(true);
        wallet->AddDiamond(-price, true);
    } else {
        explore->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreShopForm), DiamondTab);
    }
    form->Sound().PlayUISound(SoundID::UI_Click);
}

void ExploreOrderPanel::DeleteBtnClick() {
    if (!Current() || exploreOrder->TimeOrder()) return;
    ExploreOrder* order = exploreOrder;
    // Let go before the removal destroys the order. The removal comes before DeleteOrder, which
    // selects the waiting slot: taking away one of six creates that slot, and with fewer it is
    // already there.
    exploreOrder = nullptr;
    orderForm->Explore()->OrderManager().RemoveOrder(order);
    orderForm->DeleteOrder();
    orderForm->Sound().PlayUISound(SoundID::UI_Click);
}

// The new order reaches the settings file in the same write as the spending.
void ExploreOrderPanel::TimeDiaBtnClick() {
    if (!Current() || !exploreOrder->TimeOrder()) return;
    ExploreManager* explore = orderForm->Explore();
    GameManager* wallet = explore->Wallet();
    const int price = diamondTime;
    if (wallet && wallet->DiamondEnough(price, false)) {
        ExploreOrder* made = nullptr;
        {
            SaveBatch together;
            // No event is fired, since the form is rebuilt directly below. The slot in
            // `exploreOrder` is destroyed here and must not be read afterwards.
            made = explore->OrderManager().OrderTimeDone(false);
            explore->SaveMapData(true);
            wallet->AddDiamond(-price, true);
        }
        // Outside the inner block, so the batch has ended before the rows are rebuilt.
        orderForm->InitOrder(made);
    } else {
        explore->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreShopForm), DiamondTab);
    }
    orderForm->Sound().PlayUISound(SoundID::UI_Click);
}

void ExploreOrderPanel::FindBtnClick() {
    if (orderForm) orderForm->Close();
}

void ExploreOrderPanel::Update() { Step(GetWorld().GetTime().DeltaTime()); }

void ExploreOrderPanel::Step(float seconds) {
    if (!Current() || !exploreOrder->TimeOrder()) return;
    // The manager counts the slot down; this only redraws it about once a second and carries the
    // rest over, so two steps of 0.6 s redraw once and leave 0.2 s.
    time += seconds;
    if (time < 1) return;
    time -= 1;
    SetTime();
}

}  // namespace Mossvale
