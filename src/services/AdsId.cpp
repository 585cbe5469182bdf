/*
 * Turns an offer into its unit number and looks up that unit's id.
 */
#include "services/AdsId.h"

#include "tov/core/Game.h"
#include "tov/platform/AdsComponent.h"

namespace Mossvale {

std::string AdsId::Of(AdsPosition position) {
    const auto* ads = TovFramework::Game::Ads;
    return ads ? ads->RewardedUnit(Unit(position)) : std::string();
}

}  // namespace Mossvale
