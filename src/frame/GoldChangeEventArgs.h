// The gold counter changed; screens redraw it from the player record.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class GoldChangeEventArgs final : public TovFramework::EventArgsOf<GoldChangeEventArgs> {
public:
    static std::unique_ptr<GoldChangeEventArgs> Create(TovFramework::EventPool& pool, int gold) {
        auto args = pool.Acquire<GoldChangeEventArgs>();
        args->Gold = gold;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Gold = 0;
};

}  // namespace Mossvale
