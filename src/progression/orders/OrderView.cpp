/*
 * Draws the chosen animal's order and turns taps on its button into order changes. Init takes a
 * cell, and SetBtnState shows the button and mark for the order's state and, while the animal
 * eats, subscribes to the order's countdown. Each tick goes through CountDown to the time text and
 * to the free or diamond look of the speed-up button. The latest `leftTime` and `isFree` also
 * decide what a speed-up tap costs. Taps do nothing until SetForm has been called, and OnClose has
 * to run to release the countdown and the delayed step after a start.
 */
#include "progression/orders/OrderView.h"

#include <any>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/GameConstant.h"
#include "progression/orders/Order.h"
#include "progression/orders/OrderAnim.h"
#include "progression/orders/OrderForm.h"
#include "progression/orders/OrderPictures.h"
#include "progression/orders/OrderRewardItem.h"
#include "progression/orders/OrderViewFood.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec2 FreeTextAt{0, 0};
constexpr Engine::Vec2 DiamondTextAt{24, 0};
constexpr const char* FreeButton = "UI_Button_1";
constexpr const char* DiamondButton = "UI_Button_3";
constexpr const char* DiamondIcon = "UI_icon_Diamonds";

template <class T>
std::vector<T*> Cells(const Engine::GameObject& root, const std::string& folder, int count) {
    std::vector<T*> cells;
    for (int i = 0; i < count; ++i) {
        // A missing cell is skipped, so later cells move down an index and the list may be shorter
        // than `count`.
        if (T* cell = WuiParts::Get<T>(root, folder + "/" + std::to_string(i))) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

void OrderView::Awake() {
    Engine::GameObject& root = GetGameObject();
    AnimImage = WuiParts::Get<Engine::Image>(root, "AnimImage");
    Foods = Cells<OrderViewFood>(root, "Foods", 3);
    RewardItems = Cells<OrderRewardItem>(root, "RewardBg/Rewards", 3);
    for (const char* button : {"RewardBg/ButtonStart", "RewardBg/ButtonSpeed", "RewardBg/ButtonGet"}) {
        // A button not found is stored as null, which keeps each index equal to the state its
        // button stands for.
        BtnObject.push_back(root.Find(button));
    }
    for (int k = 0; k < 4; ++k) StatusObject.push_back(root.Find("Status/" + std::to_string(k)));
    TimeText = WuiParts::Get<Engine::Text>(root, "Status/1/TimeText");
    DiamondText = WuiParts::Get<Engine::Text>(root, "RewardBg/ButtonSpeed/DiamondText");
    AddBgImage = WuiParts::Get<Engine::Image>(root, "RewardBg/ButtonSpeed");
    AddImage = WuiParts::Get<Engine::Image>(root, "RewardBg/ButtonSpeed/AddImage");
    WuiParts::OnClick(root, "RewardBg/ButtonStart", [this] { StartBtnClick(); });
    WuiParts::OnClick(root, "RewardBg/ButtonSpeed", [this] { SpeedBtnClick(); });
    WuiParts::OnClick(root, "RewardBg/ButtonGet", [this] {
        if (orderForm) orderForm->GetBtnClick();
    });
}

void OrderView::Init(OrderAnim& cell) {
    // Reopens a closed panel; SetBtnState below would otherwise return at once.
    isClose = false;
    orderAnim = &cell;
    Order* order = cell.CurOrder();
    if (AnimImage) {
        AnimImage->GetGameObject().SetActive(order != nullptr);
        if (order) AnimImage->SetSprite(OrderPictures::Head(order->AnimalId()));
    }
    SetBtnState();
    ShowFoods();
    for (size_t i = 0; i < RewardItems.size(); ++i) {
        const bool shown = order && i < order->Rewards().size();
        RewardItems[i]->GetGameObject().SetActive(shown);
        if (shown) RewardItems[i]->Init(order->Rewards()[i].FoodId, order->Rewards()[i].Num);
    }
}

void OrderView::ShowFoods() {
    Order* order = orderAnim ? orderAnim->CurOrder() : nullptr;
    foodNum = order ? static_cast<int>(order->Foods().size()) : 0;
    needBuy.clear();
    GameManager* wallet = orderForm ? orderForm->Wallet() : nullptr;
    for (size_t i = 0; i < Foods.size(); ++i) {
        const bool shown = static_cast<int>(i) < foodNum;
        Foods[i]->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const OrderNum& need = order->Foods()[i];
        // Without a wallet the stock counts as 0 but keeps the food's id, which the cell needs for
        // its picture.
        const FoodAttr stock = wallet ? wallet->GetFood(need.FoodId) : FoodAttr{need.FoodId, 0};
        Foods[i]->Init(stock, need.Num);
        // Need 5 with 2 in stock adds an entry of 3; a stock of 5 or more adds nothing, so an
        // empty `needBuy` lets the order start.
        if (need.Num - stock.Num > 0) needBuy.push_back({need.FoodId, need.Num - stock.Num});
    }
}

void OrderView::ShowButton(int index, bool show) {
    if (Engine::GameObject* button = BtnObject[static_cast<size_t>(index)]) button->SetActive(show);
}

void OrderView::SetBtnState() {
    if (isClose || !orderAnim) return;
    // Both looks are forgotten, so the next SetDoingBtn dresses the speed-up button afresh.
    isFree = isDiamond = false;
    Order* order = orderAnim->CurOrder();
    const int state = order ? static_cast<int>(order->State()) : -1;
    // State numbers match button indices: CanStart 0, Doing 1, Done 2. ReCreate (3) has a status
    // mark but no button, and -1 for no order hides everything.
    for (int k = 0; k < 3; ++k) ShowButton(k, k == state);
    for (int k = 0; k < static_cast<int>(StatusObject.size()); ++k) {
        if (StatusObject[static_cast<size_t>(k)]) StatusObject[static_cast<size_t>(k)]->SetActive(k == state);
    }
    // The panel may have been following another order's countdown; it is left before a new one is
    // joined.
    StopListening();
    if (!order || order->State() != OrderState::Doing) return;
    countDown = order->CurCount();
    if (!countDown) return;
    const int left = countDown->LeftTime();
    SetTimeText(left);
    countDown->AddDownAction(this, [this](std::int32_t secondsLeft) { CountDown(secondsLeft); });
    SetDoingBtn(left);
}

void OrderView::StopListening() {
    if (countDown) countDown->RemoveDownAction(this);
    countDown = nullptr;
}

void OrderView::CountDown(int secondsLeft) {
    SetTimeText(secondsLeft);
    SetDoingBtn(secondsLeft);
    // The countdown ends after this tick and goes back to its pool.
    if (secondsLeft <= 0) StopListening();
}

void OrderView::SetTimeText(int seconds) {
    // Kept for SpeedBtnClick, which prices the speed-up from the same seconds that are on screen.
    leftTime = seconds;
    if (TimeText) TimeText->SetText(TovFramework::TimeUtility::SecToTime(seconds));
}

void OrderView::SetDoingBtn(int seconds) {
    // AdsTimeMin itself is still free, and one second more costs diamonds. At 0 the collect button
    // replaces the speed-up without waiting for SetBtnState.
    if (seconds > 0 && seconds <= GameConstant::AdsTimeMin) {
        if (!isFree) SetFree();
    } else if (seconds > GameConstant::AdsTimeMin) {
        SetDiamond(seconds);
    } else {
        ShowButton(SpeedButton, false);
        ShowButton(GetButton, true);
        if (StatusObject[1]) StatusObject[1]->SetActive(false);
    }
}

void OrderView::SetFree() {
    isFree = true;
    isDiamond = false;
    if (DiamondText) {
        DiamondText->SetText(WuiParts::Localised("Free"));
        Engine::RectTransform::Of(DiamondText->GetGameObject()).SetAnchoredPosition(FreeTextAt);
    }
    if (AddImage) AddImage->GetGameObject().SetActive(false);
    if (AddBgImage) AddBgImage->SetSprite(FreeButton);
}

void OrderView::SetDiamond(int seconds) {
    // The look changes only on entering the diamond range, while the price below is rewritten on
    // each call.
    if (!isDiamond) {
        isDiamond = true;
        isFree = false;
        if (AddImage) {
            AddImage->GetGameObject().SetActive(true);
            AddImage->SetSprite(DiamondIcon);
        }
        if (DiamondText) Engine::RectTransform::Of(DiamondText->GetGameObject()).SetAnchoredPosition(DiamondTextAt);
        if (AddBgImage) AddBgImage->SetSprite(DiamondButton);
    }
    if (DiamondText) DiamondText->SetText(std::to_string(GameConstant::TimeToDiamond(seconds)));
}

// The stock is read again at the tap, so no order starts on foods that have gone meanwhile.
void OrderView::StartBtnClick() {
    if (!orderForm || !orderAnim || !orderAnim->CurOrder()) return;
    Order& order = *orderAnim->CurOrder();
    if (order.State() != OrderState::CanStart) return;
    orderForm->Sound().PlayUISound(SoundID::UI_Click);
    ShowFoods();
    // `needBuy` carries the missing amounts to the buying form; the order is not started and needs
    // another tap.
    if (!needBuy.empty()) {
        orderForm->UI().OpenUIForm(static_cast<int>(UIFormId::BuyFoodForm), needBuy);
        return;
    }
    order.Start();
    ShowButton(StartButton, false);
    const Engine::Vec3 animal = AnimImage ? AnimImage->GetTransform().Position() : GetTransform().Position();
    // An order may list more foods than the panel has cells, so both limits apply.
    for (int i = 0; i < foodNum && i < static_cast<int>(Foods.size()); ++i) Foods[static_cast<size_t>(i)]->JumpTo(animal);
    Invoke("AfterStart", AfterStartSeconds, [this, &order] {
        // In the tutorial the order is finished right after its start, so the player does not wait
        // out the countdown; SetBtnState then shows the button for the state the order has
        // reached.
        if (orderForm && orderForm->Guide().IsGuide()) {
            order.Done();
            orderForm->Guide().GetOrder();
        }
        SetBtnState();
    });
}

// The diamonds spent and the order finished reach the disk together.
void OrderView::SpeedBtnClick() {
    if (!orderForm || !orderAnim || !orderAnim->CurOrder()) return;
    Order& order = *orderAnim->CurOrder();
    if (order.State() != OrderState::Doing) return;
    orderForm->Sound().PlayUISound(SoundID::UI_Click);
    SaveBatch together;
    // A free speed-up skips the wallet. Otherwise the price comes from the seconds last shown, and
    // a wallet that is missing or short leaves the order eating.
    if (!isFree) {
        const int cost = GameConstant::TimeToDiamond(leftTime);
        GameManager* wallet = orderForm->Wallet();
        if (!wallet || !wallet->DiamondEnough(cost, true)) return;
        // A price of 0 is neither booked nor reported.
        if (cost > 0) {
            wallet->AddDiamond(-cost, true);
            orderForm->Analytics().DiamondConsume(SpeedUpSpend, cost);
        }
    }
    order.Done();
    SetBtnState();
}

void OrderView::OnClose() {
    isClose = true;
    StopListening();
    // The closed flag stops SetBtnState but not the tutorial step in the delayed action, so that
    // action is cancelled as well.
    CancelInvoke("AfterStart");
}

std::string OrderView::TimeShown() const { return TimeText ? TimeText->GetText() : std::string(); }
std::string OrderView::DiamondShown() const { return DiamondText ? DiamondText->GetText() : std::string(); }

int OrderView::ButtonShown() const {
    for (size_t k = 0; k < BtnObject.size(); ++k) {
        if (BtnObject[k] && BtnObject[k]->ActiveSelf()) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace Mossvale
