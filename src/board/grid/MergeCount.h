// How many pieces a merge of n equal pieces makes, for an ordinary player and
// for a subscriber: results of the next level and left-overs of the old one.
// The island, the activity and the explore boards merge by the same numbers.
#pragma once

namespace Mossvale {

struct MergeCount {
    static constexpr int MergeNextNum(int num, bool vip) {
        if (!vip) return (num + num / 5) / 3;
        return num < 5 ? 1 : 2 * (num / 5);
    }
    static constexpr int MergeNum(int num, bool vip) {
        if (!vip) return num == 4 || num % 5 == 2 ? 1 : 0;
        if (num < 5) return num == 4 ? 1 : 0;
        return num % 5;
    }
};

}  // namespace Mossvale
