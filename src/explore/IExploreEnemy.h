// What a magic ball asks of the area monster it hits. The monster's side
// writes the map's record with the hit.
#pragma once

namespace Mossvale {

class IExploreEnemy {
public:
    virtual ~IExploreEnemy() = default;

    // A ball hit the monster for `damage`.
    virtual void Attacked(int damage) = 0;
};

}  // namespace Mossvale
