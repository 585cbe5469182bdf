// One pooled countdown of whole seconds of real time, with per-second
// callbacks and a done callback. CountManager creates, ticks and releases
// them; an owner forgets its countdown once it stops.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tov/core/IReference.h"

namespace Mossvale {

class CountDown final : public TovFramework::IReference {
public:
    using DownCallback = std::function<void(std::int32_t secondsLeft)>;

    std::int64_t EndTime = 0;  // stored time the countdown was due to end; the tick does not use it
    std::function<void()> DoneAction;

    std::int32_t LeftTime() const { return leftTime; }
    std::int32_t Id() const { return mId; }
    bool IsStop() const { return status == 0; }

    void Init(std::int32_t id, std::int32_t seconds, double realTimeSinceStartup, std::int64_t nowMs);
    // Per-second callbacks are named by their owner: adding again for the same
    // owner replaces the old callback, so none is ever called twice.
    void AddDownAction(const void* owner, DownCallback callback);
    void RemoveDownAction(const void* owner);
    bool HasDownAction() const { return !downActions.empty(); }

    void Stop() { status = 0; }
    void Done();
    // One step of the tick at this real time since start-up.
    void Step(double realTimeSinceStartup);

    std::string ToString() const;
    void Clear() override;

private:
    std::int32_t leftTime = 0;
    std::int32_t mId = 0;
    std::int32_t status = 0;
    std::int32_t curTime = 0;
    std::int32_t tempTime = 0;
    std::int32_t goTime = 0;
    std::vector<std::pair<const void*, DownCallback>> downActions;
};

}  // namespace Mossvale
