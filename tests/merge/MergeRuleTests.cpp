// How many new and left-over pieces a merge of n pieces gives, for ordinary
// players and for subscribers.
#include <gtest/gtest.h>

#include "board/grid/MapManager.h"

namespace {

struct Counts {
    int n;
    int ordinaryNew, ordinaryLeft;
    int vipNew, vipLeft;
};

const Counts table[] = {
    {3, 1, 0, 1, 0},  {4, 1, 1, 1, 1},  {5, 2, 0, 2, 0},  {6, 2, 0, 2, 1},  {7, 2, 1, 2, 2},
    {8, 3, 0, 2, 3},  {9, 3, 0, 2, 4},  {10, 4, 0, 4, 0}, {11, 4, 0, 4, 1}, {12, 4, 1, 4, 2},
    {13, 5, 0, 4, 3}, {14, 5, 0, 4, 4}, {15, 6, 0, 6, 0},
};

TEST(MergeRule, NewAndLeftOverPiecesForEveryGroupSize) {
    using Mossvale::MapManager;
    for (const Counts& c : table) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        EXPECT_EQ(MapManager::MergeNextNum(c.n, false), c.ordinaryNew);
        EXPECT_EQ(MapManager::MergeNum(c.n, false), c.ordinaryLeft);
        EXPECT_EQ(MapManager::MergeNextNum(c.n, true), c.vipNew);
        EXPECT_EQ(MapManager::MergeNum(c.n, true), c.vipLeft);
        // Never more pieces than went in, less one.
        EXPECT_LE(c.ordinaryNew + c.ordinaryLeft, c.n - 1);
        EXPECT_LE(c.vipNew + c.vipLeft, c.n - 1);
    }
}

}  // namespace
