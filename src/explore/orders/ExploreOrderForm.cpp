/*
 * Shows the cat's bag and orders and keeps one order row selected. OnInit collects and binds the
 * cells, OnOpen fills them and listens for a waiting slot that turns into an order, and OnClose
 * stops listening. InitOrder hands the rows their orders again and picks the selected one, which
 * SetOrderSelected passes on to the panel. The form works with plain pointers to orders it does
 * not own, so a change of the order list calls for another InitOrder.
 */
#include "explore/orders/ExploreOrderForm.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "explore/ExploreManager.h"
#include "explore/orders/ExploreOrder.h"
#include "explore/orders/ExploreOrderCells.h"
#include "explore/orders/ExploreOrderEventArgs.h"
#include "explore/orders/ExploreOrderManager.h"
#include "explore/orders/ExploreOrderPanel.h"
#include "explore/orders/ExploreOrderView.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/Mossvale.h"
#include "tov/core/Game.h"

namespace Mossvale {

void ExploreOrderForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    auto& form = GetGameObject();
    if (auto* head = form.Find("Panel/Bg/HeadImage")) headImage = head->GetComponent<Engine::Image>();
    if (headImage) {
        if (auto sprite = UIExtension::GetHeadSprite()) headImage->SetSprite(*sprite);
        headImage->SetNativeSize();
    }
    if (auto* bag = form.Find("Panel/Bg/Bag")) {
        // The order of the children decides the places: InitFood puts item i of the bag into
        // itemViews[i], and InitOrder does the same with the rows collected below.
        for (const auto& child : bag->Children()) {
            if (auto* cell = child->GetComponent<BagItem>()) {
                cell->Bind();
                itemViews.push_back(cell);
            }
        }
    }
    if (auto* rows = form.Find("Panel/Bg/Orders")) {
        for (const auto& child : rows->Children()) {
            if (auto* row = child->GetComponent<ExploreOrderView>()) {
                row->Bind();
                orderViews.push_back(row);
            }
        }
    }
    if (auto* panel = form.Find("Panel/Bg/OrderPanel")) orderPanel = panel->GetComponent<ExploreOrderPanel>();
    if (orderPanel) orderPanel->Bind();
    if (auto* close = form.Find("Panel/Bg/CloseBtn")) {
        if (auto* button = close->GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { CloseBtnClick(); });
    }
    // A lacking part is only logged, since the later methods cope with empty lists and a null
    // panel.
    if (itemViews.empty() || orderViews.empty() || !orderPanel) {
        Engine::Log::Warning("The explore order form lacks its bag, its rows or its panel.");
    }
}

void ExploreOrderForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Subscribes only while no subscription is held, so a second opening without a close in
    // between adds no second handler.
    if (auto* events = TovFramework::Game::Event; events && !subscription) {
        subscription = events->Subscribe<ExploreOrderEventArgs>([this](const void*, ExploreOrderEventArgs& e) {
            // An arriving order does not take the selection away from the row already chosen. The
            // chosen order is read from its row before InitOrder clears the selection and refills
            // the rows.
            InitOrder(curSelectedOrder ? curSelectedOrder->Order() : e.Order);
        });
    }
    InitFood();
    InitOrder(nullptr);
}

void ExploreOrderForm::OnClose(bool isShutdown, const std::any& userData) {
    // The handler captures this form, so it must not outlive the opening; the reset to 0 lets the
    // next OnOpen subscribe again.
    if (auto* events = TovFramework::Game::Event; events && subscription) {
        events->Unsubscribe(ExploreOrderEventArgs::EventId, subscription);
    }
    subscription = 0;
    curSelectedOrder = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
}

ExploreManager* ExploreOrderForm::Explore() const { return Mossvale::Explore; }

ISoundExtension& ExploreOrderForm::Sound() const {
    // A plain ISoundExtension takes the calls while there is no explore manager, so callers get a
    // reference and need no null check.
    static ISoundExtension base;
    ExploreManager* explore = Explore();
    return explore ? explore->Sound() : base;
}

// Compares addresses only and does not read the order, so the question can also be asked about one
// that has since left the list.
bool ExploreOrderForm::InPlay(const ExploreOrder* order) const {
    ExploreManager* explore = Explore();
    if (!explore || !order) return false;
    const auto all = explore->OrderManager().AllOrder();
    return std::find(all.begin(), all.end(), order) != all.end();
}

void ExploreOrderForm::InitFood() {
    // The map is rebuilt from nothing, so the id of an item no longer in the bag cannot lead to a
    // cell that now shows another.
    showFoods.clear();
    ExploreManager* explore = Explore();
    const std::vector<FoodAttr>* foods = explore ? explore->OrderManager().AllFoods() : nullptr;
    const size_t count = foods ? foods->size() : 0;
    for (size_t i = 0; i < itemViews.size(); ++i) {
        BagItem* cell = itemViews[i];
        cell->GetGameObject().SetActive(i < count);
        if (i >= count) continue;
        cell->Init((*foods)[i]);
        showFoods[(*foods)[i].Id] = cell;
    }
    if (count > itemViews.size()) {
        Engine::Log::Warning("The explore order form has " + std::to_string(itemViews.size()) + " bag cells for " +
                             std::to_string(count) + " items; the last ones are not shown.");
    }
}

// Selects the row of selectOrder, else the first row whose order can be done, else the first row,
// even if that is a waiting slot. With null and the rows waiting, not yet payable, payable, the
// third is chosen. Without orders nothing is selected, and an order beyond the last row cannot be.
void ExploreOrderForm::InitOrder(ExploreOrder* selectOrder) {
    curSelectedOrder = nullptr;
    ExploreManager* explore = Explore();
    const std::vector<ExploreOrder*> all = explore ? explore->OrderManager().AllOrder() : std::vector<ExploreOrder*>{};
    ExploreOrderView* canDone = nullptr;
    ExploreOrderView* chosen = nullptr;
    for (size_t i = 0; i < orderViews.size(); ++i) {
        ExploreOrderView* row = orderViews[i];
        const bool shown = i < all.size();
        row->GetGameObject().SetActive(shown);
        if (!shown) continue;
        row->Init(*this, all[i]);
        if (all[i] == selectOrder && !chosen) chosen = row;
        if (!canDone && !all[i]->TimeOrder() && all[i]->CanDone()) canDone = row;
    }
    if (!chosen) chosen = canDone;
    if (!chosen && !all.empty() && !orderViews.empty()) chosen = orderViews.front();
    if (chosen) SetOrderSelected(chosen);
}

void ExploreOrderForm::SetOrderSelected(ExploreOrderView* row) {
    // The old row is switched off before the new one is switched on, so choosing the same row
    // again leaves it selected.
    if (curSelectedOrder) curSelectedOrder->SetSelected(false);
    curSelectedOrder = row;
    if (!row) return;
    row->SetSelected(true);
    if (orderPanel) orderPanel->Init(*this, row->Order());
}

void ExploreOrderForm::DeleteOrder() {
    ExploreManager* explore = Explore();
    // Prefers the waiting slot as the new selection; if no row shows it, InitOrder falls back on
    // its usual choice.
    InitOrder(explore ? explore->OrderManager().TimeOrder() : nullptr);
}

void ExploreOrderForm::CloseBtnClick() {
    Sound().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
