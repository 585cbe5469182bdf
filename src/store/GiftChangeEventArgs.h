// A pack offer changed (bought, shown or timed out); the screens that show
// a pack button check again whether it shows.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class GiftChangeEventArgs final : public TovFramework::EventArgsOf<GiftChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<GiftChangeEventArgs> Create(TovFramework::EventPool& pool, bool show) {
        return Fill(pool.Acquire<GiftChangeEventArgs>(), show);
    }
    static std::unique_ptr<GiftChangeEventArgs> Create(bool show) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<GiftChangeEventArgs>()
                                              : std::make_unique<GiftChangeEventArgs>();
        return Fill(std::move(args), show);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    bool Show = false;

private:
    static std::unique_ptr<GiftChangeEventArgs> Fill(std::unique_ptr<GiftChangeEventArgs> args, bool show) {
        args->Show = show;
        return args;
    }
};

}  // namespace Mossvale
