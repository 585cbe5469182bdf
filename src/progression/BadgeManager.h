// The six badges. Until they are built no badge counts; Init takes the saved
// record as it stands.
#pragma once
#include "engine/core/Component.h"
#include "progression/IBadgeManager.h"

namespace Mossvale {

class BadgeManager : public Engine::Component, public IBadgeManager {
public:
    void Init() {}
};

}  // namespace Mossvale
