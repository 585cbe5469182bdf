// A food's stock changed: FoodId is its box id, Num its new count.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class FoodChangeEventArgs final : public TovFramework::EventArgsOf<FoodChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<FoodChangeEventArgs> Create(TovFramework::EventPool& pool, int foodId, int num) {
        return Fill(pool.Acquire<FoodChangeEventArgs>(), foodId, num);
    }
    static std::unique_ptr<FoodChangeEventArgs> Create(int foodId, int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<FoodChangeEventArgs>()
                                              : std::make_unique<FoodChangeEventArgs>();
        return Fill(std::move(args), foodId, num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;
    int FoodId = 0;

private:
    static std::unique_ptr<FoodChangeEventArgs> Fill(std::unique_ptr<FoodChangeEventArgs> args, int foodId, int num) {
        args->FoodId = foodId;
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
