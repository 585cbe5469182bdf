/*
 * Converts between date-time text and milliseconds since 1970-01-01T00:00:00. No time zone is
 * applied either way, so the number stands for wall-clock time and should not be compared with a
 * UTC timestamp.
 */
#include "engine/core/LocalDateTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace Engine {

namespace {

constexpr std::int64_t MsPerDay = 86400000;

// The digits at [at, at + count) as a number, or -1 when any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> ParseLocalDateTime(std::string_view text) {
    using namespace std::chrono;
    const size_t size = text.size();
    // The accepted forms are a date, a date with minutes and a date with seconds. Checking the
    // length first keeps the fixed positions below in range.
    if (size != 10 && size != 16 && size != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    int h = 0, mi = 0, s = 0;
    if (size > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':') return std::nullopt;
        h = Digits(text, 11, 2);
        mi = Digits(text, 14, 2);
    }
    if (size == 19) {
        if (text[16] != ':') return std::nullopt;
        s = Digits(text, 17, 2);
    }
    // Digits answers -1 for a bad digit, which fails these lower bounds. The upper limits of month
    // and day are left to date.ok(), which knows month lengths and leap years.
    if (y < 1970 || mo < 1 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // For 1970-01-02T01:00 this is 1 * 86400000 + 3600 * 1000 = 90000000.
    return days * MsPerDay + (static_cast<std::int64_t>(h) * 3600 + mi * 60 + s) * 1000;
}

std::string FormatLocalDateTime(std::int64_t ms) {
    using namespace std::chrono;
    // Rounds down for times before 1970, where plain division would round toward zero. For -1 the
    // day is -1 and the second of the day 86399, giving 1969-12-31T23:59:59.
    const std::int64_t days = ms >= 0 ? ms / MsPerDay : -((-ms + MsPerDay - 1) / MsPerDay);
    const std::int64_t secondOfDay = (ms - days * MsPerDay) / 1000;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    char out[40];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return out;
}

}  // namespace Engine
