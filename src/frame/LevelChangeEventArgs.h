// The player gained a level (Num is always 1).
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class LevelChangeEventArgs final : public TovFramework::EventArgsOf<LevelChangeEventArgs> {
public:
    static std::unique_ptr<LevelChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        auto args = pool.Acquire<LevelChangeEventArgs>();
        args->Num = num;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
};

}  // namespace Mossvale
