// The merge preview: each piece of the group under a held piece shakes
// towards the tile it would merge on, without end, until the held piece
// moves on. Shared by the island and the explore map.
#pragma once
#include "engine/core/Math.h"

namespace Engine { class Transform; }

namespace Mossvale {

struct MergeWiggle {
    static constexpr float Reach = 0.2f;
    static constexpr float Seconds = 0.3f;

    // From `home` to `home` + Reach towards `target` and back, in-flash,
    // for ever; a piece on the target itself stays put.
    static void Start(Engine::Transform& piece, Engine::Vec3 home, Engine::Vec3 target);
    // Kills the shake and puts the piece back at `home`.
    static void Stop(Engine::Transform& piece, Engine::Vec3 home);
};

}  // namespace Mossvale
