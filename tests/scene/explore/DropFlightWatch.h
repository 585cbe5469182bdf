// Follows the explore drop flights of the running game frame by frame: how
// many opened and where each icon was when it landed (hid while its flight
// was still open).
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Application;
}

namespace ExploreScene {

struct DropLandings {
    int flights = 0;
    std::vector<Engine::Vec3> spots;
};

// Runs 60-a-second frames until a flight has been seen and every flight has
// closed again, for at most `seconds`.
DropLandings FollowDropFlights(Engine::Application& app, float seconds);

}  // namespace ExploreScene
