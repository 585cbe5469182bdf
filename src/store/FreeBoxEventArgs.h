// The shop's free chest has just become ready to be taken.
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class FreeBoxEventArgs final : public TovFramework::EventArgsOf<FreeBoxEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<FreeBoxEventArgs> Create(TovFramework::EventPool& pool) {
        return pool.Acquire<FreeBoxEventArgs>();
    }
    static std::unique_ptr<FreeBoxEventArgs> Create() {
        return TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<FreeBoxEventArgs>()
                                         : std::make_unique<FreeBoxEventArgs>();
    }
    // No fields.
    void Clear() override {}
};

}  // namespace Mossvale
