/*
 * Drives the explore screen's currency bars, tip dots, gift button and navigation. OnInit caches
 * the widgets and wires the buttons; OnOpen subscribes to the change events and fills every part
 * once, after which the events call the same setters. Most setters read the current user, wallet
 * or manager rather than values carried by the event. OnClose takes back the subscriptions and the
 * energy countdown action. Widgets the form lacks are left null and skipped by the setters.
 */
#include "explore/forms/ExploreForm.h"

#include <cstdio>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreTipChangeEventArgs.h"
#include "explore/forms/ExploreGiftBtnView.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/EnergyTimeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/GameConstant.h"
#include "store/GiftChangeEventArgs.h"
#include "store/IShopManager.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;

namespace {

// The shop pages the screen's buttons open.
constexpr std::int32_t EnergyPage = 0;
constexpr std::int32_t GoldPage = 1;
constexpr std::int32_t DiamondPage = 2;

// Where the reward flight lands, by reward kind (none for a kind the screen lacks).
constexpr const char* EffectPaths[] = {"", "Top/GoldBar/GoldIcon", "Top/DiamondBar/DiamondIcon",
                                       "Top/EnergyBar/EnergyIcon", "LevelBar/LevelImage"};
// A tip's index is its place here and in tipObjects. Indices 0 and 1 are both lit by free energy
// and the others are addressed through ExploreTipChangeEventArgs, so reordering the paths would
// light the wrong dot.
constexpr const char* TipPaths[ExploreForm::TipCount] = {"ShopBtn/Tip", "Top/EnergyBar/AddEnergyBtn/Tip",
                                                         "TaskBtn/Tip", "OrderBtnTrans/Tip"};

template <class T>
T* Part(Engine::GameObject& form, const char* path) {
    // A missing object and a missing component both give null, so callers need a single check.
    Engine::GameObject* object = form.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

const IShopManager& MainShop() {
    // A plain base object answers while there is no shop, so callers can ask without a null check.
    // It is static because the function returns a reference to it.
    static const IShopManager none;
    const ShopManager* shop = Mossvale::ShopManager;
    return shop ? static_cast<const IShopManager&>(*shop) : none;
}

}  // namespace

void ExploreForm::OnInit(const std::any& userData) {
    // Set before the base init, so the value is already in place when that runs.
    openFade = false;
    UGuiForm::OnInit(userData);
    auto& form = GetGameObject();
    goldText = Part<Engine::Text>(form, "Top/GoldBar/GoldText");
    diamondText = Part<Engine::Text>(form, "Top/DiamondBar/DiamondText");
    energyText = Part<Engine::Text>(form, "Top/EnergyBar/EnergyText");
    energyCountText = Part<Engine::Text>(form, "Top/EnergyBar/EnergyCountText");
    levelImage = Part<Engine::Image>(form, "LevelBar/LevelImage");
    targetImage = Part<Engine::Image>(form, "TargetBtn/TargetImage");
    giftObject = form.Find("GiftBtn");
    giftView = giftObject ? giftObject->GetComponent<ExploreGiftBtnView>() : nullptr;
    giftNameText = Part<Engine::Text>(form, "LevelBar/LevelName/GiftNameText");
    giftNameHolder = form.Find("LevelBar/LevelName");
    for (int i = 0; i < TipCount; ++i) tipObjects[static_cast<size_t>(i)] = form.Find(TipPaths[i]);
    for (const char* path : EffectPaths) {
        // The empty path of kind 0, and any path the form lacks, still add a null entry. That
        // keeps the index equal to the reward kind: 2 is the diamond icon, 3 the energy icon.
        Engine::GameObject* target = *path ? form.Find(path) : nullptr;
        effectPositions.push_back(target ? &target->GetTransform() : nullptr);
    }
    if (auto* order = form.Find("OrderBtnTrans")) orderBtnTrans = &order->GetTransform();
    // A missing button is logged and the rest are still wired. The lambda may hold form by
    // reference because it is used only inside OnInit; the actions that live on with the buttons
    // capture this instead.
    auto wire = [&form](const char* path, auto action) {
        auto* button = Part<Engine::Button>(form, path);
        if (button) button->OnClick().AddListener(action);
        else Engine::Log::Warning(std::string("The explore screen has no button '") + path + "'.");
    };
    wire("TaskBtn", [this] { TaskBtnClick(); });
    wire("ShopBtn", [this] { ShopBtnClick(); });
    wire("OrderBtnTrans", [this] { OrderBtnClick(); });
    wire("Top/EnergyBar/AddEnergyBtn", [this] { AddEnergyBtnClick(); });
    wire("Top/GoldBar/AddGoldBtn", [this] { AddGoldBtnClick(); });
    wire("Top/DiamondBar/AddDiamondBtn", [this] { AddDiamondBtnClick(); });
    wire("TargetBtn", [this] { TargetBtnClick(); });
    wire("GiftBtn", [this] { GiftBtnClick(); });
    wire("MainBtnTrans", [this] { MainBtnClick(); });
    countText = energyCountText;
}

void ExploreForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    procedureExplore = nullptr;
    const auto* owner = std::any_cast<const void*>(&userData);
    auto* procedure = Game::Procedure ? Game::Procedure->GetProcedure<ProcedureExplore>() : nullptr;
    // The pointer passed in is only compared, not cast: the procedure is kept when both are the
    // same object. The value must be stored as exactly const void*, or the cast above gives null
    // and the main button does nothing.
    if (owner && procedure && *owner == procedure) procedureExplore = procedure;
    Subscribe();
    UIExtension::SetGoldEffectPos(effectPositions);
    UIExtension::SetExploreDropPos(orderBtnTrans);
    if (ExploreManager* explore = Mossvale::Explore) {
        const ExploreLevelInfo& level = explore->CurLevelInfo();
        const AtlasComponent* atlas = Mossvale::Atlas;
        const DRObstacle* house = explore->GetObsTable(level.HouseId);
        if (targetImage && house) {
            const std::string name = GameConstant::PicName(house->Image());
            // A picture the atlas lacks becomes an empty name, while without an atlas the name
            // itself is used. The level image below follows the same rule; level 3 asks for
            // UI_pic_Barrier_3.
            targetImage->SetSprite(atlas ? atlas->GetPic(name).value_or(std::string()) : name);
        }
        if (levelImage) {
            const std::string name = "UI_pic_Barrier_" + std::to_string(level.Id);
            levelImage->SetSprite(atlas ? atlas->GetUI(name).value_or(std::string()) : name);
        }
        const auto* texts = Game::Localization;
        SetText(giftNameText, texts ? texts->GetString(level.Name) : level.Name);
    }
    SetGoldText();
    SetDiamondText();
    SetEnergy();
    SetEnergyCount();
    InitTipState();
    SetGift();
}

