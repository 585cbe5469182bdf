// The candy and February events. The February event's calendar runs; the
// candy event itself does not yet.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "store/ISugerManager.h"

namespace Engine {
class WallClock;
}

namespace Mossvale {

class SugerManager : public Engine::Component, public ISugerManager {
public:
    void SetClock(const Engine::WallClock* value) { clock = value; }
    // At start-up, after the save is read: the calendars for today.
    void Init();
    void StartEvent() override { InitEvent(); }

    bool IsDoing() const override { return isDoing; }
    SugerTimeType EventTime() const override { return eventTime; }
    int EventHour() const override { return eventHour; }

    // The February event: Before until its first day, Doing up to and
    // including its last midnight, then Done; Done for an island with four
    // areas or fewer. Evaluated at start-up and when the fifth area opens.
    void InitEvent();

    static constexpr int EventAreasAbove = 4;
    static const std::int64_t EventStartMs;  // 2024-02-01 00:00 local
    static const std::int64_t EventEndMs;    // 2024-02-25 00:00 local

    bool isDoing = false;

private:
    const Engine::WallClock* clock = nullptr;
    SugerTimeType eventTime = SugerTimeType::Done;
    int eventHour = 0;
};

}  // namespace Mossvale
