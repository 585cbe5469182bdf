/*
 * Does calendar arithmetic on tick counts and formats durations. The DateTime parts split a tick
 * count at midnight into a day number, which std::chrono turns into a date, and a remainder for
 * the time of day. The day tests compare midnights, while the deadline helpers add milliseconds to
 * the clock's local time.
 */
#include "tov/platform/TimeUtility.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Clock.h"

namespace TovFramework {

namespace {

constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;

// Days since 1970-01-01 of a tick count (floor division, so dates before
// 1970 land on the right day too).
std::int64_t UnixDays(std::int64_t ticks) {
    const std::int64_t t = ticks - TimeUtility::EpochTicks;
    // Plain division rounds towards zero and would put the last tick of 1969 on day 0. Here t = -1
    // gives -1, and exactly one day before the epoch also gives -1.
    return t >= 0 ? t / TicksPerDay : -((-t + TicksPerDay - 1) / TicksPerDay);
}

std::chrono::year_month_day Civil(std::int64_t ticks) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{UnixDays(ticks)}}};
}

// Stays within 0 and TicksPerDay - 1 even before 1970, because UnixDays rounds down: one tick
// before the epoch reads as 23:59:59.
std::int64_t TickOfDay(std::int64_t ticks) { return ticks - TimeUtility::EpochTicks - UnixDays(ticks) * TicksPerDay; }

std::string TwoDigits(std::int64_t value) {
    char buffer[32];
    // Two is a minimum width: 5 becomes 05, but 100 stays 100.
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

}  // namespace

int DateTime::Year() const { return static_cast<int>(Civil(Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(Ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TickOfDay(Ticks) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TickOfDay(Ticks) / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TickOfDay(Ticks) / TicksPerSecond % 60); }
DateTime DateTime::Date() const { return {Ticks - TickOfDay(Ticks)}; }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    const std::int64_t unixDays = days.time_since_epoch().count();
    // Time parts are summed without range checks, so hour 25 runs into the next day. 1970-01-02
    // 00:01:05 is one day plus 65 seconds after the epoch.
    return {TimeUtility::EpochTicks + unixDays * TicksPerDay +
            (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond};
}

std::int64_t TimeUtility::currentTimeMillis(const Engine::WallClock& clock) { return clock.NowLocalMs(); }

bool TimeUtility::IsToday(const Engine::WallClock& clock, std::int64_t ms) {
    // Both sides are cut to midnight, so this asks for the same calendar day, not for less than 24
    // hours apart.
    return GetDateTime(ms).Date() == GetToday(clock).Date();
}

bool TimeUtility::SmallToday(const Engine::WallClock& clock, std::int64_t ms) {
    return GetDateTime(ms).Date() < GetToday(clock).Date();
}

bool TimeUtility::BigToday(const Engine::WallClock& clock, std::int64_t ms) {
    return GetDateTime(ms).Date() > GetToday(clock).Date();
}

bool TimeUtility::GreaterThenNow(const Engine::WallClock& clock, std::int64_t ms) {
    // True once ms has been reached; a moment equal to now counts.
    return currentTimeMillis(clock) >= ms;
}

// Offsets are formed in 64 bits, so long waits cannot wrap around.
std::int64_t TimeUtility::SecLater(const Engine::WallClock& clock, std::int32_t seconds) {
    return currentTimeMillis(clock) + static_cast<std::int64_t>(seconds) * 1000;
}

std::int64_t TimeUtility::HourLater(const Engine::WallClock& clock, std::int32_t hours) {
    // Widened before multiplying: 1000 hours are 3,600,000,000 ms, too many for 32 bits.
    return currentTimeMillis(clock) + static_cast<std::int64_t>(hours) * 3600000;
}

std::int64_t TimeUtility::DayLater(const Engine::WallClock& clock, std::int64_t days) {
    return currentTimeMillis(clock) + days * 86400000;
}

std::string TimeUtility::SecToHour(std::int64_t s) {
    // Hours do not wrap at a day: 90061 seconds give 25:01:01.
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

std::string TimeUtility::SecToHourMax(std::int64_t s) { return SecToHour(s); }

// Minutes run past 59, so 3725 seconds give 62:05.
std::string TimeUtility::SecToTime(std::int64_t s) { return TwoDigits(s / 60) + ":" + TwoDigits(s % 60); }

// Neither part is padded: 65 seconds give 1:5.
std::string TimeUtility::SecToMinSec(std::int64_t s) { return std::to_string(s / 60) + ":" + std::to_string(s % 60); }

std::string TimeUtility::HourToString(std::int64_t h) {
    // 50 hours give 2d 2h.
    return std::to_string(h / 24) + "d " + std::to_string(h % 24) + "h";
}

}  // namespace TovFramework
