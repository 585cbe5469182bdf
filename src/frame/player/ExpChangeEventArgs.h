// Experience was gained; screens redraw the level bar.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ExpChangeEventArgs final : public TovFramework::EventArgsOf<ExpChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<ExpChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<ExpChangeEventArgs>(), num);
    }
    static std::unique_ptr<ExpChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<ExpChangeEventArgs>()
                                              : std::make_unique<ExpChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;

private:
    static std::unique_ptr<ExpChangeEventArgs> Fill(std::unique_ptr<ExpChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
