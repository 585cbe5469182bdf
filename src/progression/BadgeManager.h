// The six badges: long-running counters of merges, cuts, orders, chests,
// discoveries and defeated witches. Reaching a level's need lets the player
// claim its diamonds in the badge form, which raises the level and the need;
// red dot 6 shows while any badge can be claimed. Progress is written with
// the next flush, claims at once. The manager also keeps the total number of
// merges and the number of rewarded adverts watched ("WatchAdsNum").
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "progression/BadgeInfo.h"
#include "progression/IBadgeManager.h"

namespace Engine {
class PlayerPrefs;
}
namespace TovFramework {
class EventPool;
}

namespace Mossvale {

class IEventSDKController;

class BadgeManager : public Engine::Component, public IBadgeManager {
public:
    static constexpr int BadgeMax = 6;
    // The last level of each badge, by BadgeType.
    static constexpr std::array<int, BadgeMax> BadgeLevel = {79, 30, 42, 20, 19, 34};
    static constexpr int TipIndex = 6;  // the badges' red dot
    static constexpr int AdsReportAt = 4;

    // An empty link is taken from the registry; without preferences the
    // adverts are counted for this run only.
    struct Links {
        TovFramework::EventPool* events = nullptr;
        IEventSDKController* analytics = nullptr;
        Engine::PlayerPrefs* prefs = nullptr;
    };
    void SetLinks(Links value);

    // Start-up, after the save store has loaded.
    void Init();

    // Reports.
    void BadgeDone(int type, int num) override;
    void AddMergeNum();
    void AddAdsNum() override;

    // Claims the badge's current level (the form has paid its reward) and
    // answers the badge's record; a badge that cannot be claimed (or a type outside
    // the six) answers none and changes nothing.
    const BadgeItemInfo* GetReward(int type);
    static bool CanReward(int type, const BadgeItemInfo& info, int need);
    static bool MaxLevel(int type, int level);
    // (need, diamonds) of a badge's level; levels past the last count as the last.
    static std::pair<int, int> GetNeedNum(int type, int level, bool newPlayer);
    std::pair<int, int> GetNeedNum(int type, int level) const;

    bool HasTip() const { return canClaim > 0; }
    int CanClaim() const { return canClaim; }
    const std::vector<BadgeItemInfo>& GetAllBadges() const;
    int MergeNum() const;
    int AdsNum() const { return adsNum; }
    // (need, reward) of each badge's current level.
    const std::vector<std::pair<int, int>>& RewardNum() const { return rewardNum; }

private:
    static bool ValidType(int type) { return type >= 0 && type < BadgeMax; }
    BadgeInfo& Record() const;
    IEventSDKController& Analytics() const;
    void FireTip(bool show);

    Links links;
    std::vector<std::pair<int, int>> rewardNum;
    int canClaim = 0;
    int adsNum = 0;
};

}  // namespace Mossvale
