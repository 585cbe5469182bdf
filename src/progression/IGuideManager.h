// The tutorial as the wallet sees it: its step, and the fresh start of a new
// game. The base reads the saved step and starts nothing.
#pragma once

#include "frame/UserInfo.h"

namespace Mossvale {

class IGuideManager {
public:
    // The step from which the tutorial counts as finished.
    static constexpr int DoneStep = 32;

    virtual ~IGuideManager() = default;

    virtual int CurStep() const { return UserInfo::CurUser().GuideStep; }
    bool IsGuide() const { return CurStep() < DoneStep; }
    // Starts the tutorial of a new game from its first step.
    virtual void First() {}
};

}  // namespace Mossvale
