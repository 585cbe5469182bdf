// A waiting slot of the cat's orders has just turned into an order: the
// open order form shows it.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ExploreOrder;

class ExploreOrderEventArgs final : public TovFramework::EventArgsOf<ExploreOrderEventArgs> {
public:
    static std::unique_ptr<ExploreOrderEventArgs> Create(ExploreOrder* order) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<ExploreOrderEventArgs>()
                                              : std::make_unique<ExploreOrderEventArgs>();
        args->Order = order;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    ExploreOrder* Order = nullptr;
};

}  // namespace Mossvale
