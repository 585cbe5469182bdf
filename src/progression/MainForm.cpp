/*
 * Runs the main screen by passing the work on to counters, tips, gates and buttons, which are all
 * built on the same parts. OnInit binds those parts to the form's objects, OnOpen publishes the
 * form on the wallet, subscribes to events and sets up the whole display, and from then on events
 * refresh single pieces of it. OnClose takes back the subscriptions and the wallet's pointer.
 */
#include "progression/MainForm.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/EnergyTimeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/player/LevelChangeEventArgs.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/WorkChangeEventArgs.h"
#include "progression/MainTaskDoneEventArgs.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "progression/mainscreen/MainScreenViews.h"
#include "progression/tasks/TaskViewController.h"
#include "services/IEventSDKController.h"
#include "store/GiftChangeEventArgs.h"
#include "tov/core/Game.h"

namespace Mossvale {

using TovFramework::Game;

// Members are constructed in the order the class declares them, whatever this list says, so parts,
// tips and gates belong ahead of the helpers that receive them.
MainForm::MainForm() : counters(parts), tips(parts), gates(parts, tips), buttons(*this, parts, gates, tips) {}

void MainForm::OnInit(const std::any& userData) {
    openFade = false;
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    std::vector<std::string> missing;
    // A part that is not found is only logged, and the form opens without it; this is why later
    // code checks part pointers such as MainTaskView before using them.
    parts.Bind(root, missing);
    for (const std::string& part : missing) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its part '" + part + "'; it goes without.");
    }
    MainTaskView = parts.MainTaskView;
    buttons.Wire(root);
    if (const auto bottom = UIExtension::GetBottomSprite()) {
        for (Engine::Image* image : parts.BottomImageBg) {
            if (image) image->SetSprite(*bottom);
        }
    }
}

void MainForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Published before the setup below, so code that reaches the screen through the wallet already
    // finds this form.
    if (GameManager* wallet = MainScreenLinks::Wallet()) wallet->MainForm = this;
    // Subscribing ahead of the first drawing means that a change raised during the setup still
    // reaches its handler.
    Subscribe();
    UIExtension::SetGoldEffectPos(parts.EffectPositions);
    counters.ShowAll();

    gates.SetSignBtn();
    gates.SetLuckyBtn();
    tips.InitTips();
    gates.InitLockState();
    if (MainTaskView) MainTaskView->Init();
    MainScreenLinks::Analytics().PageShow(MainButtons::PageMain);

    gates.SetSubBtn();
    gates.SetGift(0);
    tips.InitLoginTip();
    gates.ShowActivity(Depth());
    gates.SetSuger(Depth());
    gates.SetRemoveAdBtn();
    gates.SetShovel();
    gates.SetWeekBtn();
    gates.SetAddLevelBtn();
    gates.HideCaptions();
    gates.SetLevelGift();
    gates.SetExplore();
    gates.SetEventObj(Depth());
    gates.SetTwoGift();
    gates.HideRank();
}

void MainForm::OnClose(bool isShutdown, const std::any& userData) {
    // The handlers capture this form, so they go before the rest is taken down.
    Unsubscribe();
    if (parts.GiftBtnObj) parts.GiftBtnObj->Hide();
    counters.StopEnergyCount();
    gates.KillSwings();
    // Cleared only while it still names this form, so another form that has registered since keeps
    // its place.
    if (GameManager* wallet = MainScreenLinks::Wallet(); wallet && wallet->MainForm == this) wallet->MainForm = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
}

void MainForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    if (parts.GiftBtnObj && parts.GiftBtnObj->IsShown()) parts.GiftBtnObj->ChangeDepth(Depth());
}

void MainForm::Subscribe() {
    auto* events = Game::Event;
    // A filled list means the handlers are already in place, so a repeated call adds no
    // duplicates. Without an event pool nothing is recorded, and a later call can still subscribe.
    if (!events || !subscriptions.empty()) return;
    // Keeps each subscription with its event id, because Unsubscribe needs both. T is deduced from
    // the std::function parameter, so the handlers below are wrapped explicitly; a bare lambda
    // would leave nothing to deduce it from.
    auto add = [&]<class T>(std::function<void(T&)> handler) {
        subscriptions.emplace_back(
            T::EventId, events->Subscribe<T>([handler = std::move(handler)](const void*, T& args) { handler(args); }));
    };
    // The counter events serve as signals only: their arguments go unused. Experience and level
    // changes share SetLevel.
    add(std::function<void(GoldChangeEventArgs&)>([this](auto&) { counters.SetGold(); }));
    add(std::function<void(DiamondChangeEventArgs&)>([this](auto&) { counters.SetDiamond(); }));
    add(std::function<void(ExpChangeEventArgs&)>([this](auto&) { counters.SetLevel(); }));
    add(std::function<void(LevelChangeEventArgs&)>([this](auto&) { counters.SetLevel(); }));
    add(std::function<void(EnergyChangeEventArgs&)>([this](auto&) { counters.SetEnergy(); }));
    add(std::function<void(WorkChangeEventArgs&)>([this](auto&) { counters.SetWork(); }));
    add(std::function<void(EnergyTimeEventArgs&)>([this](auto&) { counters.SetEnergyCount(); }));
    add(std::function<void(TipChangeEventArgs&)>([this](auto& e) { OnTip(e.Index, e.Show); }));
    add(std::function<void(MainTaskDoneEventArgs&)>([this](auto& e) {
        if (MainTaskView) MainTaskView->ChangeNum(e.TaskType, e.Num);
    }));
    add(std::function<void(GiftChangeEventArgs&)>([this](auto&) { gates.SetGift(Depth()); }));
}

void MainForm::Unsubscribe() {
    if (Game::Event) {
        for (auto [id, subscription] : subscriptions) Game::Event->Unsubscribe(id, subscription);
    }
    // Emptied even when the event pool is gone; otherwise Subscribe would take the old entries for
    // live ones and do nothing at the next opening.
    subscriptions.clear();
}

// The lucky tip belongs to gates; other indexes go to tips.
void MainForm::OnTip(int index, bool show) {
    if (index == MainTips::Lucky) {
        gates.LuckyTip(show);
        return;
    }
    tips.SetTip(index, show);
}

void MainForm::SetVip() {
    counters.SetEnergy();
    counters.SetWork();
}

void MainForm::ShowTask(const MainTaskInfo& info) {
    if (MainTaskView) MainTaskView->ShowInfo(info);
}

void MainForm::HideTask(int type) {
    if (MainTaskView) MainTaskView->Hide(type);
}

void MainForm::ShowWork() {
    // Set before the counter is shown, so it appears with "0/0" and not with its previous text.
    counters.SetWorkText("0/0");
    counters.ShowTop(MainFormParts::TopWork);
}

Engine::Transform* MainForm::EffectPos(int kind) {
    // The kind is itself the index: with four places, 0 to 3 pick one, while -1 and 4 give null.
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (kind < 0 || kind >= static_cast<int>(parts.EffectPositions.size())) return nullptr;
    return parts.EffectPositions[static_cast<size_t>(kind)];
}

// The position is a copy taken at the call and does not follow the transform if it moves later.
std::optional<Engine::Vec3> MainForm::PositionOf(const Engine::Transform* place) {
    if (!place) return std::nullopt;
    return place->Position();
}

}  // namespace Mossvale
