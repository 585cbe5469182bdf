// The icon flight of the reward overlays (the reward flight and the explore
// drop flight): each icon bursts out of the start point, curves through a
// drawn middle point onto the target and hides when it arrives. The draws
// come from the run's random source, so a seeded run repeats its flights.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Mossvale {

class UGuiForm;

class FlyingIcons {
public:
    static constexpr float BurstSeconds = 0.2f;
    static constexpr float FlySeconds = 1.0f;
    static constexpr float MaxStartDelay = 0.1f;
    // The burst and the middle point are drawn in map units; on a form a map
    // unit is a hundred canvas units (pixels of the reference screen).
    static constexpr float CanvasUnitsPerMapUnit = 100.0f;

    // The icon slots: the images right under `root`, in order.
    void Find(Engine::GameObject& root);
    const std::vector<Engine::Image*>& Images() const { return images; }

    // Where a flight starts on `form`: with `isWorld`, the board point as the
    // main camera shows it, as a local point of the form (z 0); otherwise
    // `position` itself, a world point of the form's canvas.
    static Engine::Vec3 StartPoint(const UGuiForm& form, Engine::Vec3 position, bool isWorld);

    // Shows the first `num` slots with `sprite` at its native size at `start`
    // (a local point when `startIsLocal`, else a world point) and flies each
    // to the world point `end`, bursting up for `yDir` 1 and down for -1; the
    // other slots are hidden.
    void Launch(UGuiForm& form, const std::string& sprite, int num, Engine::Vec3 start, bool startIsLocal,
                float yDir, Engine::Vec3 end);
    // Stops every icon where it is.
    void Stop();

private:
    std::vector<Engine::Image*> images;
};

}  // namespace Mossvale
