// The first-island tutorial. Its lessons are not built yet, so a new game's
// fresh start runs and the tutorial then ends at once, as its last step
// does: the step is saved as finished, the board written and the first build
// task handed out, so the island a new player merges on is the one they find
// at the next launch.
#pragma once
#include "engine/core/Component.h"
#include "progression/IGuideManager.h"

namespace Mossvale {

class GuideManager : public Engine::Component, public IGuideManager {
public:
    // Re-read after the save store has (re)loaded; the step lives there.
    void Init() {}
    void First() override;
    // The overlay is not built: the next build task is announced at once.
    void ShowTip5() override;

private:
    void ResDone();
};

}  // namespace Mossvale
