// A platform's pause notice (true: paused). Nothing sends or hears it; the
// application's pause reaches the game through Game's pause handlers.
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class GamePauseEventArgs final : public EventArgsOf<GamePauseEventArgs> {
public:
    static std::unique_ptr<GamePauseEventArgs> Create(EventPool& pool, bool pause) {
        auto args = pool.Acquire<GamePauseEventArgs>();
        args->Pause = pause;
        return args;
    }
    // A pooled one made again without Create reads as paused, as a new one does.
    void Clear() override { Pause = true; }

    bool Pause = true;
};

}  // namespace TovFramework
