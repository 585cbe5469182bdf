// The map model's rules on each shipped explore map: what a new map opens
// and reveals, that an opening area starts its border in reach, and that a
// damaged saved map is repaired and still builds.
#include <gtest/gtest.h>

#include "ExploreKit.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"
#include "tov/data/RecordJson.h"

namespace {

using namespace ExploreTest;
using Mossvale::LevelMap;
using Mossvale::LevelTile;

// Runs each test once per shipped level; the parameter is the level id and selects the map, the
// fresh record and the level definition alike.
class ShippedMapTest : public ::testing::TestWithParam<int> {
protected:
    ShippedMapTest() : asset(ShippedMap(GetParam())) { slot.record = NewRecord(GetParam()); }
    LevelMap& Build() {
        map = std::make_unique<LevelMap>(asset, slot.record, Level(GetParam()), Tables().Links(), slot);
        return *map;
    }
    // Whether a neighbour of the tile is ground that lies open.
    bool TouchesOpenGround(LevelTile& tile) {
        // The steps in fourDir are the map's own neighbour steps. GetTile gives null beyond the
        // edge, so the pointer is tested first.
        for (auto [dr, dc] : LevelMap::fourDir) {
            LevelTile* next = map->GetTile(tile.Row + dr, tile.Col + dc);
            if (next && next->TileArea > 0 && next->Unlock && !next->hasObs) return true;
        }
        return false;
    }
    // Clears every obstacle in reach that can be cleared, as play would.
    void ClearAll() {
        // Removing one obstacle can bring others into reach on tiles the pass has already left, so
        // passes repeat until one removes nothing. Each round that goes on has taken away at least
        // one obstacle, so the loop ends.
        for (bool progress = true; progress;) {
            progress = false;
            for (LevelTile& tile : map->Tiles()) {
                // A copy, because RemoveObs takes the obstacle off the tile's own list while this
                // loop runs.
                const auto standing = tile.obsDatas;
                for (const auto& o : standing) {
                    const auto type = o->Type();
                    const bool clears = type == Mossvale::ObsType::Normal || type == Mossvale::ObsType::Res ||
                                        type == Mossvale::ObsType::Energy || type == Mossvale::ObsType::Level ||
                                        type == Mossvale::ObsType::Thorn;
                    // An obstacle covering several cells is listed on each of them; comparing its
                    // row and column with the tile handles it just on its own cell. NotAround is
                    // true for an obstacle in reach, despite how the name reads.
                    if (o->Row() != tile.Row || o->Col() != tile.Col || !o->NotAround() || !clears) continue;
                    map->RemoveObs(*o);
                    progress = true;
                }
            }
        }
    }

