// The main screen over the island (form 100): the counters, the task
// column, the feature buttons with their gates and lock looks, the red dots
// and the views of offers and side modes. While it is open it is the
// wallet's MainForm, through which the wallet, the tutorial, the store and
// the board call its refresh operations. Its parts live in mainscreen/.
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "frame/kits/UGuiForm.h"
#include "progression/IArrowButtons.h"
#include "progression/IMainForm.h"
#include "progression/mainscreen/MainButtons.h"
#include "progression/mainscreen/MainCounters.h"
#include "progression/mainscreen/MainFormParts.h"
#include "progression/mainscreen/MainGates.h"
#include "progression/mainscreen/MainTips.h"
#include "tov/core/EventPool.h"

namespace Mossvale {

class TaskViewController;

class MainForm : public UGuiForm, public IMainForm, public IArrowButtons {
public:
    MainForm();

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Refresh operations.
    void SetWorkAdd() override { counters.SetWorkAdd(); }
    void SetLuckyBtn() override { gates.SetLuckyBtn(); }
    void SetSubBtn() override { gates.SetSubBtn(); }
    void SetSuger() override { gates.SetSuger(Depth()); }
    void SetSugerGift() override { gates.SetSugerGift(Depth()); }
    void SetRemoveAdBtn() override { gates.SetRemoveAdBtn(); }
    void SetWeekBtn() override { gates.SetWeekBtn(); }
    void SetEventObj() override { gates.SetEventObj(Depth()); }
    void SetLevelGift() override { gates.SetLevelGift(); }
    void SetExplore() override { gates.SetExplore(); }
    void ShowActivity() override { gates.ShowActivity(Depth()); }
    void SetAddLevelBtn() override { gates.SetAddLevelBtn(); }
    void SetVip() override;
    void SetVipTip() override { gates.SetVipTip(); }
    void UnlockItems(int index) override { gates.UnlockItems(index); }
    void ShowTask(const MainTaskInfo& info) override;
    void HideTask(int type) override;
    // Bars that come back show the wallet as it is now (a new game's start changes it unannounced).
    void SetTopBottom(bool enable) override {
        counters.SetTopBottom(enable);
        if (enable) counters.ShowAll();
    }
    void ShowLevel() override { counters.ShowTop(MainFormParts::TopLevel); }
    void ShowWork() override;
    void WorkShowDone() override { counters.SetWorkText("2/2"); }
    void ShowEnergy() override { counters.ShowTop(MainFormParts::TopEnergy); }
    void ActivityBtnClick() override { buttons.ActivityBtnClick(); }
    void ExploreBtnClick() override { buttons.ExploreBtnClick(); }
    Engine::Transform* EffectPos(int kind) override;
    void SetSubAnim() { gates.SetSubAnim(); }
    void SetRemoveAdAnim() { gates.SetRemoveAdAnim(); }

    // Where the guidance arrows point.
    std::optional<Engine::Vec3> ShopBtnPos() const override { return PositionOf(parts.ShopBtn); }
    std::optional<Engine::Vec3> OrderBtnPos() const override { return PositionOf(parts.OrderBtn); }
    std::optional<Engine::Vec3> AddEnergyBtnPos() const override { return PositionOf(parts.AddEnergyBtn); }

    const MainFormParts& Parts() const { return parts; }
    MainButtons& Buttons() { return buttons; }
    bool TipShown(int index) const { return tips.IsShown(index); }

    TaskViewController* MainTaskView = nullptr;

private:
    static std::optional<Engine::Vec3> PositionOf(const Engine::Transform* place);
    void Subscribe();
    void Unsubscribe();
    void OnTip(int index, bool show);

    MainFormParts parts;
    MainCounters counters;
    MainTips tips;
    MainGates gates;
    MainButtons buttons;
    std::vector<std::pair<int, TovFramework::EventSubscription>> subscriptions;
};

}  // namespace Mossvale
