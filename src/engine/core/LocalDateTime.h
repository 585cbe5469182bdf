// Local dates and times as text, for the command line's start date and the
// scripts' clock probes, and a wall clock that starts at a chosen one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Engine {

// A local date and time as the clock counts it, from "YYYY-MM-DD",
// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the
// T); nullopt for any other text or a day the calendar does not have.
std::optional<std::int64_t> ParseLocalDateTime(std::string_view text);
// The clock's time as "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalDateTime(std::int64_t ms);

// Starts at a chosen local time and moves on with the system clock (a
// window run started on a given date).
class ShiftedWallClock final : public WallClock {
public:
    explicit ShiftedWallClock(std::int64_t startMs) : shift(startMs - SystemWallClock().NowLocalMs()) {}
    std::int64_t NowLocalMs() const override { return SystemWallClock().NowLocalMs() + shift; }

private:
    std::int64_t shift;
};

}  // namespace Engine
