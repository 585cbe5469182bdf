/*
 * Keeps the player's session going on top of the UserInfo records. Init rebuilds limits, food
 * lookup and level state from them, and a resume after a pause repeats the checks that depend on
 * time. Gold and diamond changes follow one path: alter the record, save it, fire an event if
 * asked, then report to the tasks. Other managers are reached through links, where a missing one
 * is replaced by a base object or its step is skipped. SetLinks therefore belongs before Init,
 * which already uses the clock and the pause hook.
 */
#include "frame/player/GameManager.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/player/LevelChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/GameConstant.h"
#include "progression/DayTaskType.h"
#include "progression/MainTaskType.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/TimeComponent.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {
namespace {

// Shop tabs.
constexpr int EnergyTab = 2;
constexpr int GoldTab = 3;
constexpr int DiamondTab = 4;

// Update counts towards this only while the save flag is set.
constexpr float FoodFlushSeconds = 5;
constexpr float LevelUpDelaySeconds = 1.3f;

int Day(DayTaskType type) { return static_cast<int>(type); }

}  // namespace

// The framework's event pool comes from the registry when it is not given.
void GameManager::SetLinks(Links newLinks) {
    links = std::move(newLinks);
    if (!links.events) links.events = TovFramework::Game::Event;
}

// Milliseconds of wall time, or 0 without a clock; the day checks and the week pass then compare
// against 0.
std::int64_t GameManager::Now() const {
    return links.clock ? TovFramework::TimeUtility::currentTimeMillis(*links.clock) : 0;
}

// The link is looked up on each call, so a manager linked later is used from the next call on.
ITaskManager& GameManager::Tasks() { return links.taskManager ? *links.taskManager : baseTasks; }
IGuideManager& GameManager::Guide() { return links.guideManager ? *links.guideManager : baseGuide; }
IEventSDKController& GameManager::Analytics() { return links.analytics ? *links.analytics : baseAnalytics; }
INetworkManager& GameManager::Network() { return links.networkManager ? *links.networkManager : baseNetwork; }

// The form must read userData back as the exact type stored: an int for a shop tab, a shared_ptr
// for the reward effect.
void GameManager::OpenForm(UIFormId formId, std::any userData) {
    (links.ui ? *links.ui : baseUi).OpenUIForm(static_cast<int>(formId), std::move(userData));
}

void GameManager::Toast(const std::string& key) { (links.ui ? *links.ui : baseUi).OpenTipForm(key); }

// ---- Start-up and lifecycle ----

void GameManager::Init() {
    if (!links.clock) Engine::Log::Warning("GameManager: no wall clock; every stored time reads as 1970");
    // The flag keeps a second Init from adding a second handler. The handler holds this, so the
    // manager must outlive its use.
    if (links.addPauseHandler && !pauseSubscribed) {
        links.addPauseHandler([this](bool paused, float seconds) { Game_PauseEvent(paused, seconds); });
        pauseSubscribed = true;
    }
    weekVip = false;
    workNum = 0;
    // The base values are set before the VIP extras of 20 energy and 1 worker, so running Init
    // again does not stack them.
    workMax = vipWorkMax = GameConstant::MaxWorkNum;
    energyMax = GameConstant::MaxEnergy;
    energeTime = GameConstant::EnergyTime;
    if (vip) {
        energyMax = GameConstant::MaxEnergy + 20;
        workMax = vipWorkMax = GameConstant::MaxWorkNum + 1;
        (links.activityManager ? *links.activityManager : baseActivity).VipEnergy();
    }
    // A week pass bought in an earlier run still holds until its end time.
    if (UserInfo::CurLuckyInfo().WeekGiftTime > Now()) {
        ApplyWeekVip(false);
        StartWeekCount();
    }

    FillFoodDict();
    time = 0;
    save = false;

    const UserData& user = UserInfo::CurUser();
    curMaxExp = LevelExp(user.Level);
    // Reaching the last level is not enough: the bar must be full too, so a player on it with a
    // partly filled bar still gains experience.
    isMaxLevel = user.Level == GameConstant::MaxLevel && user.Exp >= curMaxExp;

    StartEnergy();
    CheckToday();
    InitWorkMax();

    const auto today = TovFramework::TimeUtility::GetDateTime(Now());
    // Month and day become one number: 27 October is 1027.
    DataTimeType = SeasonOf(today.Month() * 100 + today.Day());
}

