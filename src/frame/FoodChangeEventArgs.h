// A food's stock changed: FoodId is its box id, Num its new count.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class FoodChangeEventArgs final : public TovFramework::EventArgsOf<FoodChangeEventArgs> {
public:
    static std::unique_ptr<FoodChangeEventArgs> Create(TovFramework::EventPool& pool, int foodId, int num) {
        auto args = pool.Acquire<FoodChangeEventArgs>();
        args->FoodId = foodId;
        args->Num = num;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
    int FoodId = 0;
};

}  // namespace Mossvale
