// The three-day activity islands. Until they are built no activity is chosen.
#pragma once
#include "engine/Component.h"
#include "activity/IActivityManager.h"

namespace Mossvale {

class ActivityManager : public Engine::Component, public IActivityManager {
public:
    void Init() {}
};

}  // namespace Mossvale
