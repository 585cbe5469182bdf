/*
 * Counts badge progress into the saved record and keeps two things derived from it: the need and
 * reward of each badge's current level, and how many badges can be claimed. Init repairs the
 * record and builds both; until it has run, BadgeDone and GetReward do nothing. After that
 * BadgeDone raises the claimable number when a need is crossed, and GetReward lowers it when the
 * next need is not met yet, so new code that changes a level or count must keep both in step.
 */
#include "progression/BadgeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "progression/BadgeType.h"
#include "services/EventSDKController.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr const char* AdsKey = "WatchAdsNum";
constexpr const char* AdsMilestone = "c_watchvideo3";

}  // namespace

void BadgeManager::SetLinks(Links value) {
    links = value;
    if (!links.events) links.events = TovFramework::Game::Event;
    if (!links.analytics) links.analytics = Mossvale::EventSDKController;
}

BadgeInfo& BadgeManager::Record() const { return UserInfo::CurBadgeInfo(); }

IEventSDKController& BadgeManager::Analytics() const {
    static IEventSDKController none;
    return links.analytics ? *links.analytics : none;
}

void BadgeManager::FireTip(bool show) {
    if (links.events) links.events->Fire(this, TipChangeEventArgs::Create(*links.events, TipIndex, show));
}

std::pair<int, int> BadgeManager::GetNeedNum(int type, int level, bool newPlayer) {
    if (!ValidType(type)) return {0, 0};
    // Capped so that a finished badge still gets figures: merge level 80 is worked out as 79. The
    // merge need jumps where its formula changes, from 30*4-20 = 100 at level 4 to 200*5-800 = 200
    // at level 5. The divisions drop the remainder.
    const int L = std::min(level, BadgeLevel[static_cast<size_t>(type)]);
    switch (static_cast<BadgeType>(type)) {
        case BadgeType::Merge: return {L <= 4 ? 30 * L - 20 : 200 * L - 800, newPlayer ? L / 4 + 1 : L / 2 + 1};
        case BadgeType::Cut: return {(L <= 4 ? 30 * L - 20 : 100 * L - 300) / 5, newPlayer ? L / 3 + 1 : L / 2 + 1};
        case BadgeType::Order: return {L <= 3 ? 20 * L - 10 : 50 * L - 100, L / 2 + 1};
        case BadgeType::OpenBox: return {L <= 3 ? 20 * L - 10 : 50 * L - 100, L};
        case BadgeType::Object: return {15 * L + 5, L};
        case BadgeType::AttackWitch: return {L, newPlayer ? L / 2 + 1 : L + 1};
    }
    return {0, 0};
}

std::pair<int, int> BadgeManager::GetNeedNum(int type, int level) const {
    // The new-player flag alters only the diamonds, never the need, so it has no say in what can
    // be claimed.
    return GetNeedNum(type, level, UserInfo::CurUser().NewPlayer == 1);
}

bool BadgeManager::CanReward(int type, const BadgeItemInfo& info, int need) {
    // The last level can itself be claimed, which leaves the badge one level past it, and that
    // extra level marks it as finished. For OpenBox, level 20 is claimable but 21 is not, however
    // high the count.
    return ValidType(type) && info.Level <= BadgeLevel[static_cast<size_t>(type)] && info.Num >= need;
}

bool BadgeManager::MaxLevel(int type, int level) {
    return !ValidType(type) || level > BadgeLevel[static_cast<size_t>(type)];
}

const std::vector<BadgeItemInfo>& BadgeManager::GetAllBadges() const { return Record().Badges; }
int BadgeManager::MergeNum() const { return Record().MergeNum; }

void BadgeManager::Init() {
    adsNum = links.prefs ? links.prefs->GetInt(AdsKey, 0) : 0;
    BadgeInfo& info = Record();
    if (info.Badges.empty()) {
        info.Badges.assign(BadgeMax, BadgeItemInfo{1, 0});
        UserInfo::SaveBadge(false);
    } else if (info.Badges.size() != BadgeMax) {
        Engine::Log::Warning("Saved badges hold " + std::to_string(info.Badges.size()) +
                             " entries instead of 6; missing ones start at level 1");
        info.Badges.resize(BadgeMax, BadgeItemInfo{1, 0});
    }
    rewardNum.clear();
    canClaim = 0;
    for (int i = 0; i < BadgeMax; ++i) {
        BadgeItemInfo& badge = info.Badges[static_cast<size_t>(i)];
        if (badge.Level < 1) {
            Engine::Log::Warning("Saved badge " + std::to_string(i) + " has level " + std::to_string(badge.Level) +
                                 "; it starts again at level 1 with its count kept");
            badge.Level = 1;
        }
        rewardNum.push_back(GetNeedNum(i, badge.Level));
        if (CanReward(i, badge, rewardNum.back().first)) ++canClaim;
    }
    // Records from before the total was kept.
    if (info.MergeNum == 0) info.MergeNum = info.Badges[static_cast<size_t>(BadgeType::Merge)].Num;
}

void BadgeManager::BadgeDone(int type, int num) {
    if (!ValidType(type) || rewardNum.size() != BadgeMax) return;
    BadgeItemInfo& badge = Record().Badges[static_cast<size_t>(type)];
    if (MaxLevel(type, badge.Level)) return;
    const int old = badge.Num;
    badge.Num += num;
    if (type == static_cast<int>(BadgeType::Merge)) {
        AddMergeNum();
        Analytics().Merge(badge.Num);
    }
    const int need = rewardNum[static_cast<size_t>(type)].first;
    // Only the report that crosses the need counts. With a need of 10, going from 9 to 11 adds one
    // claimable badge, while 11 to 12 adds none.
    if (old < need && need <= badge.Num) {
        ++canClaim;
        FireTip(true);
    }
    UserInfo::SaveBadge(false);
}

void BadgeManager::AddMergeNum() { ++Record().MergeNum; }

void BadgeManager::AddAdsNum() {
    ++adsNum;
    if (links.prefs) {
        links.prefs->SetInt(AdsKey, adsNum);
        links.prefs->Save();
    }
    // Equality keeps later adverts from sending the milestone again.
    if (adsNum == AdsReportAt) Analytics().SpecialEvent(AdsMilestone);
}

const BadgeItemInfo* BadgeManager::GetReward(int type) {
    if (!ValidType(type) || rewardNum.size() != BadgeMax) return nullptr;
    BadgeItemInfo& badge = Record().Badges[static_cast<size_t>(type)];
    // The form offers a claim only on a claimable badge; a second tap in the
    // same frame must not raise the level past what was earned.
    if (!CanReward(type, badge, rewardNum[static_cast<size_t>(type)].first)) return nullptr;
    ++badge.Level;
    rewardNum[static_cast<size_t>(type)] = GetNeedNum(type, badge.Level);
    // A claim does not reset the count, so the next level may be due already. Merge level 1 needs
    // 10 and level 2 needs 40: claimed at 45, the badge stays claimable and canClaim is left
    // alone; claimed at 15, it drops by one.
    if (!CanReward(type, badge, rewardNum[static_cast<size_t>(type)].first)) {
        --canClaim;
        FireTip(canClaim > 0);
    }
    UserInfo::SaveBadge(true);
    return &badge;
}

}  // namespace Mossvale
