// The energy regeneration countdown started (On) or stopped; screens show or hide its timer.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class EnergyTimeEventArgs final : public TovFramework::EventArgsOf<EnergyTimeEventArgs> {
public:
    static std::unique_ptr<EnergyTimeEventArgs> Create(TovFramework::EventPool& pool, bool on) {
        auto args = pool.Acquire<EnergyTimeEventArgs>();
        args->On = on;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    bool On = false;
};

}  // namespace Mossvale
