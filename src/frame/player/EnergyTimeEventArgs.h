// The energy regeneration countdown started (On) or stopped; screens show or hide its timer.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class EnergyTimeEventArgs final : public TovFramework::EventArgsOf<EnergyTimeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<EnergyTimeEventArgs> Create(TovFramework::EventPool& pool, bool on) {
        return Fill(pool.Acquire<EnergyTimeEventArgs>(), on);
    }
    static std::unique_ptr<EnergyTimeEventArgs> Create(bool on) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<EnergyTimeEventArgs>()
                                              : std::make_unique<EnergyTimeEventArgs>();
        return Fill(std::move(args), on);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    bool On = false;

private:
    static std::unique_ptr<EnergyTimeEventArgs> Fill(std::unique_ptr<EnergyTimeEventArgs> args, bool on) {
        args->On = on;
        return args;
    }
};

}  // namespace Mossvale
