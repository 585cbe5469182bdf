// A standing order of the explore cat as saved: the items it needs and the
// pieces it pays, each as (id, count) pairs.
#pragma once
#include <vector>

#include "explore/VectorInt.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

struct ExploreOrderAttr {
    std::vector<Vector2Int> Needs;
    std::vector<Vector2Int> Rewards;

    bool operator==(const ExploreOrderAttr&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Needs", &ExploreOrderAttr::Needs),
                          MakeField("Rewards", &ExploreOrderAttr::Rewards)};
    }
};

}  // namespace Mossvale