    Mossvale::ExploreInfo asset;
    RecordingSlot slot;
    std::unique_ptr<LevelMap> map;
};

TEST_P(ShippedMapTest, ANewMapOpensAreaOneAndRevealsTheGroundAroundTheCat) {
    LevelMap& m = Build();
    EXPECT_EQ(slot.record.UnlockArea, 1);
    EXPECT_EQ(m.AreaNum(), asset.AreaNum);
    // CatPos holds the row in x and the column in y.
    LevelTile* cat = m.GetTile(asset.CatPos.x, asset.CatPos.y);
    ASSERT_TRUE(cat && cat->BoxData);
    EXPECT_EQ(cat->BoxData->BoxId(), LevelMap::CatId);
    EXPECT_EQ(slot.record.Boxs.size(), 1u);
    size_t expected = 0;
    for (LevelTile& tile : m.Tiles()) {
        if (tile.TileArea > 0) {
            EXPECT_EQ(tile.Unlock, tile.TileArea == 1) << tile.ToString();
        }
        if (tile.TileArea != 1) continue;
        // Each obstacle id of a cell has a record, and ground still hidden has one marker.
        // HasNullObs adds 1 or 0 to the sum.
        expected += tile.attr->Ids.size() + tile.HasNullObs();
        // An obstacle is in reach exactly when it touches the ground the flood revealed.
        for (const auto& o : tile.obsDatas) {
            EXPECT_EQ(o->NotAround(), TouchesOpenGround(tile)) << tile.ToString() << " obstacle " << o->BoxId();
        }
    }
    EXPECT_EQ(slot.record.Obss.size(), expected);
    // A marker has Id 0 and time 0; a real obstacle has -1 while out of reach and 0 or more
    // afterwards.
    for (const auto& record : slot.record.Obss) EXPECT_TRUE(record.Id == 0 ? record.Time == 0 : record.Time >= -1);
    const std::string stored = TovFramework::ToJsonText(slot.record);
    // This destroys the map that m refers to, so from here on just the record is used.
    Build();
    EXPECT_EQ(TovFramework::ToJsonText(slot.record), stored);
}

TEST_P(ShippedMapTest, EachOpeningAreaStartsInReachWhereItBordersOpenGround) {
    LevelMap& m = Build();
    for (int area = 2; area <= asset.AreaNum; ++area) {
        // Opens up as much ground as play could before the next area is added, since its border
        // depends on what is clear.
        ClearAll();
        // The border is noted before the area opens. Afterwards the flood has changed the cells,
        // and it could no longer be told which ones touched open ground at the start.
        std::map<LevelTile*, bool> border;
        for (LevelTile* tile : *m.GetAreaTile(area)) {
            bool touches = false;
            for (auto [dr, dc] : LevelMap::fourDir) {
                LevelTile* next = m.GetTile(tile->Row + dr, tile->Col + dc);
                touches |= next && next->TileArea < area && next->CanFill();
            }
            border[tile] = touches;
        }
        slot.record.UnlockArea = area;
        const auto& opened = m.UnlockNextArea(area);
        EXPECT_EQ(opened.size(), border.size());
        int inReach = 0;
        for (LevelTile* tile : opened) {
            EXPECT_TRUE(tile->Unlock);
            for (const auto& o : tile->obsDatas) {
                // Skips cells merely covered by an obstacle recorded elsewhere, so it is judged by
                // the border of its own cell and counted once.
                if (o->Row() != tile->Row || o->Col() != tile->Col) continue;
                if (border[tile]) {
                    EXPECT_TRUE(o->NotAround()) << "area " << area << " " << tile->ToString();
                }
                inReach += o->NotAround();
            }
        }
        // An area with nothing in reach could not be entered, and play would stop there.
        EXPECT_GT(inReach, 0) << "area " << area << " opens out of reach";
    }
    EXPECT_TRUE(m.UnlockAll());
    ClearAll();
    // With all areas open and everything clearable gone, no obstacle may still be out of reach;
    // one that is would be shut in for good.
    for (const auto& record : slot.record.Obss) EXPECT_NE(record.Time, -1) << record.Id << " at " << record.Row << "," << record.Col;
}

TEST_P(ShippedMapTest, ADamagedSavedMapIsRepairedAndBuilds) {
    // The first build gives a sound record, to which the damage is then added piece by piece.
    Build();
    slot.record.UnlockArea = 40;
    slot.record.Tasks.resize(12);
    slot.record.Boxs.push_back({106001, 2, 3});     // an odd cell
    slot.record.Boxs.push_back({106001, -4, 0});    // off the map
    slot.record.Boxs.push_back({777777, 2, 2});     // no row
    slot.record.Obss.push_back({1001, 900, 1, {}, 0});  // off the map
    const auto lines = LogLinesOf([&] { Build(); });
    // An area count beyond the map's is cut down to the number it has, and so all its areas are
    // open below. The short task list is filled up to the 19 tasks of the table.
    EXPECT_EQ(slot.record.UnlockArea, asset.AreaNum);
    EXPECT_EQ(slot.record.Tasks.size(), 19u);
    // The cat and the three added boxes.
    EXPECT_EQ(slot.record.Boxs.size(), 4u);  // kept, though not placed
    EXPECT_EQ(slot.record.Boxs[1].Row, 2);
    EXPECT_TRUE(map->GetBoxById(106001).empty());
    for (LevelTile& tile : map->Tiles()) EXPECT_TRUE(tile.TileArea <= 0 || tile.Unlock);
    const char* expected[] = {"40 areas open", "12 star tasks", "2 saved boxes lie on no cell", "no ExploreBox row",
                              "1 saved obstacles lie on no cell"};
    // Six things are damaged but five lines expected, because the two boxes off the grid share
    // one. The exact count also catches an extra message; the order of the lines is left open.
    ASSERT_EQ(lines.size(), std::size(expected)) << ::testing::PrintToString(lines);
    for (const char* fragment : expected) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }))
            << fragment;
    }
}

TEST_P(ShippedMapTest, TwoSavedBoxesOnOneCellKeepBoth) {
    Build();
    const auto cat = asset.CatPos;
    // The cat was recorded first and keeps its cell; the box added second has to give way.
    slot.record.Boxs.push_back({106001, cat.x, cat.y});
    const auto lines = LogLinesOf([&] { Build(); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved to the nearest free cell"), std::string::npos) << lines[0];
    const auto moved = map->GetBoxById(106001);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE((std::pair{moved[0]->Row(), moved[0]->Col()}), (std::pair{cat.x, cat.y}));
    // The new place must be in the record too, or the next build would meet the same clash again.
    EXPECT_EQ(slot.record.Boxs[1].Row, moved[0]->Row());  // the record follows
}

// These are the three levels ExploreMapHelper defines. The suffix makes a failure name its level,
// as in Level101.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedMapTest, ::testing::Values(1, 101, 102),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
