// Rewarded adverts as the game asks for them; the desktop has no advert
// network, so no advert is ever ready and none is shown.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "tov/platform/AdsType.h"

namespace TovFramework {

class AdsComponent : public Engine::Component {
public:
    virtual bool IsReady(const std::string& /*unit*/, AdsType /*type*/) const { return false; }
    // Plays a ready advert; `done` hears true when its reward is earned and
    // false when it failed to show (an advert closed early is never answered).
    virtual void Show(const std::string& /*unit*/, AdsType /*type*/, std::function<void(bool)> done) {
        if (done) done(false);
    }
};

}  // namespace TovFramework
