// Experience was gained; screens redraw the level bar.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class ExpChangeEventArgs final : public TovFramework::EventArgsOf<ExpChangeEventArgs> {
public:
    static std::unique_ptr<ExpChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        auto args = pool.Acquire<ExpChangeEventArgs>();
        args->Num = num;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
};

}  // namespace Mossvale
