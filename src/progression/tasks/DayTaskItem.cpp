/*
 * Shows one daily task and handles its single button, which either claims the reward or points at
 * where to make progress. Init fills the row from a definition and a counter and sets one of
 * canClaim and canFind, and ClaimBtnClick branches on those flags. A claim pays through the
 * wallet, marks the task done by its index, sends the liveness flying and then switches the row to
 * completed. Find closes the form and opens the arrow that FindArrow chooses.
 */
#include "progression/tasks/DayTaskItem.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "progression/tasks/DayTaskForm.h"
#include "progression/tasks/TaskForms.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr const char* ClaimSprite = "UI_Button_1";
constexpr const char* FindSprite = "UI_Button_2";

}  // namespace

void DayTaskItem::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "ClaimBtnObject", [this] { ClaimBtnClick(); });
}

// Called from both Awake and Init, so the parts are ready whichever runs first. The flag limits
// the lookup to one pass.
void DayTaskItem::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    TaskImage = WuiParts::Get<Engine::Image>(root, "TaskImage");
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    DesText = WuiParts::Get<Engine::Text>(root, "DesText");
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardImage");
    RewardNum = WuiParts::Get<Engine::Text>(root, "RewardNum");
    if (Engine::GameObject* live = root.Find("LiveTrans")) LiveTrans = &live->GetTransform();
    LiveNum = WuiParts::Get<Engine::Text>(root, "LiveTrans/LiveNum");
    ClaimBtnObject = root.Find("ClaimBtnObject");
    BtnImage = WuiParts::Get<Engine::Image>(root, "ClaimBtnObject");
    BtnText = WuiParts::Get<Engine::Text>(root, "ClaimBtnObject/BtnText");
    CompletedObj = root.Find("CompletedObj");
}

void DayTaskItem::Init(DayTaskForm& form, const DayTaskInfo& info, int taskIndex, int counter) {
    Bind();
    taskForm = &form;
    dayTaskInfo = info;
    index = taskIndex;
    // A row can get another task at each opening, so flags from the previous one must not linger.
    canClaim = canFind = false;
    TaskForms::ShowNative(TaskImage, info.Image);
    if (DesText) DesText->SetText(WuiParts::Localised(info.Des));
    TaskForms::ShowNative(RewardImage, TaskForms::RewardIcon(info.Reward));
    if (RewardNum) RewardNum->SetText(std::to_string(info.RewardNum));
    if (LiveNum) LiveNum->SetText(std::to_string(info.LiveNum));
    const bool claimed = counter < 0;
    // Claimed counters are negative and others may overshoot, so both show the full need. With a
    // need of 5, counters 3, 7 and -1 show "3/5", "5/5" and "5/5".
    const int shown = claimed || counter > info.NeedTime ? info.NeedTime : counter;
    if (NumText) NumText->SetText(std::to_string(shown) + "/" + std::to_string(info.NeedTime));
    if (ClaimBtnObject) ClaimBtnObject->SetActive(!claimed);
    if (CompletedObj) CompletedObj->SetActive(claimed);
    const bool reached = shown == info.NeedTime;
    if (BtnText) BtnText->SetText(WuiParts::Localised(reached ? "Claim" : "Find"));
    if (BtnImage) BtnImage->SetSprite(reached ? ClaimSprite : FindSprite);
    (reached ? canClaim : canFind) = true;
}

// Several task types share an arrow. A type without a case gives no arrow, and Find then just
// closes the form.
std::optional<ArrowTipType> DayTaskItem::FindArrow(int type) {
    switch (static_cast<DayTaskType>(type)) {
        case DayTaskType::MakeAnyMerge:
        case DayTaskType::MakeFiveMerge: return ArrowTipType::Merge;
        case DayTaskType::UseMagic: return ArrowTipType::Res;
        case DayTaskType::CollectFood: return ArrowTipType::Food;
        case DayTaskType::CompleteOrder: return ArrowTipType::Order;
        case DayTaskType::OpenChest: return ArrowTipType::Treasure;
        case DayTaskType::CollectGold: return ArrowTipType::Gold;
        case DayTaskType::SpendGold:
        case DayTaskType::SpendDiamond: return ArrowTipType::Shop;
        case DayTaskType::BuyEnergy:
        case DayTaskType::WatchAds: return ArrowTipType::Energy;
        default: return std::nullopt;
    }
}

void DayTaskItem::ClaimBtnClick() {
    if (canClaim) {
        // Cleared before paying, so a second tap cannot pay again. It falls through to the Find
        // test, which is false for a reached task.
        canClaim = false;
        {
            // The reward and the claimed mark reach the settings file together.
            SaveBatch together;
            if (GameManager* wallet = Mossvale::Mossvale::GameManager) {
                wallet->AddReward(dayTaskInfo.Reward, dayTaskInfo.RewardNum, TaskForms::PositionOf(RewardImage), false,
                                  false, ClaimSource);
            }
            // Takes the task's index, since the row's position on the form depends on the sorting.
            if (TaskManager* tasks = Mossvale::Mossvale::TaskManager) tasks->TaskDone(index);
        }
        auto* events = TovFramework::Game::Event;
        auto* ui = TovFramework::Game::UI;
        // The flight is separate from the payout: without events, UI or a start point the reward
        // is still paid and the row still turns completed.
        if (events && ui && LiveTrans) {
            auto flight = GoldEffectArgs::Create(events->References(), EffectType::Activity, LiveTrans->Position(),
                                                 LiveFlightAmount, LiveFlightIcons, false, false);
            // The target has to be set before the effect form is opened with these arguments.
            if (taskForm) flight->EndPosition(taskForm->ActivityPosition());
            UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, flight);
        }
        // Switched here by hand, because the form calls Init on its rows only when it opens.
        if (CompletedObj) CompletedObj->SetActive(true);
        if (ClaimBtnObject) ClaimBtnObject->SetActive(false);
        return;
    }
    if (!canFind) return;
    if (taskForm) taskForm->Close();
    // The index doubles as the task type, as the definition's Id is both.
    if (const auto arrow = FindArrow(index)) TaskForms::OpenArrowTip(*arrow, 0);
}

bool DayTaskItem::Completed() const { return CompletedObj && CompletedObj->ActiveSelf(); }
bool DayTaskItem::ClaimShown() const { return ClaimBtnObject && ClaimBtnObject->ActiveSelf(); }

}  // namespace Mossvale
