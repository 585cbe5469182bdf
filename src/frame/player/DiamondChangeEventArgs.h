// The diamond counter changed; screens redraw it from the player record.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class DiamondChangeEventArgs final : public TovFramework::EventArgsOf<DiamondChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<DiamondChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<DiamondChangeEventArgs>(), num);
    }
    static std::unique_ptr<DiamondChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<DiamondChangeEventArgs>()
                                              : std::make_unique<DiamondChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    void Clear() override { Num = 0; }

    int Num = 0;

private:
    static std::unique_ptr<DiamondChangeEventArgs> Fill(std::unique_ptr<DiamondChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
