// What every magic ball shares, on the island and on the explore maps: the
// glow of its level ("Magicball_{level}", loaded the first time and then
// kept in the template registry), the bob where it rests, and the throw: a
// one-second flight to its target during which the ball answers no taps.
// A ball entity holds one and tells it when it is shown and hidden.
#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Engine {
class Component;
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace Engine

namespace Mossvale {

class MagicBall {
public:
    static constexpr float FlySeconds = 1;
    static constexpr float JumpHeight = 0.1f;
    static constexpr float JumpSeconds = 1;

    // The glow of `level` goes under `ball`; a glow that arrives after the
    // ball was hidden or shown again is not made, and a failed load leaves
    // the ball plain.
    void Shown(Engine::Component& ball, int level);
    void Hidden(Engine::Component& ball);
    // Bobs the ball's local y up by JumpHeight and back, for ever.
    static void Jump(Engine::Transform& ball);

    bool IsFlying() const { return flying; }
    // Flies the ball to `target` in FlySeconds; on arrival it no longer
    // counts as flying, then `arrive` runs.
    void Throw(Engine::Transform& ball, Engine::Vec3 target, std::function<void()> arrive);
    Engine::GameObject* Effect() const { return effect; }

private:
    void SetEffect(Engine::Component& ball, const Engine::ObjectTemplate& glow);

    bool flying = false;
    Engine::GameObject* effect = nullptr;
    int shows = 0;  // tells a glow that arrives late which show asked for it
};

}  // namespace Mossvale
