// What the game reports to analytics, one operation per report: the analytics
// facade (EventSDKController) implements it, and the wallet, the board and
// the forms reach it through this interface. Every report is fire and forget;
// the base sends nothing, for a caller whose facade is not linked.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/IIAPController.h"

namespace Mossvale {

class IEventSDKController {
public:
    virtual ~IEventSDKController() = default;

    // Once, by the preload, after the data has loaded.
    virtual void Init() {}

    // Named analytics events.
    virtual void SpecialEvent(const std::string& name) { (void)name; }
    // A tutorial step reached.
    virtual void GuideDone(int step) { (void)step; }
    // `num` animals are free now.
    virtual void UnlockAnimal(int num) { (void)num; }
    // `num` palaces are unlocked now.
    virtual void UnlockPalacel(int num) { (void)num; }
    // The merge badge's running count after a merge.
    virtual void Merge(int num) { (void)num; }
    // An area opened; `count` areas are open now (the first included).
    virtual void UnlockTile(int count) { (void)count; }
    virtual void LevelUp(int level) { (void)level; }
    // A store purchase granted: where (1 diamonds, pack id + 1, ...) and its list price.
    virtual void Purchase(int pos, double num) { (void)pos, (void)num; }

    // Revenue reports. `price` in currency units.
    virtual void AppFlyerAds(float price, const std::string& currency) { (void)price, (void)currency; }
    virtual void AppFlyerPurchase(const StoreProduct& product) { (void)product; }
    virtual void AppFlyerSub(const StoreProduct& product, const SubscriptionInfo& info) { (void)product, (void)info; }
    virtual void AppFlyerEvent(const std::string& eventId) { (void)eventId; }

    // Tracking-hook reports.
    // The first entry of the island while the tutorial runs.
    virtual void Intall() {}
    // The player leaves the game (the application pauses).
    virtual void EndGame() {}
    virtual void Pay(double amount) { (void)amount; }
    // A rewarded advert paid its reward.
    virtual void Ads() {}
    virtual void VipSet(bool vip) { (void)vip; }
    // 1 weekly offer tapped, 2 weekly bought, 3 monthly offer tapped, 4 monthly bought.
    virtual void Vip(int action) { (void)action; }
    virtual void LevelUpFuBen(int level) { (void)level; }
    virtual void UnlockActivityTile(int num) { (void)num; }
    // A screen or form opened (3 the order form).
    virtual void PageShow(int page) { (void)page; }
    virtual void MainTask(const std::string& task) { (void)task; }
    // 1 reached, 2 claimed.
    virtual void DayTaskDone(const std::string& name, int action) { (void)name, (void)action; }
    virtual void Sign(int day) { (void)day; }
    virtual void FreeEnergy(int num) { (void)num; }
    // A rewarded-advert step of a placement: 1 offered, 2 asked, 3 opened, 4 paid, 5 closed rewarded, 6 closed.
    virtual void AdsVideo(int pos, int action) { (void)pos, (void)action; }
    // Currency gains and spends with their source code.
    virtual void GoldGet(int source, int amount) { (void)source, (void)amount; }
    virtual void GoldConsume(int source, int amount) { (void)source, (void)amount; }
    virtual void DiamondGet(int source, int amount) { (void)source, (void)amount; }
    // Diamonds spent, by what they were spent on (6 a speed-up, 9 a special land).
    virtual void DiamondConsume(int kind, int amount) { (void)kind, (void)amount; }
    virtual void CandyConsume(int pos, int num) { (void)pos, (void)num; }
    virtual void GingerConsume(int pos, int num) { (void)pos, (void)num; }
    // The reward bubble: 1 offered after a merge, 2 its form opened, 3 bought.
    virtual void DiamondBubble(int action) { (void)action; }
    virtual void AdsBubble(int action) { (void)action; }
    virtual void LongPress() {}
    // Save-server steps: 1 start, 2 success, 3 failure (msg the failure text), 4 restored.
    virtual void LoginConnect(int action, const std::string& msg) { (void)action, (void)msg; }
    virtual void UploadData(int action, const std::string& msg) { (void)action, (void)msg; }
    virtual void RecoverData(int action, const std::string& msg) { (void)action, (void)msg; }
    virtual void Login(int state) { (void)state; }

    // The tracking hook itself: an event with its parameters in order, and
    // user properties set, set once or added to.
    virtual void Track(const std::string& event, const nlohmann::ordered_json& properties) {
        (void)event, (void)properties;
    }
    virtual void UserSet(const nlohmann::ordered_json& properties) { (void)properties; }
    virtual void UserSetOnce(const nlohmann::ordered_json& properties) { (void)properties; }
    virtual void UserAdd(const nlohmann::ordered_json& properties) { (void)properties; }
};

}  // namespace Mossvale
