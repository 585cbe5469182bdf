// The player gained a level (Num is always 1).
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class LevelChangeEventArgs final : public TovFramework::EventArgsOf<LevelChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<LevelChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<LevelChangeEventArgs>(), num);
    }
    static std::unique_ptr<LevelChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<LevelChangeEventArgs>()
                                              : std::make_unique<LevelChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;

private:
    static std::unique_ptr<LevelChangeEventArgs> Fill(std::unique_ptr<LevelChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
