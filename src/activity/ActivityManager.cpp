/*
 * Works out the time left and clears the chosen activity, both on the current user's record.
 */
#include "activity/ActivityManager.h"

#include <algorithm>

#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

int ActivityManager::LeaveSec() const {
    if (!clock) return 0;
    // Whole seconds, rounded down: 2500 ms left gives 2, and a past end time gives 0.
    const std::int64_t left = UserInfo::CurUser().ActivityTime - TovFramework::TimeUtility::currentTimeMillis(*clock);
    return static_cast<int>(std::max<std::int64_t>(0, left / 1000));
}

std::vector<int> ActivityManager::GetUnGetReward() {
    UserData& user = UserInfo::CurUser();
    user.Activity = 0;
    user.ActivityTime = 0;
    UserInfo::SaveUser();
    return {};
}

}  // namespace Mossvale
