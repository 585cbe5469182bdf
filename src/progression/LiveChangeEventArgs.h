// Daily-task liveness points have landed (the points); the daily-task form
// redraws its liveness bar from the task record on it.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class LiveChangeEventArgs final : public TovFramework::EventArgsOf<LiveChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<LiveChangeEventArgs> Create(TovFramework::EventPool& pool, int num) {
        return Fill(pool.Acquire<LiveChangeEventArgs>(), num);
    }
    static std::unique_ptr<LiveChangeEventArgs> Create(int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<LiveChangeEventArgs>()
                                              : std::make_unique<LiveChangeEventArgs>();
        return Fill(std::move(args), num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Num{};

private:
    static std::unique_ptr<LiveChangeEventArgs> Fill(std::unique_ptr<LiveChangeEventArgs> args, int num) {
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
