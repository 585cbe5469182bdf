// One explore level: its title, the obstacles and boxes that make its goal,
// its cursed look, its monster's hit points and the island pieces it pays
// once finished. Copies are plain values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "explore/VectorInt.h"

namespace Mossvale {

struct ExploreLevelInfo {
    std::int32_t Id = 0;
    std::string Name;           // dictionary key of the level title
    std::int32_t HouseId = 0;   // obstacle id of the cursed house, the map's goal
    std::int32_t LevelRes = 0;  // obstacle id the deposits' star task shows
    std::int32_t SmallId = 0;   // obstacle id of the small cursed objects
    std::int32_t ThornId = 0;   // obstacle id the resource star task shows
    std::int32_t ThornDrop = 0;   // the item resource obstacles drop, asked for by the cat too
    std::int32_t ThornMerge = 0;  // first box id of the orders that ask for ThornDrop
    bool ShowGift = false;
    std::int32_t EnemyIndex = 0;  // the monster's look
    std::int32_t ThornIndex = 0;  // number in the curse sprite names
    // (box or small-object id, count): the target boxes, the lifted curses, the second target boxes.
    std::vector<Vector2Int> Targets;
    // Entry a - 1: the monster guarding area a + 1 while a areas are open.
    std::vector<std::int32_t> EnemyHP;
    std::vector<std::int32_t> Rewards;  // island pieces paid for the finished map
};

}  // namespace Mossvale
