// The tutorial as the wallet sees it: its step, and the fresh start of a new
// game. The base reads the saved step and starts nothing.
#pragma once

#include "frame/UserInfo.h"

namespace Mossvale {

class BoxEntity;

class IGuideManager {
public:
    // The step from which the tutorial counts as finished.
    static constexpr int DoneStep = 32;

    virtual ~IGuideManager() = default;

    virtual int CurStep() const { return UserInfo::CurUser().GuideStep; }
    bool IsGuide() const { return CurStep() < DoneStep; }
    // Starts the tutorial of a new game from its first step.
    virtual void First() {}
    // A touch that went down on a piece while the tutorial runs: the step
    // decides what the piece does; true when the step lets it be dragged.
    // The base asks for no step, so every piece may be dragged.
    virtual bool TouchBox(BoxEntity& piece) { (void)piece; return true; }
};

}  // namespace Mossvale
