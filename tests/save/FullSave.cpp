/*
 * Builds one large, fully predictable save for other tests to encode, load or compare. Small
 * builders make the repeating lists, and FullSave puts their results into freshly allocated
 * records hung on one AllData. Values come from loop indexes, constants and the seed, with no
 * clock or random source, so equal arguments give equal saves. The piece count changes just the
 * board list, while the seed reaches one user field and the explore map.
 */
#include "SaveStore.h"

using namespace Mossvale;

namespace {

std::vector<std::int32_t> Ids(int count, int base) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(base + i);
    return ids;
}

// Ids run upward from base while the second value cycles through 0 to 3: Entries(6, 1501) gives
// 1501 to 1506 with 0, 1, 2, 3, 0, 1.
std::vector<ObjectAttr> Entries(int count, int base) {
    std::vector<ObjectAttr> entries;
    for (int i = 0; i < count; ++i) entries.push_back({base + i, i % 4});
    return entries;
}

// Bundle(2) gives 0.5, -3.0 and the ids 2000, 2001, 2002.
RewardBoxInfo Bundle(int seed) { return {0.25f * seed, -1.5f * seed, Ids(3, 1000 * seed)}; }

// The seed goes into Id, DoneId, WitchHp and OrderTime alone; two maps from different seeds agree
// in everything else. Explore(101) has Id 101, DoneId 100 and WitchHp 401.
MapData Explore(int seed) {
    MapData map;
    map.Id = seed;
    map.DoneId = seed - 1;
    map.GotReward = 1;
    map.UnlockArea = 4;
    map.WitchHp = 300 + seed;
    map.CameraPos = {1.5f, -2.25f, 6};
    map.GiftId = 2;
    map.OrderTime = 1766800000000 + seed;
    map.TaskNum = 17;
    // The last value cycles through -1, 0 and 1, so negative numbers are covered, and multiples of
    // 0.1f bring in fractions that binary floats cannot hold exactly.
    for (int i = 0; i < 40; ++i) map.Obss.push_back({1001 + i, i, i % 9, {0.1f * i, -0.2f, 0}, i % 3 - 1});
    for (int i = 0; i < 30; ++i) map.Boxs.push_back({102001 + i, i % 12, i / 12});
    map.Items = {{1001, 3}, {2002, 0}, {4001, 9}};
    for (int i = 0; i < 6; ++i) map.Orders.push_back({{{1001, 2}, {2001, 1}, {3003, 4}}, {{102001, 1}, {102101, 2}}});
    for (int i = 0; i < 19; ++i) map.Tasks.push_back({i * 3, i % 4, i < 10 ? 1 : 0});
    return map;
}

}  // namespace

AllData FullSave(int pieces, int seed) {
    AllData all;
    auto user = std::make_shared<UserData>();
    *user = {1234 + seed, 98765, 147, 1766800000001, 38, 2222, 5, 1766900000000, 77, 1766700000000, 6, 1766810000000,
             3, 2, 5, 1766820000000, 8, 1766830000000, 1, 1767000000000, 1, 3, 1767100000000, 2, 44, 12};
    all.User = user;

    all.Box = std::make_shared<BoxInfo>();
    // Piece 37 lands at 1, 7 with id 5000 + 301 + 1 = 5302. The last value is a time for multiples
    // of 7, else -2 for multiples of 5, else 0; piece 35 is both and gets the time, because 7 is
    // tested first.
    for (int i = 0; i < pieces; ++i)
        all.Box->Boxs.push_back({i / 30, i % 30, 1000 * (1 + i % 11) + 301 + i % 9, 15, i % 15,
                                 i % 7 == 0 ? 1766800000000 + i : (i % 5 == 0 ? -2 : 0)});

    all.Map = std::make_shared<MapInfo>(MapInfo{6, 21, 4500, 6, 12.75f, -30.5f, {1, 2, 3, 5, 4}, {Bundle(1), Bundle(2)}});
    all.Food = std::make_shared<FoodInfo>(FoodInfo{{{1601, 3}, {2601, 0}, {3601, 12}}});
    all.Order = std::make_shared<OrderInfo>();
    // Odd orders end in -1 and even ones in a time, so both forms occur: order 2 is 2101, 2002 and
    // the time.
    for (int i = 1; i <= 6; ++i) all.Order->Orders.push_back({i * 1000 + 101, i * 1000 + 2, i % 2 ? -1 : 1766800000000});
    all.Task = std::make_shared<TaskInfo>(TaskInfo{1766800000000, 1767200000000, 340, 65, 14, 6,
                                                   {1, 9, -1, 10, 4, 5, -1, 150, 300, 2, 1, 25},
                                                   {1, 5301, 1, 2}, {2, 5504, 0, 4}, {6, 5401, 7, 15}});
    all.Object = std::make_shared<ObjectInfo>(
        ObjectInfo{Entries(89, 1501), Entries(105, 1301), Entries(55, 1201), Entries(19, 21001), Entries(33, 1401)});
    all.Badge = std::make_shared<BadgeInfo>(BadgeInfo{{{12, 4000}, {5, 300}, {9, 88}, {4, 40}, {7, 120}, {3, 9}}, 4000});
    all.Lucky = std::make_shared<LuckyInfo>(LuckyInfo{{0, 4, 7}, 1, 3, 1766990000000, 2, 1, 1, 1, 1766800500000, 1,
                                                      1767400000000, 1760000000000, 6, 1,
                                                      {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1},
                                                      4, 1767300000000});
    all.Activity = std::make_shared<ActivityInfo>(ActivityInfo{63, 1766800060000, 5, 3, 7, 420, 1, 2, 4.5f, -8.25f, 1,
                                                               {1, 2, 3}, {1, 2}, {Bundle(3)}, Entries(24, 11001)});
    all.ActivityBox = std::make_shared<ActivityBoxInfo>();
    for (int i = 0; i < 80; ++i) all.ActivityBox->Boxs.push_back({i / 10, i % 10, 11001 + i % 20, 3, 1, 0});
    // The default seed 1 gives Explore(2). Seed 100 would make this record equal to Event below,
    // so avoid it where a test must tell the two apart.
    all.Explore = std::make_shared<MapData>(Explore(1 + seed));
    all.Event = std::make_shared<MapData>(Explore(101));
    return all;
}
