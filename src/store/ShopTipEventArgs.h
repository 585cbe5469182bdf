// The red dot of one shop tab changed: Index is the tab (0 resources, 2 energy
// in the main shop; 1 energy in the activity shop), Show whether it shows.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ShopTipEventArgs final : public TovFramework::EventArgsOf<ShopTipEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<ShopTipEventArgs> Create(TovFramework::EventPool& pool, int index, bool show) {
        return Fill(pool.Acquire<ShopTipEventArgs>(), index, show);
    }
    static std::unique_ptr<ShopTipEventArgs> Create(int index, bool show) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<ShopTipEventArgs>()
                                              : std::make_unique<ShopTipEventArgs>();
        return Fill(std::move(args), index, show);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Index = 0;
    bool Show = false;

private:
    static std::unique_ptr<ShopTipEventArgs> Fill(std::unique_ptr<ShopTipEventArgs> args, int index, bool show) {
        args->Index = index;
        args->Show = show;
        return args;
    }
};

}  // namespace Mossvale
