// The layout asset of one explore level, as far as the explore board reads
// it so far: the grid's size and its number of areas.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Mossvale {

class ExploreInfo {
public:
    // Damaged text logs one line naming `source` and answers nullopt.
    static std::optional<ExploreInfo> Parse(std::string_view text, const std::string& source);

    int Row = 0;
    int Col = 0;
    int AreaNum = 0;
};

}  // namespace Mossvale
