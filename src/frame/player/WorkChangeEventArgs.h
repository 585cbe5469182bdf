// The workers or worker slots changed; Num is the workers busy after the change.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class WorkChangeEventArgs final : public TovFramework::EventArgsOf<WorkChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<WorkChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<WorkChangeEventArgs>(), num);
    }
    static std::unique_ptr<WorkChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<WorkChangeEventArgs>()
                                              : std::make_unique<WorkChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num = 0;

private:
    static std::unique_ptr<WorkChangeEventArgs> Fill(std::unique_ptr<WorkChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
