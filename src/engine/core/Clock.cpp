/*
 * Shifts UTC milliseconds by the zone's offset at that moment, summer time included.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

std::int64_t SystemWallClock::NowLocalMs() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::int64_t utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds: two hours east is 7200, which adds 7,200,000 ms.
    return utcMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace Engine
