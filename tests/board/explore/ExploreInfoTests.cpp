// The explore map asset: a sound asset is read whole, and each kind of
// damage or inconsistency fails the load with one line naming the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ExploreKit.h"

namespace {

using namespace ExploreTest;
using Mossvale::ExploreInfo;

// A 3 x 4 map of two areas with the cat at (0, 0) and a permanent resource at (1, 1).
nlohmann::json SmallAsset() {
    // Only cells whose row + column is even exist, so a 3 x 4 grid stores 6, row by row: (0, 0),
    // (0, 2), (1, 1), (1, 3), (2, 0), (2, 2). The first three are area 1, the others area 2.
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) levels.push_back({{"TileType", i < 3 ? 1 : 2}, {"TileImage", 1}, {"Ids", nlohmann::json::array()}});
    // Index 2 is cell (1, 1), the same cell that MagicPos names below.
    levels[2]["Ids"].push_back({{"Id", 6001}, {"Pos", {0, 0.5, 0}}});
    // DecUp needs its third pair of braces: with two, the JSON library would read the Image and
    // Pos pairs as one object instead of an array holding one object.
    return {{"Row", 3},          {"Col", 4},           {"AreaNum", 2},     {"CatPos", {0, 0}},
            {"MagicPos", {1, 1}}, {"CameraPos", {1, 2, -10}}, {"BallPos", {0, 1, 0}}, {"Witchs", {{0, 0, 0}, {1, 1, 0}}},
            {"Levels", levels}, {"DecUp", {{{"Image", "Dec_Up_1"}, {"Pos", {1, 1, -12}}}}}, {"DecDown", nlohmann::json::array()}};
}

TEST(ExploreInfoTest, ASoundAssetIsReadWhole) {
    auto info = ExploreInfo::Parse(SmallAsset().dump(), "small");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Levels.size(), 6u);
    EXPECT_EQ(info->Levels[2].Ids[0].Id, 6001);
    EXPECT_EQ(info->Levels[2].Ids[0].Pos, (Engine::Vec3{0, 0.5f, 0}));
    EXPECT_EQ(info->MagicPos, (Mossvale::Vector2Int{1, 1}));
    EXPECT_EQ(info->CameraPos, (Engine::Vec3{1, 2, -10}));
    EXPECT_EQ(info->Witchs.size(), 2u);
    ASSERT_EQ(info->DecUp.size(), 1u);
    EXPECT_EQ(info->DecUp[0].Image, "Dec_Up_1");
    EXPECT_TRUE(info->DecDown.empty());
    // The full-grid index is 2 * 4 + 2 = 10, and half of it is 5, because every second cell is
    // left out.
    EXPECT_EQ(ExploreInfo::CellIndex(2, 2, 4), 5u);
}

TEST(ExploreInfoTest, ADamagedOrInconsistentAssetFailsWithOneLine) {
    // Each case breaks one thing and gives a piece of the message it must cause. CatPos (3, 1) has
    // an even sum but lies below the last row, 2; MagicPos (1, 2) lies inside the grid, but its
    // sum is odd, so no cell is there.
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> damage;
        const char* expected;
    } cases[] = {
        {"a cell too few", [](nlohmann::json& a) { a["Levels"].erase(5); }, "holds 5 cells where a 3 x 4 grid has 6"},
        {"a cell too many", [](nlohmann::json& a) { a["Levels"].push_back(a["Levels"][0]); }, "holds 7 cells"},
        {"an area the map lacks", [](nlohmann::json& a) { a["Levels"][4]["TileType"] = 3; }, "is area 3 of a map of 2 areas"},
        {"the cat off the grid", [](nlohmann::json& a) { a["CatPos"] = {3, 1}; }, "CatPos (3, 1) is not a cell of the grid"},
        {"the resource on no cell", [](nlohmann::json& a) { a["MagicPos"] = {1, 2}; }, "MagicPos (1, 2) is not a cell"},
        {"no area count", [](nlohmann::json& a) { a.erase("AreaNum"); }, "AreaNum is missing"},
        {"twelve areas", [](nlohmann::json& a) { a["AreaNum"] = 12; }, "is 12, not 1 to 11"},
        {"a grid of no rows", [](nlohmann::json& a) { a["Row"] = 0; }, "is not a grid size"},
        {"an obstacle id of 0", [](nlohmann::json& a) { a["Levels"][1]["Ids"].push_back({{"Id", 0}}); }, "is not an obstacle id"},
        {"a point of two numbers", [](nlohmann::json& a) { a["Witchs"][1] = {1, 1}; }, "Witchs[1] is not an x, y, z point"},
        {"a decoration without a picture", [](nlohmann::json& a) { a["DecUp"][0].erase("Image"); }, "DecUp[0].Image"},
    };
    for (const auto& c : cases) {
        // A fresh asset for each case, so that one damage cannot hide behind another.
        nlohmann::json asset = SmallAsset();
        c.damage(asset);
        std::optional<ExploreInfo> info;
        const auto lines = LogLinesOf([&] { info = ExploreInfo::Parse(asset.dump(), "Level/Level_7.asset"); });
        EXPECT_FALSE(info) << c.name;
        // Must be an ASSERT: the checks below read lines[0], which does not exist when nothing was
        // logged.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("Level/Level_7.asset"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << c.name << ": " << lines[0];
    }
    // Text that is not JSON at all must also fail with a single line, not with an exception.
    const auto lines = LogLinesOf([] { EXPECT_FALSE(ExploreInfo::Parse("{ not json", "broken")); });
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
