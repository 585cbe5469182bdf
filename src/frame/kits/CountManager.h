// Every running countdown of the game (piece timers, offer timers, energy
// regeneration, worker slots), ticked once per frame in whole seconds of
// unscaled real time since start-up. Countdowns come from a reference pool.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "frame/kits/CountDown.h"
#include "tov/core/ReferencePool.h"

namespace Engine {
class WallClock;
}

namespace Mossvale {

class CountManager : public Engine::Component {
public:
    // The wall clock that stamps each countdown's EndTime.
    void SetWallClock(const Engine::WallClock* clock) { wallClock = clock; }
    void Init() {}

    // Starts a countdown with the next id (ids never repeat in a run); the
    // caller then sets DoneAction and adds its per-second callback.
    CountDown* CreateCount(std::int32_t seconds);
    // Stops it without calling anything. Unknown ids and none are ignored.
    void RemoveCount(std::int32_t id);
    void RemoveCount(CountDown* countDown);
    // Stops it and calls its DoneAction once. Unknown ids and none are ignored.
    void DoneCount(std::int32_t id);
    void DoneCount(CountDown* countDown);

    // A countdown still in the list (running, or stopped and not yet released).
    CountDown* Find(std::int32_t id) const;
    std::size_t Count() const { return countDowns.size(); }

    // The walk: releases stopped countdowns, steps the running ones.
    void Tick(double realTimeSinceStartup);

protected:
    void Update() override;

private:
    double Now() const;

    std::vector<std::unique_ptr<CountDown>> countDowns;  // creation order
    std::int32_t serialId = 0;
    TovFramework::ReferencePool pool;
    const Engine::WallClock* wallClock = nullptr;
};

}  // namespace Mossvale
