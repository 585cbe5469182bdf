// A red dot of the main screen changed: Index is its slot (0 daily tasks, 1 orders,
// 2 collection book, 3 shop, 4 free energy, 5 sign-in, 6 badges, 7 lucky draw, 12 level
// gift, 13 pack chain), Show whether it shows.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class TipChangeEventArgs final : public TovFramework::EventArgsOf<TipChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<TipChangeEventArgs> Create(TovFramework::EventPool& pool, int index, bool show) {
        return Fill(pool.Acquire<TipChangeEventArgs>(), index, show);
    }
    static std::unique_ptr<TipChangeEventArgs> Create(int index, bool show) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<TipChangeEventArgs>()
                                              : std::make_unique<TipChangeEventArgs>();
        return Fill(std::move(args), index, show);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    bool Show = false;
    int Index = 0;

private:
    static std::unique_ptr<TipChangeEventArgs> Fill(std::unique_ptr<TipChangeEventArgs> args, int index, bool show) {
        args->Index = index;
        args->Show = show;
        return args;
    }
};

}  // namespace Mossvale
