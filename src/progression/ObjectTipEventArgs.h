// The red dot of one tab of the collection book changed: Index is the
// category (0 animals, 1 buildings, 2 plants, 3 money, 4 resources), Show
// whether it shows.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class ObjectTipEventArgs final : public TovFramework::EventArgsOf<ObjectTipEventArgs> {
public:
    static std::unique_ptr<ObjectTipEventArgs> Create(TovFramework::EventPool& pool, int index, bool show) {
        return Fill(pool.Acquire<ObjectTipEventArgs>(), index, show);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int Index = 0;
    bool Show = false;

private:
    static std::unique_ptr<ObjectTipEventArgs> Fill(std::unique_ptr<ObjectTipEventArgs> args, int index, bool show) {
        args->Index = index;
        args->Show = show;
        return args;
    }
};

}  // namespace Mossvale
