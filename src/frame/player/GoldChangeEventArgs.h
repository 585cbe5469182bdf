// The gold counter changed; screens redraw it from the player record.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class GoldChangeEventArgs final : public TovFramework::EventArgsOf<GoldChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<GoldChangeEventArgs> Create(TovFramework::EventPool& pool, int gold) {
        return Fill(pool.Acquire<GoldChangeEventArgs>(), gold);
    }
    static std::unique_ptr<GoldChangeEventArgs> Create(int gold) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<GoldChangeEventArgs>()
                                              : std::make_unique<GoldChangeEventArgs>();
        return Fill(std::move(args), gold);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Gold = 0;

private:
    static std::unique_ptr<GoldChangeEventArgs> Fill(std::unique_ptr<GoldChangeEventArgs> args, int gold) {
        args->Gold = gold;
        return args;
    }
};

}  // namespace Mossvale
