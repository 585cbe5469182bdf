// A red dot of the explore screen changed: Index 2 a star task can be
// claimed, 3 a cat order can be done; Show whether it shows.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ExploreTipChangeEventArgs final : public TovFramework::EventArgsOf<ExploreTipChangeEventArgs> {
public:
    static constexpr int TaskIndex = 2;
    static constexpr int OrderIndex = 3;

    // From the given pool, or from the game's event pool.
    static std::unique_ptr<ExploreTipChangeEventArgs> Create(TovFramework::EventPool& pool, int index, bool show) {
        return Fill(pool.Acquire<ExploreTipChangeEventArgs>(), index, show);
    }
    static std::unique_ptr<ExploreTipChangeEventArgs> Create(int index, bool show) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<ExploreTipChangeEventArgs>()
                                              : std::make_unique<ExploreTipChangeEventArgs>();
        return Fill(std::move(args), index, show);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Index = 0;
    bool Show = false;

private:
    static std::unique_ptr<ExploreTipChangeEventArgs> Fill(std::unique_ptr<ExploreTipChangeEventArgs> args, int index,
                                                           bool show) {
        args->Index = index;
        args->Show = show;
        return args;
    }
};

}  // namespace Mossvale