Mossvale::DataTimeType GameManager::SeasonOf(int monthDay) {
    // Both ends are inclusive. This range lies inside the Normal one below, so it has to be tested
    // first.
    if (monthDay >= 1027 && monthDay <= 1106) return DataTimeType::Saint;
    if (monthDay >= 105 && monthDay <= 1217) return DataTimeType::Normal;
    // What remains is 1218 to 104, which wraps over the new year and so cannot be written as one
    // simple range.
    return DataTimeType::Christmas;
}

// Maps each food id to its position in Foods. Positions stay right when the list grows, but
// removing or reordering entries requires a new fill. If an id occurs twice, the later entry wins.
void GameManager::FillFoodDict() {
    foodDict.clear();
    const auto& foods = UserInfo::CurFoodInfo().Foods;
    for (std::size_t i = 0; i < foods.size(); ++i) foodDict[foods[i].Id] = i;
}

void GameManager::GameStart() {
    // Outside the guide only the saved camera position is restored; everything after this return
    // belongs to a guided start.
    if (!Guide().IsGuide()) {
        const MapInfo& map = UserInfo::CurMapInfo();
        (links.inputManager ? *links.inputManager : baseInput).SetCameraPos(map.CameraX, map.CameraY);
        return;
    }
    Analytics().Intall();
    if (MainForm) MainForm->SetTopBottom(false);
    // List and lookup are emptied together, since the lookup holds positions in the list.
    UserInfo::CurFoodInfo().Foods.clear();
    foodDict.clear();
    UserInfo::SaveFoodInfo();
    (links.wuiManager ? *links.wuiManager : baseWui).SetAllLocation(false);
    Guide().First();
}

void GameManager::Game_PauseEvent(bool isPaused, float /*seconds*/) {
    paused = isPaused;
    if (paused) {
        StopEnergyCount();
        return;
    }
    // The week pass may have run out and the day may have changed during the pause, so both are
    // checked again on resume.
    CheckWeekVip(false);
    StartEnergy();
    CheckToday();
    Tasks().CheckToday();
    (links.activityManager ? *links.activityManager : baseActivity).CheckTime();
}

void GameManager::Update() {
    if (!save) return;
    time += GetWorld().GetTime().DeltaTime();
    if (time > FoodFlushSeconds) SaveFood();
}

