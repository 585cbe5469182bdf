// The layout asset of one explore level ("Level/Level_{id}"): the grid, its
// areas, where the cat, the first permanent resource, the camera, the trail
// ball and the monster stand, one entry per existing cell (row + column
// even, in row-major order) with the obstacles it receives when its area
// opens, and the decorations above and below the map.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "explore/VectorInt.h"

namespace Mossvale {

// An obstacle a cell receives, offset from the cell's position.
struct ObstacleAttr {
    std::int32_t Id = 0;
    Engine::Vec3 Pos{};
};

// One existing cell of the asset.
struct ExploreAttr {
    std::int32_t TileType = 0;   // its area, 1 to AreaNum; 0 or less outside every area (water)
    std::int32_t TileImage = 0;  // ground picture number; 0 or less for none
    std::vector<ObstacleAttr> Ids;
};

// A picture drawn over or under the map, relative to the map centre.
struct DecorateAttr {
    std::string Image;
    Engine::Vec3 Pos{};
};

class ExploreInfo {
public:
    // The most areas a map may have: the monster's hit points cover ten.
    static constexpr int MaxAreaNum = 11;

    // A damaged or inconsistent asset logs one line naming `source` and what
    // is wrong, and answers nullopt.
    static std::optional<ExploreInfo> Parse(std::string_view text, const std::string& source);
    static std::optional<ExploreInfo> Load(const std::filesystem::path& file);

    // How many cells a grid of `rows` x `cols` has: those whose row + column is even.
    static int CellCount(int rows, int cols) { return (rows * cols + 1) / 2; }
    // Where an existing cell's entry stands in Levels.
    static size_t CellIndex(int row, int col, int cols) { return (static_cast<size_t>(row) * cols + col) / 2; }
    // Whether (row, col) names an existing cell of the grid.
    bool HasCell(int row, int col) const {
        return row >= 0 && row < Row && col >= 0 && col < Col && (row + col) % 2 == 0;
    }

    int Row = 0;
    int Col = 0;
    int AreaNum = 0;
    Vector2Int CatPos;    // x = row, y = column
    Vector2Int MagicPos;  // the first permanent resource; x = row, y = column
    Engine::Vec3 CameraPos{};
    Engine::Vec3 BallPos{};
    std::vector<Engine::Vec3> Witchs;  // entry a: where the monster stands while a areas are open
    std::vector<ExploreAttr> Levels;
    std::vector<DecorateAttr> DecUp;
    std::vector<DecorateAttr> DecDown;
};

}  // namespace Mossvale
