// Local dates and times as the clock counts them: the forms the command
// line's start date takes, the days the calendar has, and the text back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/LocalDateTime.h"

namespace {

TEST(LocalDateTime, ReadsTheDayTheMinuteOrTheSecondAndWritesItBack) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Parts left out are written back as zero, and a space between date and time comes back as
    // "T". 2024-02-29 is there as a real leap day; its counterpart in 2023 is refused in the next
    // test.
    const Case cases[] = {
        {"1970-01-01", "1970-01-01T00:00:00"},
        {"2024-02-10T12:00", "2024-02-10T12:00:00"},
        {"2024-02-10 12:00", "2024-02-10T12:00:00"},
        {"2024-02-29T23:59:59", "2024-02-29T23:59:59"},
        {"2026-12-28T07:05:09", "2026-12-28T07:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto ms = Engine::ParseLocalDateTime(c.text);
        ASSERT_TRUE(ms);
        EXPECT_EQ(Engine::FormatLocalDateTime(*ms), c.written);
    }
    // This is midnight of that day in milliseconds since 1970 with no zone offset: 20454 days of
    // 86400000 ms. The result must not depend on the machine's time zone.
    EXPECT_EQ(Engine::ParseLocalDateTime("2026-01-01"), std::optional<std::int64_t>(1767225600000));
}

TEST(LocalDateTime, RefusesOtherFormsAndDaysTheCalendarHasNot) {
    // Covers single-digit and reordered fields, an hour without minutes, a zone suffix, a wrong
    // separator and a sign in place of a digit. It also has values just past their range, such as
    // hour 24, second 60 and April 31, and the last day before 1970.
    for (const char* text : {"", "2024-2-10", "10/02/2024", "2024-02-10T12", "2024-02-10T12:00Z", "2023-02-29",
                             "2024-04-31", "2024-13-01", "2024-00-10", "2024-02-10T24:00", "2024-02-10T12:60",
                             "2024-02-10T12:00:60", "2024-02-10X12:00", "1969-12-31", "+024-02-10", "tomorrow"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Engine::ParseLocalDateTime(text));
    }
}

}  // namespace
