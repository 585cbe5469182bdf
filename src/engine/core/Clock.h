// The local wall clock: milliseconds since 1970 of the local date and time
// read as if it were UTC (so day logic can work on plain numbers). Injectable,
// so tests set the date they need.
#pragma once
#include <cstdint>

namespace Engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t NowLocalMs() const = 0;
};

// Reads the system clock and the machine's time zone.
class SystemWallClock final : public WallClock {
public:
    std::int64_t NowLocalMs() const override;
};

// A clock that only moves when told to; the headless runs and tests use it.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::int64_t startMs = 0) : now(startMs) {}
    std::int64_t NowLocalMs() const override { return now; }
    void Set(std::int64_t ms) { now = ms; }
    void AdvanceMs(std::int64_t ms) { now += ms; }

private:
    std::int64_t now;
};

}  // namespace Engine
