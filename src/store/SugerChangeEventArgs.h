// Candy (6) or gingerbread (7) of the candy event has landed in its counter;
// the candy screens redraw their counts from the player record on it.
#pragma once
#include <memory>
#include <utility>

#include "store/EffectType.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class SugerChangeEventArgs final : public TovFramework::EventArgsOf<SugerChangeEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<SugerChangeEventArgs> Create(TovFramework::EventPool& pool,
                                                        ::Mossvale::EffectType rType) {
        return Fill(pool.Acquire<SugerChangeEventArgs>(), rType);
    }
    static std::unique_ptr<SugerChangeEventArgs> Create(::Mossvale::EffectType rType) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<SugerChangeEventArgs>()
                                              : std::make_unique<SugerChangeEventArgs>();
        return Fill(std::move(args), rType);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    ::Mossvale::EffectType RType{};

private:
    static std::unique_ptr<SugerChangeEventArgs> Fill(std::unique_ptr<SugerChangeEventArgs> args,
                                                      ::Mossvale::EffectType rType) {
        args->RType = rType;
        return args;
    }
};

}  // namespace Mossvale
