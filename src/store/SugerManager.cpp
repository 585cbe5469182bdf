/*
 * Works out where the February event stands from the wall clock and the current map's unlocked
 * areas, and keeps the answer for the getters. The answer does not move on with time: it holds
 * until InitEvent runs again.
 */
#include "store/SugerManager.h"

#include "board/grid/MapInfo.h"
#include "engine/core/Clock.h"
#include "frame/player/UserInfo.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

std::int64_t LocalMs(int year, int month, int day) {
    using TovFramework::DateTime;
    return TovFramework::TimeUtility::GetTimeMillis(DateTime::FromParts(year, month, day));
}

constexpr std::int64_t MsPerHour = 3600000;

}  // namespace

const std::int64_t SugerManager::EventStartMs = LocalMs(2024, 2, 1);
const std::int64_t SugerManager::EventEndMs = LocalMs(2024, 2, 25);

void SugerManager::Init() { InitEvent(); }

void SugerManager::InitEvent() {
    // Four areas give Done and five go on to the dates; a missing clock also counts as over.
    if (UserInfo::CurMapInfo().UnlockTile <= EventAreasAbove || !clock) {
        eventTime = SugerTimeType::Done;
        return;
    }
    const std::int64_t now = TovFramework::TimeUtility::currentTimeMillis(*clock);
    if (now < EventStartMs) {
        eventTime = SugerTimeType::Before;
    } else if (now <= EventEndMs) {
        eventTime = SugerTimeType::Doing;
        // Whole hours, rounded down: 90 minutes before the end gives 1, and the last hour gives 0
        // while the event is still Doing.
        eventHour = static_cast<int>((EventEndMs - now) / MsPerHour);
    } else {
        eventTime = SugerTimeType::Done;
    }
}

}  // namespace Mossvale
