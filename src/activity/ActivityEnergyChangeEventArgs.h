// The activity energy changed (the change, or 1 when a point regenerated);
// the activity screen redraws its energy from the activity record on it.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ActivityEnergyChangeEventArgs final : public TovFramework::EventArgsOf<ActivityEnergyChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<ActivityEnergyChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<ActivityEnergyChangeEventArgs>(), num);
    }
    static std::unique_ptr<ActivityEnergyChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<ActivityEnergyChangeEventArgs>()
                                              : std::make_unique<ActivityEnergyChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num{};

private:
    static std::unique_ptr<ActivityEnergyChangeEventArgs> Fill(std::unique_ptr<ActivityEnergyChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