void ExploreForm::OnClose(bool isShutdown, const std::any& userData) {
    Unsubscribe();
    // The removal uses the same key, this, that SetEnergyCount registered with. The flag skips it
    // when the last refresh found no countdown.
    if (countSubscribed) {
        const GameManager* wallet = Mossvale::GameManager;
        if (CountDown* count = wallet ? wallet->EnergyCountDown() : nullptr) count->RemoveDownAction(this);
        countSubscribed = false;
    }
    procedureExplore = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
}

void ExploreForm::Subscribe() {
    auto* events = Game::Event;
    // A filled list means the screen is already subscribed, so a repeated call does not double the
    // handlers.
    if (!events || !subscriptions.empty()) return;
    // T is deduced from the std::function argument, which is why each handler below is wrapped
    // with its event type spelled out; a bare lambda would not deduce. The event id is kept beside
    // the subscription because Unsubscribe needs both.
    auto add = [&]<class T>(std::function<void(T&)> handler) {
        subscriptions.emplace_back(
            T::EventId, events->Subscribe<T>([handler = std::move(handler)](const void*, T& args) { handler(args); }));
    };
    add(std::function<void(GoldChangeEventArgs&)>([this](auto&) { SetGoldText(); }));
    add(std::function<void(DiamondChangeEventArgs&)>([this](auto&) { SetDiamondText(); }));
    add(std::function<void(EnergyChangeEventArgs&)>([this](auto&) { SetEnergy(); }));
    add(std::function<void(ExploreTipChangeEventArgs&)>([this](auto& e) { SetTip(e.Index, e.Show); }));
    add(std::function<void(EnergyTimeEventArgs&)>([this](auto&) { SetEnergyCount(); }));
    add(std::function<void(TipChangeEventArgs&)>([this](auto& e) {
        // Other tips are not this handler's concern. Free energy lights two dots, on the shop
        // button and the add-energy button, and the shop is asked for the state since the event
        // only signals a change.
        if (e.Index != FreeEnergyTip) return;
        SetTip(0, MainShop().HasFreeEnergy());
        SetTip(1, MainShop().HasFreeEnergy());
    }));
    add(std::function<void(GiftChangeEventArgs&)>([this](auto&) { SetGift(); }));
}

void ExploreForm::Unsubscribe() {
    if (Game::Event) {
        for (auto [id, subscription] : subscriptions) Game::Event->Unsubscribe(id, subscription);
    }
    // Cleared even when the event component is gone, because leftover entries would make the next
    // Subscribe return early.
    subscriptions.clear();
}

void ExploreForm::SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void ExploreForm::SetGoldText() { SetText(goldText, std::to_string(UserInfo::CurUser().Gold)); }

void ExploreForm::SetDiamondText() { SetText(diamondText, std::to_string(UserInfo::CurUser().Diamond)); }

