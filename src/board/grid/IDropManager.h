// What the board, the main procedure, the touch controller and the main
// screen ask of the pickups and the shovel: starting, pausing and resuming
// the pickups, a touch that went down on a puff or the shovel, its drag on
// the ground and its release, and the shovel button. The base has no
// pickups and no shovel, so it moves nothing.
#pragma once
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class IDropManager {
public:
    virtual ~IDropManager() = default;

    // The main procedure's first entry after start-up, its return from a
    // side mode and its leave.
    virtual void GameStart() {}
    virtual void ResumeDrop() {}
    virtual void PauseDrop() {}
    // An area opened: pickups may start flying once enough are open.
    virtual void SetCanDrop() {}

    virtual void TouchDrop(Engine::GameObject& drop) { (void)drop; }
    virtual void MoveDrop(Engine::Vec3 pos) { (void)pos; }
    // `delay` is the seconds the touch lasted.
    virtual void MoveDone(float delay) { (void)delay; }

    // The main screen's shovel button, with the button's point on the board:
    // puts the shovel out there or takes it away; whether it is out now.
    virtual bool ShowShovel(Engine::Vec3 pos) {
        (void)pos;
        return false;
    }
    virtual void TouchShovel(Engine::GameObject& shovel) { (void)shovel; }
    virtual void MoveShovel(Engine::Vec3 pos) { (void)pos; }
    virtual void EndShovel() {}
};

}  // namespace Mossvale
