// The cat's order form: the map's item bag, one row per order in play (the
// waiting slot last) and the selected order's panel. It opens with the
// first order that can be done selected, else the first row, and follows
// the waiting slot turning into an order while it is open.
#pragma once
#include <map>
#include <vector>

#include "frame/kits/UGuiForm.h"
#include "tov/core/EventPool.h"

namespace Engine { class Image; }

namespace Mossvale {

class BagItem;
class ExploreManager;
class ExploreOrder;
class ExploreOrderPanel;
class ExploreOrderView;
class ISoundExtension;

class ExploreOrderForm : public UGuiForm {
public:
    bool ClickBgClose() const override { return true; }
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The bag as it stands when the form opens.
    void InitFood();
    // The rows; `selectOrder` is selected when shown, else the first order
    // that can be done, else the first row.
    void InitOrder(ExploreOrder* selectOrder);
    void SetOrderSelected(ExploreOrderView* row);
    // After a delete: the waiting slot is selected.
    void DeleteOrder();
    void TimeOrderDone(ExploreOrder* order) { InitOrder(order); }
    void CloseBtnClick();

    // Whether the order is still in play (a slot that turned into an order is not).
    bool InPlay(const ExploreOrder* order) const;
    ExploreManager* Explore() const;
    ISoundExtension& Sound() const;
    const std::vector<BagItem*>& ItemViews() const { return itemViews; }
    const std::vector<ExploreOrderView*>& OrderViews() const { return orderViews; }
    ExploreOrderPanel* OrderPanel() const { return orderPanel; }
    ExploreOrderView* Selected() const { return curSelectedOrder; }

private:
    Engine::Image* headImage = nullptr;
    std::vector<BagItem*> itemViews;
    std::vector<ExploreOrderView*> orderViews;
    ExploreOrderPanel* orderPanel = nullptr;
    std::map<int, BagItem*> showFoods;
    ExploreOrderView* curSelectedOrder = nullptr;
    TovFramework::EventSubscription subscription = 0;
};

}  // namespace Mossvale
