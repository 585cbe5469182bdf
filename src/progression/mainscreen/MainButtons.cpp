/*
 * Turns taps on the main screen's buttons into forms, page reports and actions on the board. Wire
 * ties each button's path to a member function; a handler then checks its level or guide
 * condition, if it has one, and opens its form, mostly with the tab sound. Managers are reached
 * mainly through MainScreenLinks at the moment of the tap, so nothing about them is stored here.
 * The shovel and an ended activity need a place on the board, which BoardPoint works out from the
 * button.
 */
#include "progression/mainscreen/MainButtons.h"

#include <cstdint>
#include <string>
#include <vector>

#include "activity/IActivityManager.h"
#include "board/grid/IDropManager.h"
#include "board/grid/InputManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/ProcedureMain.h"
#include "progression/mainscreen/MainFormParts.h"
#include "progression/mainscreen/MainGates.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "progression/mainscreen/MainScreenViews.h"
#include "progression/mainscreen/MainTips.h"
#include "services/IEventSDKController.h"
#include "services/NetworkManager.h"
#include "store/ILuckyManager.h"
#include "store/ISugerManager.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

int Id(UIFormId id) { return static_cast<int>(id); }

// std::any gives a value back only under its exact type, so the tab is stored as std::int32_t in
// this one place, and the form that reads it has to ask for that type.
std::any ShopTab(int tab) { return static_cast<std::int32_t>(tab); }

}  // namespace

// Each path is relative to root and has to match the layout. A new button needs one more pair in
// this table.
void MainButtons::Wire(Engine::GameObject& root) {
    const std::pair<const char*, void (MainButtons::*)()> buttons[] = {
        {"LeftSide/SignBtn", &MainButtons::SignBtnClick},
        {"Top/WorkBar", &MainButtons::AddWorkBtnClick},
        {"Bottom/DailyBtn", &MainButtons::MissionBtnClick},
        {"Bottom/RewardBtn", &MainButtons::TaskBtnClick},
        {"Bottom/ShopBtn", &MainButtons::ShopBtnClick},
        {"Bottom/OrderBtn", &MainButtons::OrderBtnClick},
        {"Bottom/ObjectBtn", &MainButtons::ObjectBtnClick},
        {"Top/EnergyBar", &MainButtons::AddEnergyBtnClick},
        {"Top/GoldBar", &MainButtons::AddGoldBtnClick},
        {"Top/DiamondBar", &MainButtons::AddDiamondBtnClick},
        {"RightSide/LuckyBtn", &MainButtons::LuckyBtnClick},
        {"Top/SettingBtn", &MainButtons::SoundBtnClick},
        {"RightSide/SubBtn", &MainButtons::SubBtnClick},
        {"RightSide/GiftBtn", &MainButtons::GfitBtnClick},
        {"RightSide/SugerBtn", &MainButtons::SugerBtnClick},
        {"RightSide/SugerGiftBtn", &MainButtons::SugerGiftClick},
        {"RightSide/RemoveAdBtn", &MainButtons::RemoveAdBtnClick},
        {"RightSide/RankBtn", &MainButtons::RankBtnClick},
        {"RightSide/WeekBtn", &MainButtons::WeekBtnClick},
        {"RightSide/AddLevelBtn", &MainButtons::AddLevelBtnClick},
        {"RightSide/LevelGiftBtn", &MainButtons::LevelGiftBtnClick},
        {"LeftSide/ExploreBtn", &MainButtons::ExploreBtnClick},
        {"RightSide/EventBtn", &MainButtons::EventBtnClick},
        {"RightSide/TwoGiftBtn", &MainButtons::TwoGiftBtnClick},
        {"LeftSide/ShovelBtn", &MainButtons::ShovelBtnClick},
        {"LeftSide/ActivityBtn", &MainButtons::ActivityBtnClick},
    };
    for (const auto& [path, action] : buttons) {
        // The member pointer is copied into the closure, because the table is gone when Wire
        // returns and a reference into it would dangle. The closure also keeps this, so the object
        // has to live as long as the buttons can be tapped.
        WuiParts::OnClick(root, path, [this, action = action] { (this->*action)(); });
    }
}

void MainButtons::Tab() { MainScreenLinks::Sound().PlayUISound(SoundID::UI_Tab); }

void MainButtons::OpenWithSound(int formId, std::any userData) {
    Tab();
    MainScreenLinks::Open(formId, std::move(userData));
}

