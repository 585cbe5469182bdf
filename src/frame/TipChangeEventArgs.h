// A red dot of the main screen changed: Index is its slot (0 daily tasks, 1 orders,
// 2 collection book, 3 shop, 4 free energy, 5 sign-in, 6 badges, 7 lucky draw, 12 level
// gift, 13 pack chain), Show whether it shows.
#pragma once
#include <memory>

#include "tov/EventPool.h"
#include "tov/GameEventArgs.h"

namespace Mossvale {

class TipChangeEventArgs final : public TovFramework::EventArgsOf<TipChangeEventArgs> {
public:
    static std::unique_ptr<TipChangeEventArgs> Create(TovFramework::EventPool& pool, int index, bool show) {
        auto args = pool.Acquire<TipChangeEventArgs>();
        args->Index = index;
        args->Show = show;
        return args;
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    bool Show = false;
    int Index = 0;
};

}  // namespace Mossvale