void ExploreForm::SetEnergy() {
    const GameManager* wallet = Mossvale::GameManager;
    // Energy 45 with a cap of 100 reads 45/100. Without a wallet the constant serves as the cap.
    const int cap = wallet ? wallet->EnergeMax() : GameConstant::MaxEnergy;
    SetText(energyText, std::to_string(UserInfo::CurUser().Energy) + "/" + std::to_string(cap));
}

void ExploreForm::SetEnergyCount() {
    // Runs on opening and again on each EnergyTimeEventArgs, so the text follows a countdown that
    // starts or ends while the screen is open. With none running the text is hidden.
    const GameManager* wallet = Mossvale::GameManager;
    CountDown* count = wallet ? wallet->EnergyCountDown() : nullptr;
    if (energyCountText) energyCountText->GetGameObject().SetActive(count != nullptr);
    countSubscribed = count != nullptr;
    if (!count) return;
    // Writes the remaining time at once, so the text does not wait for the countdown's next call
    // to be right.
    EnergyCount(count->LeftTime());
    // The callback may outlive the screen: it reaches the text through a handle.
    count->AddDownAction(this, [text = countText](std::int32_t seconds) { WriteCount(text, seconds); });
}

void ExploreForm::EnergyCount(int seconds) { WriteCount(countText, seconds); }

void ExploreForm::WriteCount(const Engine::WeakRef<Engine::Text>& text, int seconds) {
    Engine::Text* live = text.Get();
    if (!live) return;
    char buffer[16];
    // 125 s gives 02:05. Minutes are not folded into hours, so 3600 s gives 60:00.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    live->SetText(buffer);
}

void ExploreForm::InitTipState() {
    // Changes announced while the screen was closed did not reach it, so the dots are set from the
    // current state instead of waiting for an event.
    const bool freeEnergy = MainShop().HasFreeEnergy();
    SetTip(0, freeEnergy);
    SetTip(1, freeEnergy);
    ExploreManager* explore = Mossvale::Explore;
    SetTip(ExploreTipChangeEventArgs::TaskIndex, explore && explore->Task().HasReward());
    SetTip(ExploreTipChangeEventArgs::OrderIndex, explore && explore->OrderManager().HasOrderDone());
}

void ExploreForm::SetTip(int index, bool show) {
    // Indices also come in from events, so one outside 0 to TipCount - 1 is dropped before it can
    // reach the array.
    if (index < 0 || index >= TipCount) return;
    if (Engine::GameObject* dot = tipObjects[static_cast<size_t>(index)]) dot->SetActive(show);
}

void ExploreForm::SetGift() {
    ExploreManager* explore = Mossvale::Explore;
    const bool show = explore && explore->Shop().ShowGift();
    // A gift view does its own showing and needs the form's current depth; a button without that
    // component is just switched on or off.
    if (giftView) {
        if (show) giftView->Show(Depth());
        else giftView->Hide();
    } else if (giftObject) {
        giftObject->SetActive(show);
    }
    if (show && giftNameHolder) giftNameHolder->SetActive(false);
}

void ExploreForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // giftObject needs no check of its own, since giftView is found only through it. A hidden view
    // can be passed over because SetGift hands it the current depth when it is shown.
    if (giftView && giftObject->ActiveSelf()) giftView->ChangeDepth(Depth());
}

void ExploreForm::OpenForm(int formId, std::any userData) {
    // Base objects take the sound and the request when there is no explore manager, so the button
    // handlers need no check of their own.
    static IUIExtension baseUi;
    static ISoundExtension baseSound;
    ExploreManager* explore = Mossvale::Explore;
    (explore ? explore->Sound() : baseSound).PlayUISound(SoundID::UI_Tab);
    (explore ? explore->UI() : baseUi).OpenUIForm(formId, std::move(userData));
}

void ExploreForm::TaskBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreTaskForm), {}); }
// The page travels in std::any as std::int32_t, so whoever reads it must cast to exactly that
// type.
void ExploreForm::ShopBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreShopForm), EnergyPage); }
void ExploreForm::OrderBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreOrderForm), {}); }
void ExploreForm::AddEnergyBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreShopForm), EnergyPage); }
void ExploreForm::AddGoldBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreShopForm), GoldPage); }
void ExploreForm::AddDiamondBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreShopForm), DiamondPage); }
void ExploreForm::TargetBtnClick() { OpenForm(static_cast<int>(UIFormId::ExploreEndForm), {}); }

void ExploreForm::GiftBtnClick() {
    ExploreManager* explore = Mossvale::Explore;
    OpenForm(static_cast<int>(UIFormId::EventGiftForm), explore ? explore->Shop().Gift() : std::any{});
}

void ExploreForm::MainBtnClick() {
    // Set only from an OnOpen that matched the procedure until OnClose; at other times the tap
    // does nothing.
    if (procedureExplore) procedureExplore->GoMain();
}

}  // namespace Mossvale