void GameManager::CheckToday() {
    UserData& user = UserInfo::CurUser();
    // LoginTime marks the day of the last reset. Setting it to now below makes further checks on
    // the same day return here.
    if (SameDay(user.LoginTime)) return;
    user.DayBuyEnergy = 0;
    user.DayAdsEnergy = 0;
    user.FreeEnergyNum = 0;
    user.FreeEnergyTime = 0;
    user.DropNum = 0;
    user.VipGiftNum = 0;
    user.LoginTime = Now();
    UserInfo::ResetLucky();
    UserInfo::SaveUser();
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 are two minutes apart but different
// days.
bool GameManager::SameDay(std::int64_t ms) const {
    return TovFramework::TimeUtility::GetDateTime(ms).Date() == TovFramework::TimeUtility::GetDateTime(Now()).Date();
}

bool GameManager::IsSigned() const { return SameDay(UserInfo::CurUser().SignTime); }

bool GameManager::CanGetVipGift() const { return vip && UserInfo::CurUser().VipGiftNum == 0; }

// ---- Wallet ----

void GameManager::AddGold(int num, bool reflash) {
    UserInfo::CurUser().Gold += num;
    UserInfo::SaveUser();
    if (reflash) Fire<GoldChangeEventArgs>(num);
    if (num <= 0) {
        // The task counts a positive amount: -50 is reported as 50 spent.
        Tasks().AddTaskNum(Day(DayTaskType::SpendGold), -num);
    } else {
        Tasks().AddTaskNum(Day(DayTaskType::CollectGold), num);
        Tasks().MainTaskDone(static_cast<int>(MainTaskType::GetGold), 10, num);
    }
}

// Only asks and never takes the gold; on a shortage it shows the tip and, if goShop is set, opens
// the shop on the gold tab.
bool GameManager::GoldEnough(int num, bool goShop) {
    if (UserInfo::CurUser().Gold >= num) return true;
    Toast("Gold is not enough!");
    if (goShop) OpenForm(UIFormId::ShopForm, GoldTab);
    return false;
}

void GameManager::AddDiamond(int num, bool reflash) {
    UserInfo::CurUser().Diamond += num;
    UserInfo::SaveUser();
    if (reflash) Fire<DiamondChangeEventArgs>(num);
    // Unlike gold, only spending is reported; gains and 0 leave the tasks alone.
    if (num < 0) Tasks().AddTaskNum(Day(DayTaskType::SpendDiamond), -num);
}

bool GameManager::DiamondEnough(int num, bool goShop) {
    if (UserInfo::CurUser().Diamond >= num) return true;
    Toast("Diamond is not enough!");
    if (goShop) OpenForm(UIFormId::ShopForm, DiamondTab);
    return false;
}

bool GameManager::EnergyEnough(int num, bool showTip, bool goShop) {
    if (UserInfo::CurUser().Energy >= num) return true;
    if (showTip) Toast("Energy is not enough!");
    if (goShop) OpenForm(UIFormId::ShopForm, EnergyTab);
    return false;
}

void GameManager::AddReward(int type, int num, Engine::Vec3 position, bool world, bool reflash, int get) {
    // The reward is granted before the flight is shown, so it does not depend on the effect.
    GrantReward(type, num, reflash, get);
    ShowRewardFlight(type, num, position, world);
}

void GameManager::GrantReward(int type, int num, bool reflash, int get) {
    switch (static_cast<RewardType>(type)) {
        case RewardType::Gold:
            AddGold(num, reflash);
            Analytics().GoldGet(get, num);
            break;
        case RewardType::Diamond:
            AddDiamond(num, reflash);
            Analytics().DiamondGet(get, num);
            break;
        case RewardType::Energy: ChangeEnergy(num, reflash); break;
        case RewardType::Exp: AddExp(num, reflash); break;
        default: break;
    }
}

void GameManager::ShowRewardFlight(int type, int num, Engine::Vec3 position, bool world) {
    if (!links.events) return;
    // The type number read as RewardType in GrantReward is read as EffectType here, so the two
    // enums must agree. The args sit in a shared_ptr because std::any accepts only copyable
    // values.
    std::shared_ptr<GoldEffectArgs> args = GoldEffectArgs::Create(
        links.events->References(), static_cast<EffectType>(type), position, num, num, world, false);
    OpenForm(UIFormId::GoldEffectForm, args);
}

// ---- Level ----

const DRLevel* GameManager::GetLevelTable(int level) const {
    return links.levelTable ? links.levelTable->GetDataRow(level) : nullptr;
}

// The experience needed to leave the given level.
int GameManager::LevelExp(int level) const {
    const DRLevel* row = GetLevelTable(level);
    if (!row) {
        // Without a row the level could never be left; a bar of 0 would
        // level up on every point, so hold the player where they are.
        Engine::Log::Warning("Level table has no row " + std::to_string(level) + "; its experience need is taken as unreachable");
        return INT32_MAX;
    }
    return row->Exp();
}

void GameManager::AddExp(int num, bool reflash) {
    if (num < 0 || isMaxLevel) return;
    UserData& user = UserInfo::CurUser();
    user.Exp += num;
    // The need must be exceeded, not just met: with a need of 100 and 95 held, 5 more stays at
    // 100, while 6 more gives a new level with 1 left over. A call raises at most one level.
    if (user.Exp > curMaxExp) {
        user.Exp -= curMaxExp;
        user.Level += 1;
        // A step past the last level is taken back and the bar set to full, the same state Init
        // recognises as the maximum.
        if (user.Level > GameConstant::MaxLevel) {
            user.Level = GameConstant::MaxLevel;
            user.Exp = curMaxExp;
            isMaxLevel = true;
            UserInfo::SaveUser();
            if (reflash) Fire<ExpChangeEventArgs>(num);
            return;
        }
        Analytics().LevelUp(user.Level);
        // Must follow the subtraction above, which needs the old level's value.
        curMaxExp = LevelExp(user.Level);
        // The level is kept with the report: two level-ups inside the delay
        // each report their own.
        const int reached = user.Level;
        // With reflash the report goes out at once; otherwise it waits 1.3 seconds, on the time
        // component if linked or else on this component's own Invoke.
        if (reflash) {
            LevelUpReport(reached);
        } else if (links.time) {
            links.time->Delay(LevelUpDelaySeconds, [this, reached] { LevelUpReport(reached); });
        } else {
            Invoke("LevelUpReport", LevelUpDelaySeconds, [this, reached] { LevelUpReport(reached); });
        }
        UserInfo::SaveUser();
        Network().UploadData();
    } else {
        UserInfo::SaveUser();
    }
    if (reflash) Fire<ExpChangeEventArgs>(num);
}

void GameManager::LevelUpReport(int level) {
    Fire<LevelChangeEventArgs>(1);
    Tasks().LevelUp(level);
}

// The checks run in order and most end the call, so an earlier match hides the later ones.
void GameManager::UnlockMain(int level) {
    if (level == GameConstant::ActivityLevel[1]) {
        if (MainForm) MainForm->ShowActivity();
        (links.mapManager ? *links.mapManager : baseMap).MoveToActivity(1);
        return;
    }
    if (level >= 3 && level <= 6) {
        // Levels 3 to 6 become items 0 to 3.
        if (MainForm) MainForm->UnlockItems(level - 3);
        return;
    }
    // There is no return here, so a level that also matches a check below gets both.
    if (level == GameConstant::UnlockLevelGift) {
        if (MainForm) MainForm->SetLevelGift();
        OpenForm(UIFormId::LevelGiftForm);
    }
    if (level == GameConstant::UnlockExploreLevel) {
        if (MainForm) MainForm->SetExplore();
        (links.mapManager ? *links.mapManager : baseMap).MoveToActivity(2);
        return;
    }
    if (level < 13) return;
    // Up to level 20 the lucky manager goes first, and the reward table is consulted only if it
    // shows nothing.
    if (level <= 20 && (links.luckyManager ? *links.luckyManager : baseLucky).ShowAddLevelGift()) return;
    for (const auto& [key, reward] : GameConstant::LevelGiftReward()) {
        if (key == level) {
            OpenForm(UIFormId::LevelGiftForm);
            return;
        }
    }
}

void GameManager::ShowLucky() {
    const int tiles = UserInfo::CurMapInfo().UnlockTile;
    // Matches the exact count, so each step happens only if this is called while the count is 4 or
    // 5.
    if (tiles == 4) {
        if (MainForm) MainForm->SetLuckyBtn();
    } else if (tiles == 5) {
        ISugerManager& suger = links.sugerManager ? *links.sugerManager : baseSuger;
        if (MainForm) MainForm->SetSubBtn();
        suger.StartSuger();
        if (MainForm) MainForm->SetSuger();
        if (MainForm) MainForm->SetRemoveAdBtn();
        suger.StartEvent();
        if (MainForm) MainForm->SetEventObj();
    }
}

// This and the calls below pass straight to the main form and do nothing while there is none.
void GameManager::GuideShowLevel() {
    if (MainForm) MainForm->ShowLevel();
}
void GameManager::GuideShowWork() {
    if (MainForm) MainForm->ShowWork();
}
void GameManager::GuideWorkDone() {
    if (MainForm) MainForm->WorkShowDone();
}
void GameManager::GuideShowEnergy() {
    if (MainForm) MainForm->ShowEnergy();
}
void GameManager::GuideDone() {
    if (MainForm) MainForm->SetTopBottom(true);
}
void GameManager::ShowTask(const MainTaskInfo& info) {
    if (MainForm) MainForm->ShowTask(info);
}
void GameManager::HideTask(int type) {
    if (MainForm) MainForm->HideTask(type);
}

}  // namespace Mossvale
