// The rewarded advert unit each offer shows: unit 2 for the shop's advert
// energy, the extra worker and the lucky draw, unit 1 for the others. The
// unit ids themselves are settings of the advert component (Game::Ads).
#pragma once
#include <string>

#include "services/AdsPosition.h"

namespace Mossvale {

class AdsId {
public:
    static constexpr int Unit(AdsPosition position) {
        switch (position) {
            case AdsPosition::AddEnergy:
            case AdsPosition::AddWork:
            case AdsPosition::LuckyReward: return 2;
            default: return 1;
        }
    }
    // The unit's id; "" without the advert component.
    static std::string Of(AdsPosition position);
};

}  // namespace Mossvale
