// Box ids built from the player's progress on the main island: the next
// key, random seedlings, plants, food and animals of the freed islands, the
// first buildings of islands without a palace, and the next id of a chain.
#pragma once
#include <vector>

namespace Engine {
class Random;
}

namespace Mossvale {

class RewardSystem {
public:
    // The first key of the next island, or 0 once every animal is free.
    static int KeyId();
    // Random draws over the freed islands (island 1 while none is free yet).
    static int DropPlant(Engine::Random& random);
    static int RandomPlant(Engine::Random& random);
    static int RandomFood(Engine::Random& random);
    static int RandomAnimal(Engine::Random& random);
    // The first building of every freed island whose palace is not built, in
    // island order; the last freed island's when every such palace stands.
    static std::vector<int> Builds();
    // The id a chain of `id` continues with, or 0 when it ends there.
    static int NextId(int id);

private:
    static int RandomIsland(Engine::Random& random);
};

}  // namespace Mossvale
