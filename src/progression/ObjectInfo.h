// The collection book saved under "UserInfo.ObjectInfo": five lists of
// entries, one per book tab.
#pragma once
#include <vector>

#include "progression/ObjectAttr.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

struct ObjectInfo {
    std::vector<ObjectAttr> Animals;
    std::vector<ObjectAttr> Builds;
    std::vector<ObjectAttr> Plants;
    std::vector<ObjectAttr> Moneys;
    std::vector<ObjectAttr> Resources;

    bool operator==(const ObjectInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = ObjectInfo;
        return std::tuple{MakeField("Animals", &R::Animals), MakeField("Builds", &R::Builds),
                          MakeField("Plants", &R::Plants),   MakeField("Moneys", &R::Moneys),
                          MakeField("Resources", &R::Resources)};
    }
};

}  // namespace Mossvale
