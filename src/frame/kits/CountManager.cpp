/*
 * Owns the countdowns and steps them each frame. CreateCount hands out a bare pointer that is good
 * until the stopped countdown goes back to the pool. Stopping and releasing are separate:
 * RemoveCount and DoneCount leave the list alone, so a callback may call them during the walk, and
 * Tick releases the entry when it next reaches it.
 */
#include "frame/kits/CountManager.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Mossvale {

double CountManager::Now() const { return GetWorld().GetTime().RealtimeSinceStartup(); }

CountDown* CountManager::CreateCount(std::int32_t seconds) {
    auto countDown = pool.Acquire<CountDown>();
    // The first id is 1. Without a wall clock EndTime counts from 0, so 60 seconds gives 60000.
    countDown->Init(++serialId, seconds, Now(), wallClock ? wallClock->NowLocalMs() : 0);
    countDowns.push_back(std::move(countDown));
    return countDowns.back().get();
}

CountDown* CountManager::Find(std::int32_t id) const {
    for (const auto& countDown : countDowns) {
        // The null test matters when a callback searches during Tick, while slots already moved or
        // released are empty.
        if (countDown && countDown->Id() == id) return countDown.get();
    }
    return nullptr;
}

void CountManager::RemoveCount(std::int32_t id) {
    if (auto* countDown = Find(id)) countDown->Stop();
}

void CountManager::RemoveCount(CountDown* countDown) {
    if (countDown) RemoveCount(countDown->Id());
}

void CountManager::DoneCount(std::int32_t id) {
    if (auto* countDown = Find(id)) countDown->Done();
}

void CountManager::DoneCount(CountDown* countDown) {
    if (countDown) DoneCount(countDown->Id());
}

void CountManager::Tick(double realTimeSinceStartup) {
    // Index walk: countdowns appended by a callback are reached in this same
    // walk; released slots stay empty until the list is closed up at the end.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < countDowns.size(); ++i) {
        if (countDowns[i]->IsStop()) {
            pool.Release(std::move(countDowns[i]));
            continue;
        }
        // Closes gaps in order: with A stopped and B and C running, B moves to slot 0, C to slot
        // 1, and the resize drops the last slot.
        if (kept != i) countDowns[kept] = std::move(countDowns[i]);
        // A callback may append and make the vector reallocate; the countdown being stepped stays
        // put because the vector holds pointers to it.
        countDowns[kept++]->Step(realTimeSinceStartup);
    }
    countDowns.resize(kept);
}

void CountManager::Update() { Tick(Now()); }

}  // namespace Mossvale