void MainButtons::SignBtnClick() {
    MainScreenLinks::Open(Id(UIFormId::SignForm));
    Tab();
    MainScreenLinks::Analytics().PageShow(PageSign);
}

// During the guide the tap does nothing at all. Afterwards it always sounds, but the form opens
// only if there is a wallet and it allows the offer.
void MainButtons::AddWorkBtnClick() {
    if (MainScreenLinks::IsGuide()) return;
    Tab();
    const GameManager* wallet = MainScreenLinks::Wallet();
    if (wallet && wallet->CanShowWorkAdd()) MainScreenLinks::Open(Id(UIFormId::AddWorkForm));
}

// The level itself counts as reached: level 4 gets the toast and level 5 the form. Because the
// gate returns early, a refused tap makes no tab sound and is not reported as a page view. The
// badge, shop and book buttons follow the same pattern with their own levels.
void MainButtons::MissionBtnClick() {
    constexpr int open = 5;
    if (MainScreenLinks::Level() < open) {
        MainScreenLinks::LevelToast(open);
        return;
    }
    MainScreenLinks::Open(Id(UIFormId::DayTaskForm));
    Tab();
    MainScreenLinks::Analytics().PageShow(PageDaily);
}

void MainButtons::TaskBtnClick() {
    constexpr int open = 6;
    if (MainScreenLinks::Level() < open) {
        MainScreenLinks::LevelToast(open);
        return;
    }
    MainScreenLinks::Open(Id(UIFormId::BadgeForm));
    Tab();
    MainScreenLinks::Analytics().PageShow(PageBadges);
}

// The level applies to this button alone; the energy, gold and diamond bars open the same form on
// their own tabs without asking for it.
void MainButtons::ShopBtnClick() {
    constexpr int open = 4;
    if (MainScreenLinks::Level() < open) {
        MainScreenLinks::LevelToast(open);
        return;
    }
    MainScreenLinks::Open(Id(UIFormId::ShopForm), ShopTab(ShopFirstTab));
    Tab();
}

void MainButtons::OrderBtnClick() {
    MainScreenLinks::Open(Id(UIFormId::OrderForm));
    Tab();
}

void MainButtons::ObjectBtnClick() {
    constexpr int open = 3;
    if (MainScreenLinks::Level() < open) {
        MainScreenLinks::LevelToast(open);
        return;
    }
    MainScreenLinks::Open(Id(UIFormId::ObjectForm));
    Tab();
    MainScreenLinks::Analytics().PageShow(PageBook);
}

// Blocked during the guide, unlike the gold and diamond bars below, which open the shop at any
// time.
void MainButtons::AddEnergyBtnClick() {
    if (MainScreenLinks::IsGuide()) return;
    OpenWithSound(Id(UIFormId::ShopForm), ShopTab(ShopEnergyTab));
}

void MainButtons::AddGoldBtnClick() { OpenWithSound(Id(UIFormId::ShopForm), ShopTab(ShopGoldTab)); }
void MainButtons::AddDiamondBtnClick() { OpenWithSound(Id(UIFormId::ShopForm), ShopTab(ShopDiamondTab)); }

void MainButtons::LuckyBtnClick() {
    OpenWithSound(Id(UIFormId::LuckyForm));
    MainScreenLinks::Analytics().PageShow(PageLucky);
}

// While the login tip is up, the tap also takes it down and brings up the login. The tip is
// cleared first, so the next tap goes straight to the settings unless it has been set again. The
// settings open in either case.
void MainButtons::SoundBtnClick() {
    Tab();
    if (tips.IsShown(MainTips::Login)) {
        tips.SetTip(MainTips::Login, false);
        if (NetworkManager* network = Mossvale::NetworkManager) network->ShowLogin();
    }
    MainScreenLinks::Open(Id(UIFormId::SettingForm));
}

void MainButtons::SubBtnClick() { OpenWithSound(Id(UIFormId::SubForm)); }
void MainButtons::GfitBtnClick() { OpenWithSound(Id(UIFormId::GiftForm)); }

// The phase is read at the tap, so a button still on screen when the phase changes acts on the new
// one. Before the start only a tip opens, and after the end the tap does nothing.
void MainButtons::SugerBtnClick() {
    switch (MainScreenLinks::Suger().TimeType()) {
        case SugerTimeType::Doing: MainScreenLinks::Open(Id(UIFormId::SugerForm)); break;
        case SugerTimeType::Before:
            MainScreenLinks::Open(Id(UIFormId::TipForm), WuiParts::Localised("Unlocked on December 18"));
            break;
        case SugerTimeType::Done: break;
    }
}

