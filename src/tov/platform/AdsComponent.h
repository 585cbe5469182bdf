// Rewarded adverts as the game asks for them; the desktop has no advert
// network, so no advert is ever ready.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "tov/platform/AdsType.h"

namespace TovFramework {

class AdsComponent : public Engine::Component {
public:
    bool IsReady(const std::string& /*unit*/, AdsType /*type*/) const { return false; }
};

}  // namespace TovFramework
