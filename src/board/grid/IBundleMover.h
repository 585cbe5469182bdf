// What the touch controller hands the reward bundles on the island: a touch
// that went down on one, its drag and its release. The base has no bundles.
#pragma once
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class IBundleMover {
public:
    virtual ~IBundleMover() = default;

    virtual void StartMove(Engine::GameObject& bundle) { (void)bundle; }
    virtual void Move(Engine::Vec3 pos) { (void)pos; }
    // `delay` is the seconds the touch lasted; a short one opens the bundle.
    virtual void MoveDone(float delay) { (void)delay; }
    // Puts the saved reward bundles back on the island once the board stands.
    virtual void InitRewardBox() {}
};

}  // namespace Mossvale