void MainButtons::SugerGiftClick() { MainScreenLinks::Suger().OpenGift(); }
void MainButtons::RemoveAdBtnClick() { OpenWithSound(Id(UIFormId::RemoveAdForm)); }
void MainButtons::RankBtnClick() { OpenWithSound(Id(UIFormId::RankForm)); }
// The gift is fetched at the tap and travels to the form as its user data; the level offer below
// does the same.
void MainButtons::WeekBtnClick() { OpenWithSound(Id(UIFormId::WeekForm), MainScreenLinks::Lucky().WeekGift()); }

void MainButtons::AddLevelBtnClick() {
    OpenWithSound(Id(UIFormId::AddLevelForm), MainScreenLinks::Lucky().AddLevelGift());
}

void MainButtons::LevelGiftBtnClick() { OpenWithSound(Id(UIFormId::LevelGiftForm)); }
void MainButtons::ExploreBtnClick() { OpenWithSound(Id(UIFormId::ExploreChoiceForm)); }
void MainButtons::EventBtnClick() { OpenWithSound(Id(UIFormId::LevelEventForm)); }
void MainButtons::TwoGiftBtnClick() { OpenWithSound(Id(UIFormId::TwoGiftForm)); }

// Goes through the screen, the one space both sides share: the form's canvas gives the button's
// screen point and the board's camera turns that into a world point. The result is empty if the
// button, input manager, camera or canvas is missing, and the caller decides what that means.
std::optional<Engine::Vec3> MainButtons::BoardPoint(const Engine::Transform* button) const {
    const InputManager* input = Mossvale::InputManager;
    const Engine::Canvas* canvas = form.UICanvas();
    if (!button || !input || !input->mCamera || !canvas) return std::nullopt;
    const Engine::Vec2 screen = canvas->WorldToScreen(button->Position());
    Engine::Vec3 point = input->mCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The board lies in the plane z = 0, so whatever depth the camera's conversion gives is
    // dropped.
    point.z = 0;
    return point;
}

void MainButtons::ShovelBtnClick() {
    const Engine::Transform* button = parts.ShovelBtnObj ? &parts.ShovelBtnObj->GetTransform() : nullptr;
    const auto point = BoardPoint(button);
    // Without a point the drop manager is not asked. ShovelPulse gets the outcome either way, so
    // it also hears of a shovel that did not come out.
    const bool out = point && MainScreenLinks::Drops().ShowShovel(*point);
    gates.ShovelPulse(out);
    Tab();
}

// Has three outcomes. With no activity chosen, the choice form opens. While the chosen one has
// time left, the game goes over to it. Once its time is 0, rewards not yet collected are put on
// the island, or the choice form opens if there are none.
void MainButtons::ActivityBtnClick() {
    Tab();
    UserData& user = UserInfo::CurUser();
    if (user.Activity < 1) {
        MainScreenLinks::Open(Id(UIFormId::ActivityChoiceForm));
        return;
    }
    IActivityManager& activity = MainScreenLinks::Activity();
    // Zero alone means ended; any other value counts as running. This branch returns even when the
    // procedure is missing, so rewards are not handed out before the end.
    if (activity.LeaveSec() != 0) {
        auto* procedure =
            TovFramework::Game::Procedure ? TovFramework::Game::Procedure->GetProcedure<ProcedureMain>() : nullptr;
        if (procedure) procedure->GoActivity(user.Activity);
        return;
    }
    const std::vector<int> rewards = activity.GetUnGetReward();
    if (rewards.empty()) {
        MainScreenLinks::Open(Id(UIFormId::ActivityChoiceForm));
    } else {
        const Engine::Transform* button =
            parts.ActivityBtnObj ? &parts.ActivityBtnObj->GetGameObject().GetTransform() : nullptr;
        ShopManager* shop = Mossvale::ShopManager;
        const auto point = BoardPoint(button);
        // Without a board point the rewards still go to the shop manager, with the world origin as
        // their place, so a missing camera or button does not hold them back.
        if (shop) shop->AddBoxs(rewards, point.value_or(Engine::Vec3{}));
        else Engine::Log::Error("No shop to drop the ended activity's rewards on the island.");
    }
    // Reached only when the activity has ended, whether rewards were dropped or the choice form
    // opened; the two branches above return before it.
    gates.ShowActivity(form.Depth());
}

}  // namespace Mossvale
