// The shop's free energy has just become ready to be taken.
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class FreeEnergyEventArgs final : public TovFramework::EventArgsOf<FreeEnergyEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<FreeEnergyEventArgs> Create(TovFramework::EventPool& pool) {
        return pool.Acquire<FreeEnergyEventArgs>();
    }
    static std::unique_ptr<FreeEnergyEventArgs> Create() {
        return TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<FreeEnergyEventArgs>()
                                         : std::make_unique<FreeEnergyEventArgs>();
    }
    // No fields.
    void Clear() override {}
};

}  // namespace Mossvale
