// A rewarded advert unit has finished loading an advert: it is ready to show.
#pragma once
#include <memory>
#include <string>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class AdsLoadedEventArgs final : public TovFramework::EventArgsOf<AdsLoadedEventArgs> {
public:
    static std::unique_ptr<AdsLoadedEventArgs> Create(TovFramework::EventPool& pool, std::string adsId) {
        auto args = pool.Acquire<AdsLoadedEventArgs>();
        args->AdsId = std::move(adsId);
        return args;
    }
    // Create sets the unit again.
    void Clear() override {}

    std::string AdsId;
};

}  // namespace Mossvale
