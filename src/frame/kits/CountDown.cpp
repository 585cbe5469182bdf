/*
 * Counts seconds down by comparing truncated readings of real time. Init must come first on each
 * use, since it sets the running status and the reading Step measures from. Step reports the
 * seconds left and, at zero, stops and runs DoneAction; Done reaches that end early. Clear drops
 * the callbacks, so a pooled object holds nothing they captured.
 */
#include "frame/kits/CountDown.h"

#include <algorithm>

namespace Mossvale {

void CountDown::Init(std::int32_t id, std::int32_t seconds, double realTimeSinceStartup, std::int64_t nowMs) {
    mId = id;
    status = 1;
    DoneAction = nullptr;
    downActions.clear();
    EndTime = nowMs + static_cast<std::int64_t>(seconds) * 1000;
    leftTime = seconds;
    // Truncation can shorten the first second: a start at 10.9 stores 10, so a Step at 11.0
    // already takes one off.
    curTime = static_cast<std::int32_t>(realTimeSinceStartup);
    tempTime = curTime;
    goTime = 0;
}

void CountDown::AddDownAction(const void* owner, DownCallback callback) {
    // Removing first keeps one entry per owner; passing an empty callback therefore just removes
    // the old one.
    RemoveDownAction(owner);
    if (callback) downActions.emplace_back(owner, std::move(callback));
}

void CountDown::RemoveDownAction(const void* owner) {
    std::erase_if(downActions, [owner](const auto& entry) { return entry.first == owner; });
}

void CountDown::Done() {
    status = 0;
    if (DoneAction) DoneAction();
}

void CountDown::Step(double realTimeSinceStartup) {
    tempTime = static_cast<std::int32_t>(realTimeSinceStartup);
    goTime = tempTime - curTime;
    if (goTime <= 0) return;
    curTime = tempTime;
    // A long gap is taken off in one step with one round of callbacks: 5 left and readings 10 then
    // 13 report 2. Overshoot stops at 0.
    leftTime = std::max(0, leftTime - goTime);
    // A callback may remove itself or others; call a snapshot.
    if (!downActions.empty()) {
        const auto callbacks = downActions;
        for (const auto& [owner, callback] : callbacks) callback(leftTime);
    }
    if (leftTime == 0) {
        // Set before the call, so DoneAction already sees IsStop as true.
        status = 0;
        if (DoneAction) DoneAction();
    }
}

std::string CountDown::ToString() const {
    return "id:" + std::to_string(mId) + ", leftTime:" + std::to_string(leftTime) + ", status:" + std::to_string(status);
}

void CountDown::Clear() {
    DoneAction = nullptr;
    downActions.clear();
}

}  // namespace Mossvale
