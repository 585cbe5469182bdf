// The explore map's magic ball: its picture ("ImageUp") bobs up by 0.1 and
// back each second for as long as the ball stands.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Tween.h"

namespace Engine {
class Transform;
}

namespace Mossvale {

class TrailBall : public Engine::Component {
public:
    static constexpr float Rise = 0.1f;
    static constexpr float RiseSeconds = 1;

    Engine::Transform* unlockTrans = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::TweenPtr bob;
};

}  // namespace Mossvale
