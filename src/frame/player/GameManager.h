// The player's wallet and level: gold, diamonds, energy with its
// regeneration, experience and level-ups, the food stock, the worker slots,
// the subscription and the week pass, the daily reset and the season skin.
// Every amount lives in the player record; this component changes it, saves
// it, fires the change events and reports to tasks and analytics.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/IActivityManager.h"
#include "board/grid/IInputManager.h"
#include "board/grid/IMapManager.h"
#include "board/panels/IWuiManager.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/kits/DataTimeType.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/RewardType.h"
#include "progression/IGuideManager.h"
#include "progression/IMainForm.h"
#include "progression/ITaskManager.h"
#include "progression/orders/OrderNum.h"
#include "services/IEventSDKController.h"
#include "services/IIAPController.h"
#include "services/INetworkManager.h"
#include "store/ILuckyManager.h"
#include "store/ISugerManager.h"
#include "tov/core/EventPool.h"
#include "tov/data/DataTable.h"

namespace Engine {
class WallClock;
}
namespace TovFramework {
class TimeComponent;
}  // namespace TovFramework

namespace Mossvale {

class CountDown;
class CountManager;
class DRLevel;

class GameManager : public Engine::Component {
public:
    using PauseHandler = std::function<void(bool paused, float seconds)>;

    // What the wallet stands on. The clock, event pool and countdowns are
    // needed (the records are written through the save store, UserInfo); a
    // neighbour left empty is answered by its interface's base, which does
    // the least its callers rely on.
    struct Links {
        const Engine::WallClock* clock = nullptr;
        TovFramework::EventPool* events = nullptr;
        CountManager* countManager = nullptr;
        TovFramework::TimeComponent* time = nullptr;  // the level-up delay; this component's own when empty
        const TovFramework::DataTable<DRLevel>* levelTable = nullptr;
        // Adds the wallet's handler to the application's pause event.
        std::function<void(PauseHandler)> addPauseHandler;

        ITaskManager* taskManager = nullptr;
        IGuideManager* guideManager = nullptr;
        IMapManager* mapManager = nullptr;
        IInputManager* inputManager = nullptr;
        IWuiManager* wuiManager = nullptr;
        ILuckyManager* luckyManager = nullptr;
        ISugerManager* sugerManager = nullptr;
        INetworkManager* networkManager = nullptr;
        IEventSDKController* analytics = nullptr;
        IActivityManager* activityManager = nullptr;
        IUIExtension* ui = nullptr;
        ISoundExtension* sound = nullptr;
    };

    void SetLinks(Links links);

    // Start-up, after the save store, the countdowns and the task manager.
    void Init();
    // The first entry of the main procedure: the camera of a running game,
    // or the fresh start of a new one.
    void GameStart();
    // The application's pause (true) and resume (false).
    void Game_PauseEvent(bool paused, float seconds);

    // Wallet. A negative amount spends; nothing is checked here.
    void AddGold(int num, bool reflash);
    bool GoldEnough(int num, bool goShop);
    void AddDiamond(int num, bool reflash);
    bool DiamondEnough(int num, bool goShop);
    // A gain may pass the cap.
    void ChangeEnergy(int num, bool reflash);
    bool EnergyEnough(int num, bool showTip, bool goShop);
    void AddExp(int num, bool reflash);
    // Adds the reward and starts its flight from `position` (a world
    // position when `world`); `get` is the analytics source code.
    void AddReward(int type, int num, Engine::Vec3 position, bool world, bool reflash, int get);
    // Only the grant of AddReward, for a result whose flight is shown later.
    void GrantReward(int type, int num, bool reflash, int get);
    // Only the flight of an amount already added, from `position`.
    void ShowRewardFlight(int type, int num, Engine::Vec3 position, bool world);

    // Foods. Gains reach the disk 5 s after the first unflushed gain;
    // spending flushes at once.
    void AddFood(int id, int num);
    void RemoveFood(int id, int num);
    void RemoveFoods(const std::vector<OrderNum>& foods);
    FoodAttr GetFood(int id) const;
    void SaveFood();

    // Workers.
    void InitUseWork();
    void UseWork();
    void FreeWork();
    bool CanShowWorkAdd() const { return workMax == vipWorkMax; }
    void AddOneWork(int seconds);
    void AddOneWorkDay() { AddOneWork(86400); }
    void AddOneWorkAll();
    void OpenAddWorkForm();

