// Rewarded adverts as the game asks for them; the desktop has no advert
// network, so no advert is ever ready.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

enum class AdsType { RewardAds = 0, InterAds = 1, BannerAds = 2 };

class AdsComponent : public Engine::Component {
public:
    bool IsReady(const std::string& /*unit*/, AdsType /*type*/) const { return false; }
};

}  // namespace TovFramework
