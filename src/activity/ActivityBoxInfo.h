// The pieces of the activity board, saved under "UserInfo.ActivityBoxInfo".
#pragma once
#include <vector>

#include "board/pieces/BoxInfo.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

struct ActivityBoxInfo {
    std::vector<BoxAttr> Boxs;

    bool operator==(const ActivityBoxInfo&) const = default;
    static constexpr auto Fields() { return std::tuple{TovFramework::MakeField("Boxs", &ActivityBoxInfo::Boxs)}; }
};

}  // namespace Mossvale
