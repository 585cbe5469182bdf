/*
 * Feeds layout and outline assets to LevelInfo and BoxColliderInfo and checks both the values and
 * the complaints that come back. Load takes a file path, while Parse takes the text and the name
 * to report it under. Good fixtures are compared value by value in file order. Damaged text and a
 * missing file must give no result and exactly one log line, collected by a LogCapture declared
 * before the call.
 */
#include <gtest/gtest.h>

#include "board/BoardTestKit.h"
#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LevelInfo.h"

namespace {

using BoardTest::FixturePath;
using BoardTest::LogCapture;
using Mossvale::BoxColliderInfo;
using Mossvale::LevelInfo;

TEST(LayoutAsset, LayoutLoadsCellsAndWitchPoints) {
    auto info = LevelInfo::Load(FixturePath("SmallTile.asset"));
    ASSERT_TRUE(info);
    // Sizes are asserted rather than expected, because a failed ASSERT leaves the test before the
    // indexing below can run past the end.
    ASSERT_EQ(info->Witchs.size(), 2u);
    EXPECT_EQ(info->Witchs[0], (Engine::Vec3{1.5f, 2.0f, -1.1f}));
    EXPECT_EQ(info->Witchs[1], (Engine::Vec3{3.0f, 4.5f, -1.1f}));
    ASSERT_EQ(info->Levels.size(), 4u);
    EXPECT_EQ(info->Levels[1].TileType, 1);
    EXPECT_EQ(info->Levels[1].BoxId, 1401);
    EXPECT_EQ(info->Levels[1].CutTime, 4);
    EXPECT_EQ(info->Levels[2].BoxId, 0);  // a missing member keeps its default
    EXPECT_EQ(info->Levels[3].TileType, 90);
}

TEST(LayoutAsset, OutlinesLoadInOrder) {
    auto info = BoxColliderInfo::Load(FixturePath("SmallBoxCollider.asset"));
    ASSERT_TRUE(info);
    ASSERT_EQ(info->BoxColliders.size(), 3u);
    EXPECT_EQ(info->BoxColliders[1].BoxId, 1701);
    ASSERT_EQ(info->BoxColliders[1].Points.size(), 3u);
    EXPECT_EQ(info->BoxColliders[1].Points[1], (Engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(info->BoxColliders[2].Points.size(), 3u);
}

TEST(LayoutAsset, DamagedAssetsFailWithOneLineNamingThePlace) {
    struct Case {
        bool layout;
        const char* text;
        // Text that must appear in the log line: a line and column where the input is not valid
        // JSON, or a member path counted from zero, such as Levels[1].TileType, where it parses
        // but holds the wrong kind of value.
        const char* place;
    } cases[] = {
        {true, "{\n  \"Witchs\": [],\n  \"Levels\": [ {\"TileType\": 1,, } ]\n}", "line 3 column"},
        {true, "{\"Levels\": [{\"TileType\": 1}, {\"TileType\": \"one\"}]}", "Levels[1].TileType"},
        {true, "{\"Levels\": [{\"BoxId\": 99999999999}]}", "Levels[0].BoxId"},
        {true, "{\"Levels\": [7]}", "Levels[0]"},
        {true, "{\"Witchs\": [[1, 2]]}", "Witchs[0]"},
        {true, "{\"Levels\": {}}", "Levels"},
        {true, "[]", "the document"},
        {false, "{\"BoxColliders\": [{\"BoxId\": 5, \"Points\": [[0, 0], [1]]}]}", "BoxColliders[0].Points[1]"},
        {false, "{\"BoxColliders\": [{\"BoxId\": 5, \"Points\": 3}]}", "BoxColliders[0].Points"},
        {false, "", "line 1 column 1"},
    };
    for (const auto& c : cases) {
        // A new capture for each case ties the count of one line to that case.
        LogCapture log;
        bool loaded = c.layout ? LevelInfo::Parse(c.text, "Level/Tile.asset").has_value()
                               : BoxColliderInfo::Parse(c.text, "Level/BoxCollider.asset").has_value();
        EXPECT_FALSE(loaded) << c.text;
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.layout ? "Level/Tile.asset" : "Level/BoxCollider.asset"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.place), std::string::npos) << lines[0];
    }
}

TEST(LayoutAsset, MissingFileIsReportedOnce) {
    LogCapture log;
    EXPECT_FALSE(LevelInfo::Load(FixturePath("NoSuchTile.asset")));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("NoSuchTile.asset"), std::string::npos);
}

}  // namespace
