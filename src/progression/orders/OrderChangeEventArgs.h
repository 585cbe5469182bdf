// An animal's order was started, finished or became startable: AnimalId is
// the animal's box id. The order form listens to redraw that animal's cell.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class OrderChangeEventArgs final : public TovFramework::EventArgsOf<OrderChangeEventArgs> {
public:
    static std::unique_ptr<OrderChangeEventArgs> Create(TovFramework::EventPool& pool, int animalId) {
        return Fill(pool.Acquire<OrderChangeEventArgs>(), animalId);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int AnimalId = 0;

private:
    static std::unique_ptr<OrderChangeEventArgs> Fill(std::unique_ptr<OrderChangeEventArgs> args, int animalId) {
        args->AnimalId = animalId;
        return args;
    }
};

}  // namespace Mossvale
