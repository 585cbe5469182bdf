// What the touch controller hands the pickups and the shovel: a touch that
// went down on one, its drag on the ground and its release. The base has no
// pickups, so it moves nothing.
#pragma once
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class IDropManager {
public:
    virtual ~IDropManager() = default;

    virtual void TouchDrop(Engine::GameObject& drop) { (void)drop; }
    virtual void MoveDrop(Engine::Vec3 pos) { (void)pos; }
    // `delay` is the seconds the touch lasted.
    virtual void MoveDone(float delay) { (void)delay; }
    virtual void TouchShovel(Engine::GameObject& shovel) { (void)shovel; }
    virtual void MoveShovel(Engine::Vec3 pos) { (void)pos; }
    virtual void EndShovel() {}
    // An area opened: pickups may start flying once enough are open.
    virtual void SetCanDrop() {}
};

}  // namespace Mossvale