    // Subscription, week pass and store.
    void SetIAPController(IIAPController* controller) { iAPController = controller; }
    void IAPInitDone(bool suc);
    void SetVip();
    void BuyVipSuc();
    bool IsSubscribed(const std::string& id) const;
    void GetVipGift();
    bool ShowVip() const { return false; }
    void BuyWeekVip();
    std::optional<StoreProduct> GetProduct(const std::string& id) const;
    std::string GetProductPrices(const std::string& id) const;

    // Level and main screen.
    int LevelExp(int level) const;
    const DRLevel* GetLevelTable(int level) const;
    // What reaching `level` opens on the main screen (its level-up form has closed).
    void UnlockMain(int level);
    void ShowLucky();
    void GuideShowLevel();
    void GuideShowWork();
    void GuideWorkDone();
    void GuideShowEnergy();
    void GuideDone();
    void ShowTask(const MainTaskInfo& info);
    void HideTask(int type);

    // The open main screen, or none.
    IMainForm* MainForm = nullptr;
    Mossvale::DataTimeType DataTimeType = DataTimeType::Normal;

    int MaxExp() const { return curMaxExp; }
    int CurWork() const { return workMax > workNum ? workMax - workNum : 0; }
    int WorkMax() const { return workMax; }
    int WorkNum() const { return workNum; }
    bool WorkEnough() const { return workNum < workMax; }
    bool Vip() const { return vip; }
    bool WeekVip() const { return weekVip; }
    int EnergeMax() const { return energyMax; }
    int EnergeTime() const { return energeTime; }
    bool IsMaxLevel() const { return isMaxLevel; }
    // The running regeneration countdown, or none.
    CountDown* EnergyCountDown() const;
    bool IsSigned() const;
    bool CanGetVipGift() const;

    // The analytics facade the wallet reports to (its base when none is linked).
    IEventSDKController& Analytics();

    // The season skin of a local date given as month × 100 + day.
    static Mossvale::DataTimeType SeasonOf(int monthDay);

protected:
    void Update() override;

private:
    std::int64_t Now() const;
    // The stored time falls on today's local date.
    bool SameDay(std::int64_t ms) const;
    template <class T, class... Values>
    void Fire(Values... values) {
        if (links.events) links.events->Fire(this, T::Create(*links.events, values...));
    }

    void StartEnergy();
    bool CatchUpEndedWeekPass();
    void CheckEnergy();
    void StartEnergyCount(int seconds);
    void StopEnergyCount();
    void EnergyCountDone();
    void RaiseCap(int cap);
    void CheckToday();
    void InitWorkMax();
    void CreateWorkCount(int seconds);
    void FireWorkChange();
    FoodAttr* FindFood(int id, const char* operation);
    void ApplyWeekVip(bool restartRegeneration);
    // Ends the pass once its end time has come; `running` is false on a resume.
    void CheckWeekVip(bool running);
    void StartWeekCount();
    void LevelUpReport(int level);
    void FillFoodDict();
    void OpenForm(UIFormId formId, std::any userData = {});
    void Toast(const std::string& key);

    ITaskManager& Tasks();
    IGuideManager& Guide();
    INetworkManager& Network();

    Links links;
    ITaskManager baseTasks;
    IGuideManager baseGuide;
    IMapManager baseMap;
    IInputManager baseInput;
    IWuiManager baseWui;
    ILuckyManager baseLucky;
    ISugerManager baseSuger;
    INetworkManager baseNetwork;
    IEventSDKController baseAnalytics;
    IActivityManager baseActivity;
    IUIExtension baseUi;
    ISoundExtension baseSound;

    std::map<int, std::size_t> foodDict;  // food id -> its entry in the saved stock
    float time = 0;
    bool save = false;
    int curMaxExp = 0;
    int workNum = 0;
    int workMax = 2;
    int vipWorkMax = 2;
    int energyMax = 80;
    int energyCountId = 0;  // the regeneration countdown, 0 when none runs
    int workCountId = 0;    // the extra slot's countdown
    int weekCountId = 0;    // the end of the week pass
    IIAPController* iAPController = nullptr;
    int showAddWorkNum = 0;
    bool isMaxLevel = false;
    bool vip = false;
    bool weekVip = false;
    int energeTime = 180;
    bool pauseSubscribed = false;
    bool paused = false;
};

}  // namespace Mossvale
