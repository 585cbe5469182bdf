// The diamond counter changed; screens redraw it from the player record.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class DiamondChangeEventArgs final : public TovFramework::EventArgsOf<DiamondChangeEventArgs> {
public:
    static std::unique_ptr<DiamondChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        auto args = pool.Acquire<DiamondChangeEventArgs>();
        args->Num = num;
        return args;
    }
    void Clear() override { Num = 0; }

    int Num = 0;
};

}  // namespace Mossvale
