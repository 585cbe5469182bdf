// The first-island tutorial. Until its steps are built it reads the saved
// step, so a new player counts as in the tutorial and nothing is started.
#pragma once
#include "engine/Component.h"
#include "progression/IGuideManager.h"

namespace Mossvale {

class GuideManager : public Engine::Component, public IGuideManager {
public:
    // Re-read after the save store has (re)loaded; the step lives there.
    void Init() {}
};

}  // namespace Mossvale
