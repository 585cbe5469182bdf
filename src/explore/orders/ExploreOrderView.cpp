/*
 * Fills one row of the order form and reports taps on it. Bind looks up the row's parts and hooks
 * the button; Init then points the row at a slot and shows either its rewards and done mark or its
 * waiting time. While the slot waits, Update feeds frame time to Step, which repaints through
 * SetTime. Bind has to run before Init, since Init skips parts that are not set.
 */
#include "explore/orders/ExploreOrderView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/orders/ExploreOrder.h"
#include "explore/orders/ExploreOrderCells.h"
#include "explore/orders/ExploreOrderForm.h"
#include "frame/kits/SoundID.h"

namespace Mossvale {

void ExploreOrderView::Bind() {
    auto& row = GetGameObject();
    for (size_t i = 0; i < needRewards.size(); ++i) {
        Engine::GameObject* cell = row.Find("Reward" + std::to_string(i));
        needRewards[i] = cell ? cell->GetComponent<ExploreOrderReward>() : nullptr;
        if (needRewards[i]) needRewards[i]->Bind();
    }
    canDoneObj = row.Find("CanDoneObj");
    selectObj = row.Find("SelectObj");
    if (Engine::GameObject* text = row.Find("TimeText")) timeText = text->GetComponent<Engine::Text>();
    if (auto* button = row.GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { Click(); });
}

void ExploreOrderView::Init(ExploreOrderForm& form, ExploreOrder* shown) {
    orderForm = &form;
    order = shown;
    time = 0;
    if (selectObj) selectObj->SetActive(false);
    if (canDoneObj) canDoneObj->SetActive(false);
    if (!order) return;
    const bool waiting = order->TimeOrder();
    if (timeText) timeText->GetGameObject().SetActive(waiting);
    for (size_t i = 0; i < needRewards.size(); ++i) {
        ExploreOrderReward* cell = needRewards[i];
        if (!cell) continue;
        // A waiting slot hides both cells. Otherwise a cell shows if the order has a reward at its
        // index, so a single reward leaves the second cell hidden.
        const bool shownReward = !waiting && i < order->Rewards().size();
        cell->GetGameObject().SetActive(shownReward);
        if (shownReward) cell->Show(order->Rewards()[i].x, order->Rewards()[i].y);
    }
    if (waiting) SetTime();
    else if (canDoneObj) canDoneObj->SetActive(order->CanDone());
}

void ExploreOrderView::SetTime() {
    if (!order || !timeText) return;
    char text[16];
    // A time of 125 gives "02:05". Minutes are not cut at an hour, so 3600 gives "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", order->Time() / 60, order->Time() % 60);
    timeText->SetText(text);
}

void ExploreOrderView::Click() {
    if (!orderForm) return;
    orderForm->SetOrderSelected(this);
    orderForm->Sound().PlayUISound(SoundID::UI_Click);
}

void ExploreOrderView::SetSelected(bool selected) {
    if (selectObj) selectObj->SetActive(selected);
}

void ExploreOrderView::Update() { Step(GetWorld().GetTime().DeltaTime()); }

// A slot that has turned into an order since is no longer read.
void ExploreOrderView::Step(float seconds) {
    // InPlay has to come before TimeOrder: the form is asked about the pointer before the order is
    // read through it.
    if (!order || !orderForm || !orderForm->InPlay(order) || !order->TimeOrder()) return;
    time += seconds;
    if (time < 1) return;
    // Subtracting 1 keeps the remainder, so 1.25 leaves 0.25 towards the next refresh. This timer
    // just paces the repaint; the time shown comes from the order.
    time -= 1;
    SetTime();
}

}  // namespace Mossvale
