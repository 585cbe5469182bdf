// What the explore map's touch input hands on: the explore manager's side
// of a touch on a box or an obstacle, and the tap on the bare ground.
#pragma once
#include "engine/core/Math.h"

namespace Mossvale {

class LevelBoxEntity;
class ObsEntity;

class IExploreTouch {
public:
    virtual ~IExploreTouch() = default;

    // A finger went down on `box` (none when the hit object has no box
    // entity): true when the camera should pan instead (touching is locked
    // or the box is not shown), false when the box is now dragged.
    virtual bool DragStart(LevelBoxEntity* box) = 0;
    // The finger of a box drag is over this world point.
    virtual void DragBox(Engine::Vec2 point) = 0;
    // The finger of a touch on a box was lifted.
    virtual void DragEnd() = 0;
    // The touch on a box was a tap.
    virtual void TapBox() = 0;
    // An obstacle was tapped.
    virtual void TapObs(ObsEntity* obs) = 0;
    // The bare ground was tapped: the explore world panel that is open closes.
    virtual void HideExploreBase() = 0;
};

}  // namespace Mossvale
