// The time base of every stored time (64-bit milliseconds since 1970 of the
// local wall clock, read as if UTC), local-date tests, offsets and the time
// texts. "Now" always comes from the injected wall clock.
#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class WallClock;
}

namespace TovFramework {

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00.
struct DateTime {
    std::int64_t Ticks = 0;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same calendar day.
    DateTime Date() const;
    auto operator<=>(const DateTime&) const = default;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

class TimeUtility {
public:
    static constexpr std::int64_t EpochTicks = 621355968000000000LL;  // 1970-01-01 00:00:00
    static constexpr std::int64_t TicksPerMillisecond = 10000;

    static std::int64_t currentTimeMillis(const Engine::WallClock& clock);
    static std::int64_t GetTimeMillis(DateTime date) { return (date.Ticks - EpochTicks) / TicksPerMillisecond; }
    static DateTime GetDateTime(std::int64_t ms) { return {EpochTicks + ms * TicksPerMillisecond}; }
    static DateTime getDateTimeUTC(std::int64_t ms) { return GetDateTime(ms); }
    static DateTime GetToday(const Engine::WallClock& clock) { return GetDateTime(currentTimeMillis(clock)); }

    static bool IsToday(const Engine::WallClock& clock, std::int64_t ms);
    // The stored time's date is before today / after today.
    static bool SmallToday(const Engine::WallClock& clock, std::int64_t ms);
    static bool BigToday(const Engine::WallClock& clock, std::int64_t ms);
    // Now is at or after the stored time.
    static bool GreaterThenNow(const Engine::WallClock& clock, std::int64_t ms);

    static std::int64_t SecLater(const Engine::WallClock& clock, std::int32_t seconds);
    static std::int64_t HourLater(const Engine::WallClock& clock, std::int32_t hours);
    static std::int64_t DayLater(const Engine::WallClock& clock, std::int64_t days);

    static std::int64_t TimeToHour(std::int64_t ms) { return ms / 3600000; }
    static std::string SecToHour(std::int64_t seconds);     // "hh:mm:ss"
    static std::string SecToHourMax(std::int64_t seconds);  // the same text
    static std::string SecToTime(std::int64_t seconds);     // "mm:ss"; minutes may pass 99
    static std::string SecToMinSec(std::int64_t seconds);   // "m:s", no leading zeros
    static std::string HourToString(std::int64_t hours);    // "{d}d {h}h"
};

}  // namespace TovFramework
