// The layout asset of a board: one cell per tile in row-major order (its
// area number and starting piece) and the witch's standing point per stage.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Mossvale {

struct LevelAttr {
    int TileType = 0;  // 0 water, 1..35 an area, 90 and 91 the special lands
    int BoxId = 0;     // the piece standing there at the start; above 1000 when there is one
    int CutTime = 0;   // that piece's starting cut counter
};

class LevelInfo {
public:
    // Damaged text logs one line naming `source` and the position, and answers nullopt.
    static std::optional<LevelInfo> Parse(std::string_view text, const std::string& source);
    static std::optional<LevelInfo> Load(const std::filesystem::path& file);

    std::vector<Engine::Vec3> Witchs;  // index: the number of open areas
    std::vector<LevelAttr> Levels;     // the cell of (row, col) is at col + row x columns
};

}  // namespace Mossvale
