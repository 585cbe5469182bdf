/*
 * Builds a large save in memory from fixed numbers and loop counters, with nothing read from disk
 * or drawn at random, so every call gives the same values. LateGame allocates the records one by
 * one and fills them, and two local helpers make the parts that repeat: runs of numbered entries
 * and whole explore maps. Each call returns records of its own, so a caller may change one without
 * touching another caller's save, as the network bench does when it swaps in its own pieces.
 */
#include "LateGameSave.h"

#include <memory>
#include <vector>

namespace BenchSave {

using namespace Mossvale;

namespace {

// Ids count up from base while the second value cycles through 0 to 3: Entries(5, 1501) gives 1501
// to 1505 with 0, 1, 2, 3, 0.
std::vector<ObjectAttr> Entries(int count, int base) {
    std::vector<ObjectAttr> entries;
    for (int i = 0; i < count; ++i) entries.push_back({base + i, i % 4});
    return entries;
}

// Only Id depends on the argument; the rest is the same for every map.
MapData ExploreMap(int id) {
    MapData map;
    map.Id = id;
    map.UnlockArea = 6;
    map.CameraPos = {12.5f, -3.25f, 6};
    // Dividing by ten and taking the remainder spreads the 120 entries over 12 rows of 10 without
    // repeating a pair. The 60 Boxs below use the same scheme and so take the first 6 rows.
    for (int i = 0; i < 120; ++i) map.Obss.push_back({1001 + i, i / 10, i % 10, {0.1f * i, -0.2f, 0}, 1766800000000 + i});
    for (int i = 0; i < 60; ++i) map.Boxs.push_back({102001 + i, i / 10, i % 10});
    for (int i = 0; i < 10; ++i) map.Items.push_back({1001 + i, i});
    for (int i = 0; i < 6; ++i) map.Orders.push_back({{{1001, 2}, {2001, 1}, {3003, 4}}, {{102001, 1}, {102101, 2}}});
    for (int i = 0; i < 19; ++i) map.Tasks.push_back({i * 3, i % 4, 1});
    return map;
}

}  // namespace

AllData LateGame() {
    AllData all;
    all.User = std::make_shared<UserData>();
    all.User->Gold = 987654;
    all.User->Level = 38;
    all.User->GuideStep = 77;
    all.User->SignTime = 1766800000000;
    all.Box = std::make_shared<BoxInfo>();
    // The 600 pieces fill 20 rows of 30, one to a cell. The id mixes two cycles, of 11 and of 9,
    // so neighbours differ: i = 0 gives 1301 and i = 10 gives 11302. Every seventh piece, 86 in
    // all, has a nonzero last value.
    for (int i = 0; i < 600; ++i)
        all.Box->Boxs.push_back({i / 30, i % 30, 1000 * (1 + i % 11) + 301 + i % 9, 15, i % 15,
                                 i % 7 == 0 ? 1766800000000 + i : 0});
    // The braces fill MapInfo by position, so a change to the order of its fields must be followed
    // here; the same goes for the task, object and badge records below.
    all.Map = std::make_shared<MapInfo>(MapInfo{11, 35, 0, 6, 12.75f, -30.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}});
    for (int i = 0; i < 4; ++i) all.Map->RewardBoxs.push_back({0.5f * i, -1.5f * i, {1301, 1502, 21003}});
    all.Food = std::make_shared<FoodInfo>();
    // Counts from 1, not 0, so the ids run from 1601 to 11601 and the second values from 3 to 33.
    for (int i = 1; i <= 11; ++i) all.Food->Foods.push_back({i * 1000 + 601, i * 3});
    all.Order = std::make_shared<OrderInfo>();
    for (int i = 1; i <= 11; ++i) all.Order->Orders.push_back({i * 1000 + 101, i * 1000 + 2, 1766800000000});
    all.Task = std::make_shared<TaskInfo>(TaskInfo{1766800000000, 1767200000000, 340, 65, 14, 6,
                                                   {1, 9, -1, 10, 4, 5, -1, 150, 300, 2, 1, 25},
                                                   {1, 11301, 1, 2}, {2, 11504, 0, 4}, {6, 11401, 7, 15}});
    // Five runs, 301 entries together.
    all.Object = std::make_shared<ObjectInfo>(
        ObjectInfo{Entries(89, 1501), Entries(105, 1301), Entries(55, 1201), Entries(19, 21001), Entries(33, 1401)});
    all.Badge = std::make_shared<BadgeInfo>(BadgeInfo{{{12, 4000}, {5, 300}, {9, 88}, {4, 40}, {7, 120}, {3, 9}}, 4000});
    all.Lucky = std::make_shared<LuckyInfo>();
    all.Lucky->Gots = {0, 4, 7};
    all.Lucky->LevelGots = {1, 1, 0, 0, 1};
    all.Activity = std::make_shared<ActivityInfo>();
    all.Activity->ObjectsA = Entries(24, 11001);
    all.ActivityBox = std::make_shared<ActivityBoxInfo>();
    // 20 rows of 10. The ids cycle through 11001 to 11020, ten pieces of each, all within the 24
    // ids given to ObjectsA above.
    for (int i = 0; i < 200; ++i) all.ActivityBox->Boxs.push_back({i / 10, i % 10, 11001 + i % 20, 3, 1, 0});
    all.Explore = std::make_shared<MapData>(ExploreMap(3));
    all.Event = std::make_shared<MapData>(ExploreMap(101));
    return all;
}

}  // namespace BenchSave
