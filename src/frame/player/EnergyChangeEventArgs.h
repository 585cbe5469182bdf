// Energy changed (the change, or 1 when energy regenerated); screens redraw it from the player record.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class EnergyChangeEventArgs final : public TovFramework::EventArgsOf<EnergyChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<EnergyChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<EnergyChangeEventArgs>(), num);
    }
    static std::unique_ptr<EnergyChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<EnergyChangeEventArgs>()
                                              : std::make_unique<EnergyChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;

private:
    static std::unique_ptr<EnergyChangeEventArgs> Fill(std::unique_ptr<EnergyChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
