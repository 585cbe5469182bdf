/*
 * Computes box ids from the current map's UnlockAnim and UnlockBuild, as an island number times
 * 1000 plus an offset for the kind of piece. Nothing is stored here: the progress is read afresh
 * on each call, and the caller supplies the random source. NextId works from the id it is given
 * and asks PieceRules only for a building's top level.
 */
#include "board/pieces/RewardSystem.h"

#include <algorithm>

#include "board/pieces/PieceRules.h"
#include "engine/core/Random.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

int RewardSystem::KeyId() {
    int freed = UserInfo::CurMapInfo().UnlockAnim;
    // The 1501 is one island further plus 501: with 2 animals free the key is 3501, on island 3.
    return freed == GameConstant::AnimalNum ? 0 : freed * 1000 + 1501;
}

int RewardSystem::RandomIsland(Engine::Random& random) {
    // The upper bound is exclusive, so with 3 islands freed the draw is 1, 2 or 3.
    return random.Range(1, UserInfo::CurMapInfo().UnlockAnim + 1);
}

int RewardSystem::DropPlant(Engine::Random& random) { return RandomIsland(random) * 1000 + 201; }
int RewardSystem::RandomPlant(Engine::Random& random) { return RandomIsland(random) * 1000 + 204; }
int RewardSystem::RandomFood(Engine::Random& random) { return RandomIsland(random) * 1000 + 601; }
int RewardSystem::RandomAnimal(Engine::Random& random) { return RandomIsland(random) * 1000 + 101; }

std::vector<int> RewardSystem::Builds() {
    const MapInfo& map = UserInfo::CurMapInfo();
    const int freed = std::max(map.UnlockAnim, 1);
    std::vector<int> ids;
    for (int island = 1; island <= freed; ++island) {
        if (std::find(map.UnlockBuild.begin(), map.UnlockBuild.end(), island) == map.UnlockBuild.end()) {
            ids.push_back(island * 1000 + 301);
        }
    }
    // Keeps the list from being empty, so a caller can pick an entry by index.
    if (ids.empty()) ids.push_back(freed * 1000 + 301);
    return ids;
}

int RewardSystem::NextId(int id) {
    // Here the step is in the last two digits: 30104 goes on to 30105, where the chain ends with
    // 0.
    if (id >= 30001 && id <= 79999) return id % 10000 <= 199 && id % 100 < 5 ? id + 1 : 0;
    if (id >= 80001) return id >= 80200 && id <= 80299 && id % 100 < 6 ? id + 1 : 0;
    const int chain = id % 1000;
    if ((chain >= 200 && chain < 300) || (chain >= 500 && chain < 600)) return id + 1;
    if (chain >= 300 && chain < 400) {
        const int top = PieceRules::BuildMaxLevel(id / 1000);
        if (top == 0) return 0;  // no such island
        // The last step of a building chain jumps to the island's 701 id: with a top level of 5,
        // 2303 gives 2304 and 2304 gives 2701.
        return id % 100 >= top - 1 ? (id / 1000) * 1000 + 701 : id + 1;
    }
    return 0;
}

}  // namespace Mossvale
