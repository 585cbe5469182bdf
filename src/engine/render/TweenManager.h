// Runs the tweens of one world each frame, on the engine clock: game time
// for most, unscaled real time for those that ask. Kill by target (the
// object a tween changes; sequences holding it go too) or all at once.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Tween.h"

namespace Engine {

class World;

class TweenManager final : public Component {
public:
    // The world's manager; made on a root "[Tweens]" when the world has none.
    static TweenManager& Of(World& world);

    // Starts running a tween made outside the manager (the factories add theirs).
    void Add(const TweenPtr& tween);
    // Kills every tween changing `target`; answers how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    size_t ActiveCount() const;
    // The random source of shakes (seeded, so runs repeat).
    Random& Randomness() { return random; }

protected:
    void Update() override;

private:
    double Clock(bool unscaled) const;

    std::vector<TweenPtr> tweens;
    // Unscaled clock readings of tweens added since the last update.
    std::map<const Tween*, double> unscaledStart;
    Random random{7u};
};

}  // namespace Engine
