// The workers or worker slots changed; Num is the workers busy after the change.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class WorkChangeEventArgs final : public TovFramework::EventArgsOf<WorkChangeEventArgs> {
public:
    static std::unique_ptr<WorkChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        auto args = pool.Acquire<WorkChangeEventArgs>();
        args->Num = num;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
};

}  // namespace Mossvale
