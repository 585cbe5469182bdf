// Energy changed (the change, or 1 when energy regenerated); screens redraw it from the player record.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class EnergyChangeEventArgs final : public TovFramework::EventArgsOf<EnergyChangeEventArgs> {
public:
    static std::unique_ptr<EnergyChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        auto args = pool.Acquire<EnergyChangeEventArgs>();
        args->Num = num;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
};

}  // namespace Mossvale
