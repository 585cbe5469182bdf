// The explore map model on a small map of two areas across a channel: the
// new build and its reveal flood, a second build of the same record, the
// opening of an area across a bridge, removing obstacles, placing and
// merging boxes, and the empty-cell search.
#include <gtest/gtest.h>

#include "ExploreKit.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"
#include "tov/data/RecordJson.h"

namespace {

using namespace ExploreTest;
using Mossvale::LevelMap;
using Mossvale::LevelTile;
using Mossvale::ObsData;

using Cell = std::pair<int, int>;

// The record in the slot is what a save would hold, and the map works on it directly, so the tests
// check both the cells and the record. asset and slot are declared before map and therefore
// outlive it when the fixture is torn down.
class LevelMapRulesTest : public ::testing::Test {
protected:
    LevelMapRulesTest() : asset(ChannelMap()) { slot.record = NewRecord(1); }

    LevelMap& Build() {
        // The new map is made before the old one is destroyed. A LevelMap reference or a tile
        // pointer from an earlier Build is dead after this line.
        map = std::make_unique<LevelMap>(asset, slot.record, Level(1), Tables().Links(), slot);
        return *map;
    }
    // The time word of the obstacle standing on a cell (its first one).
    std::int64_t TimeAt(int row, int col) {
        // A time of 0 means the obstacle is in reach and -1 that it is not yet; -99 stands for a
        // cell without an obstacle, so that it matches neither.
        LevelTile* tile = map->GetTile(row, col);
        return tile && !tile->obsDatas.empty() ? tile->obsDatas.front()->Attr()->Time : -99;
    }
    // Needs a cell that exists and holds an obstacle; nothing is checked here.
    ObsData& ObsAt(int row, int col) { return *map->GetTile(row, col)->obsDatas.front(); }
    // The order of the list is kept, so comparisons with it also test the order in which the map
    // found the cells.
    static std::vector<Cell> Cells(const std::vector<LevelTile*>& tiles) {
        std::vector<Cell> cells;
        for (const LevelTile* tile : tiles) cells.emplace_back(tile->Row, tile->Col);
        return cells;
    }
    static std::vector<Cell> Cells(const LevelMap::ObsList& obstacles) {
        std::vector<Cell> cells;
        for (const auto& o : obstacles) cells.emplace_back(o->Row(), o->Col());
        return cells;
    }
    // A record with Id 0 stands for bare ground that the flood has not revealed yet; it goes when
    // the ground is reached.
    int Markers() const {
        int markers = 0;
        for (const auto& record : slot.record.Obss) markers += record.Id == 0;
        return markers;
    }

    Mossvale::ExploreInfo asset;
    RecordingSlot slot;
    std::unique_ptr<LevelMap> map;
};

TEST_F(LevelMapRulesTest, ANewMapOpensTheFirstAreaAroundTheCat) {
    LevelMap& m = Build();
    EXPECT_EQ(slot.record.UnlockArea, 1);
    EXPECT_EQ(slot.writes, 1);  // stored without writing the settings file
    EXPECT_EQ(slot.flushes, 0);
    for (LevelTile& tile : m.Tiles()) {
        // Cells with an area of 0 or less belong to no area that opens, so their Unlock flag is
        // left out.
        if (tile.TileArea > 0) {
            EXPECT_EQ(tile.Unlock, tile.TileArea == 1) << tile.ToString();
        }
    }
    ASSERT_EQ(slot.record.Boxs.size(), 1u);
    EXPECT_EQ(slot.record.Boxs[0], (Mossvale::DataBoxAttr{LevelMap::CatId, 1, 3}));
    LevelTile* cat = m.GetTile(1, 3);
    ASSERT_TRUE(cat->BoxData);
    EXPECT_EQ(cat->BoxData->BoxType(), Mossvale::LevelBoxType::Cat);
    EXPECT_EQ(cat->BoxData->Attr(), slot.record.Boxs.Shared(0));  // the datum is the record
    EXPECT_FALSE(cat->hasObs);
    // The flood from the cat revealed its four neighbours and stopped at the obstacles beyond.
    EXPECT_EQ(Markers(), 0);
    // Eleven cells are listed below, and (0, 6) holds two obstacles, which makes twelve records.
    EXPECT_EQ(slot.record.Obss.size(), 12u);
    // Cells exist where row + column is even, so the neighbours of (1, 3) are the four diagonal
    // ones.
    for (Cell open : {Cell{0, 2}, {0, 4}, {2, 2}, {2, 4}}) EXPECT_TRUE(m.GetTile(open.first, open.second)->IsEmpty());
    // The obstacles touching the revealed cells have time 0; those behind them keep -1. (1, 1)
    // touches (0, 2), while (0, 0) touches just (1, 1).
    const std::pair<Cell, std::int64_t> times[] = {
        {{1, 1}, 0},  {{1, 5}, 0},  {{3, 1}, 0},  {{3, 3}, 0},  {{3, 5}, 0},  {{0, 0}, -1},
        {{0, 6}, -1}, {{1, 7}, -1}, {{2, 0}, -1}, {{2, 6}, -1}, {{3, 7}, -1}};
    for (auto [cell, time] : times) EXPECT_EQ(TimeAt(cell.first, cell.second), time) << cell.first << "," << cell.second;
    EXPECT_EQ(m.GetTile(4, 2)->obsDatas.size(), 0u);  // area 2 gives its obstacles only when it opens
}

TEST_F(LevelMapRulesTest, ASecondBuildOfTheSameRecordChangesNothing) {
    Build();
    // The whole record is compared as text, so a repeated flood, a second cat or a changed time
    // would show.
    const std::string stored = TovFramework::ToJsonText(slot.record);
    Build();
    EXPECT_EQ(TovFramework::ToJsonText(slot.record), stored);
    EXPECT_EQ(TimeAt(1, 1), 0);
    EXPECT_EQ(map->GetTile(1, 3)->BoxData->BoxId(), LevelMap::CatId);
}

TEST_F(LevelMapRulesTest, RemovingACellsLastObstacleFloodsFromIt) {
    LevelMap& m = Build();
    // RemoveObs returns the obstacles that came into reach through this removal. Of the four
    // neighbours of (1, 1), (0, 2) and (2, 2) were open already, which leaves two.
    const auto reached = m.RemoveObs(ObsAt(1, 1));
    EXPECT_EQ(Cells(reached), (std::vector<Cell>{{0, 0}, {2, 0}}));  // in the neighbour order
    EXPECT_EQ(TimeAt(0, 0), 0);
    EXPECT_TRUE(m.GetTile(1, 1)->IsEmpty());
    EXPECT_EQ(slot.record.Obss.size(), 11u);

    // A cell with a second obstacle stays blocked.
    m.RemoveObs(ObsAt(0, 0));
    ASSERT_EQ(TimeAt(0, 6), -1);
    ObsData& first = ObsAt(0, 6);
    first.NoAround();
    // The list is empty because the second obstacle still blocks the cell, so no flood starts from
    // it.
    EXPECT_TRUE(m.RemoveObs(first).empty());
    EXPECT_TRUE(m.GetTile(0, 6)->hasObs);
    EXPECT_EQ(m.GetTile(0, 6)->obsDatas.size(), 1u);
    EXPECT_EQ(ObsAt(0, 6).BoxId(), 1002);
}

TEST_F(LevelMapRulesTest, AnOpeningAreaStartsItsBorderInReachAndFloodsAcrossTheBridge) {
    LevelMap& m = Build();
    // These three cells stand on the near side of the channel. With them cleared, area 2 borders
    // open ground.
    for (Cell cell : {Cell{3, 1}, {3, 3}, {3, 5}}) m.RemoveObs(ObsAt(cell.first, cell.second));
    // The caller raises UnlockArea before it calls UnlockNextArea, which opens the cells of the
    // area it is given.
    slot.record.UnlockArea = 2;
    const auto& opened = m.UnlockNextArea(2);
    EXPECT_EQ(opened.size(), 14u);
    EXPECT_TRUE(m.UnlockAll());
    // The expected times follow the flood: it starts at the border, crosses the bridge at (4, 2),
    // reveals bare ground such as (5, 1) and stops at the next obstacles.
    const std::pair<Cell, std::int64_t> times[] = {
        {{4, 6}, 0},   // borders open ground of area 1
        {{4, 2}, 0},   // the bridge, which borders it too
        {{5, 3}, 0},   // reached across the bridge
        {{6, 0}, 0},   // reached through the ground the flood revealed behind it
        {{6, 2}, 0},
        {{7, 1}, -1},  // inside the area
        {{6, 4}, -1},  // the house
        {{7, 3}, -1}};
    for (auto [cell, time] : times) EXPECT_EQ(TimeAt(cell.first, cell.second), time) << cell.first << "," << cell.second;
    EXPECT_TRUE(m.GetTile(5, 1)->IsEmpty());      // revealed across the bridge
    // Bare ground out of reach keeps its marker, which makes it count as blocked until the flood
    // arrives.
    EXPECT_TRUE(m.GetTile(5, 7)->HasNullObs());  // not reached yet
    EXPECT_TRUE(m.GetTile(4, 2)->IsBridge());
    // The house stands at (6, 4) and covers these three cells as well. They hold the same obstacle
    // id and are flagged isFourPlus; its own cell is not.
    for (Cell cell : {Cell{5, 5}, {6, 6}, {7, 5}}) {
        LevelTile* covered = m.GetTile(cell.first, cell.second);
        ASSERT_EQ(covered->obsDatas.size(), 1u);
        EXPECT_EQ(covered->obsDatas.front()->BoxId(), 9001);
        EXPECT_TRUE(covered->isFourPlus);
    }
    EXPECT_FALSE(m.GetTile(6, 4)->isFourPlus);
    EXPECT_EQ(slot.writes, 1);  // opening writes nothing
}

// The house has one record for its four cells, so removing it shortens the record by one and frees
// just the cell it is recorded on.
TEST_F(LevelMapRulesTest, TheHouseCoversFourCellsAndLeavesOnlyItsOwn) {
    LevelMap& m = Build();
    slot.record.UnlockArea = 2;
    m.UnlockNextArea(2);
    ObsData& house = ObsAt(6, 4);
    ASSERT_TRUE(house.IsFour());
    const size_t records = slot.record.Obss.size();
    m.RemoveObs(house);
    EXPECT_EQ(slot.record.Obss.size(), records - 1);
    EXPECT_FALSE(m.GetTile(6, 4)->hasObs);
    for (Cell cell : {Cell{5, 5}, {6, 6}, {7, 5}}) EXPECT_TRUE(m.GetTile(cell.first, cell.second)->hasObs);
}

TEST_F(LevelMapRulesTest, TheCellTests) {
    LevelMap& m = Build();
    LevelTile* cat = m.GetTile(1, 3);
    LevelTile* open = m.GetTile(0, 2);
    LevelTile* weed = m.GetTile(1, 1);
    LevelTile* water = m.GetTile(4, 0);
    LevelTile* locked = m.GetTile(5, 1);
    EXPECT_FALSE(cat->CanFill());  // a box dropped on the cat bounces back
    EXPECT_FALSE(cat->IsEmpty());
    EXPECT_TRUE(open->CanFill() && open->IsEmpty());
    EXPECT_FALSE(weed->CanFill() || weed->IsEmpty() || weed->HasNullObs());
    EXPECT_FALSE(water->CanFill() || water->IsEmpty());
    // Ground of an area that has not opened takes no box, even where no obstacle shows.
    EXPECT_FALSE(locked->CanFill() || locked->IsEmpty());
    auto box = *m.ShowBoxs({106001}, {}, 0, 2);
    EXPECT_TRUE(open->CanFill());  // the box there moves aside
    EXPECT_FALSE(open->IsEmpty());
    EXPECT_TRUE(open->SameBox(106001));
    EXPECT_FALSE(open->SameBox(106002));
    // The index is row * 1000 + column: (0, 2) gives 2 and (7, 3) gives 7003. GetMapTileDict uses
    // it as its key.
    EXPECT_EQ(open->Index(), 2);
    EXPECT_EQ(m.GetTile(7, 3)->Index(), 7003);
    // The text holds the cell, the Id of the box on it (0 without one) and a flag that is True for
    // this open cell and False for the locked one.
    EXPECT_EQ(cat->ToString(), "(1-3) " + std::to_string(cat->BoxData->Id()) + " True");
    EXPECT_EQ(locked->ToString(), "(5-1) 0 False");
}

TEST_F(LevelMapRulesTest, ASecondOpeningOfAnOpenAreaAddsNothing) {
    LevelMap& m = Build();
    slot.record.UnlockArea = 2;
    m.UnlockNextArea(2);
    const size_t records = slot.record.Obss.size();
    const auto lines = LogLinesOf([&] { m.UnlockNextArea(2); });
    // A repeated opening must not add the area's obstacles to the record a second time; it leaves
    // one log line instead.
    EXPECT_EQ(slot.record.Obss.size(), records);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("area 2 is open already"), std::string::npos) << lines[0];
    // The map has two areas, so asking for a third gives an empty list.
    EXPECT_TRUE(m.UnlockNextArea(3).empty());
}

TEST_F(LevelMapRulesTest, NewBoxesTakeTheNearestEmptyCellsOrNoneAtAll) {
    LevelMap& m = Build();
    const Engine::Vec3 from{1, 2, 3};
    // The search starts at the cat's cell, which is taken, so the boxes go to its neighbours in
    // order: (0, 2), then (0, 4).
    auto two = m.ShowBoxs({106001, 106002}, from, 1, 3);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    // A new box starts at the given point and carries its cell's position as the goal of the move.
    EXPECT_EQ((*two)[0]->ShowType, Mossvale::BoxShowType::Move);
    EXPECT_EQ((*two)[0]->Position(), from);
    EXPECT_EQ((*two)[0]->MoveToPos, m.GetTile(0, 2)->Pos);
    EXPECT_EQ((Cell{(*two)[1]->Row(), (*two)[1]->Col()}), (Cell{0, 4}));
    EXPECT_EQ(slot.record.Boxs.size(), 3u);

    const auto before = TovFramework::ToJsonText(slot.record);
    // Three boxes need three cells and two are left, so none is placed. This result is a list that
    // is present but empty; a start cell that does not exist gives no list at all.
    auto three = m.ShowBoxs({106001, 106001, 106001}, from, 1, 3);  // two cells are left
    ASSERT_TRUE(three);
    EXPECT_TRUE(three->empty());
    EXPECT_EQ(TovFramework::ToJsonText(slot.record), before);
    EXPECT_FALSE(m.ShowBoxs({106001}, from, 1, 2));  // no such cell
    // The one write is from the first build; placing boxes changes the record in memory without
    // storing it.
    EXPECT_EQ(slot.writes, 1);
}

TEST_F(LevelMapRulesTest, TheEmptyCellSearchGoesBreadthFirstAcrossWaterAndLockedGround) {
    LevelMap& m = Build();
    std::vector<LevelTile*> found;
    m.GetEmptyTile(m.GetTile(7, 1), found, 4);
    // The search passes through cells it cannot use. From (7, 1), row 2 is five diagonal steps
    // away and row 0 is seven, hence this order.
    EXPECT_EQ(Cells(found), (std::vector<Cell>{{2, 2}, {2, 4}, {0, 2}, {0, 4}}));
    found.clear();
    m.GetEmptyTile(m.GetTile(7, 1), found, 9);
    EXPECT_EQ(found.size(), 4u);  // all the map has
    found.clear();
    // An empty start cell is itself the first one found.
    m.GetEmptyTile(m.GetTile(2, 2), found, 1);
    EXPECT_EQ(Cells(found), (std::vector<Cell>{{2, 2}}));
}

TEST_F(LevelMapRulesTest, RemovingABoxFreesItsCellAndItsRecord) {
    LevelMap& m = Build();
    auto boxes = *m.ShowBoxs({102001}, {}, 1, 3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(m.GetBoxById(102001), boxes);
    // The box has to leave three places together: its cell, the lookup by id and the record, where
    // the cat alone remains.
    m.RemoveBox(*boxes[0]);
    EXPECT_TRUE(m.GetTile(0, 2)->IsEmpty());
    EXPECT_TRUE(m.GetBoxById(102001).empty());
    EXPECT_EQ(slot.record.Boxs.size(), 1u);
}

TEST_F(LevelMapRulesTest, MergingFourMakesOneOfTheNextLevelOnTheDropCellAndOneLeftOver) {
    LevelMap& m = Build();
    m.RemoveObs(ObsAt(3, 3));  // (3, 3) joins (2, 2) and (2, 4)
    auto boxes = *m.ShowBoxs({106001, 106001, 106001, 106001}, {}, 1, 3);  // (0, 2), (0, 4), (2, 2), (2, 4)
    ASSERT_EQ(boxes.size(), 4u);
    ASSERT_EQ(m.ShowBoxs({106001}, {}, 3, 3)->size(), 1u);
    std::vector<LevelTile*> group;
    m.GetSameTile(m.GetTile(0, 2), 106001, group);
    EXPECT_EQ(Cells(group), (std::vector<Cell>{{0, 2}}));  // no equal neighbour
    // The list still holds (0, 2) from the call before, and the expected result shows that
    // GetSameTile starts it anew. (2, 4) is no neighbour of (2, 2); it is found through (3, 3).
    m.GetSameTile(m.GetTile(2, 2), 106001, group);
    EXPECT_EQ(Cells(group), (std::vector<Cell>{{2, 2}, {3, 3}, {2, 4}}));

    // The box of (0, 2) dropped on (2, 2).
    LevelMap::BoxList old;
    // The dropped box is not in the group, so four boxes merge: the three of the group and the one
    // from (0, 2). For four, the counts tested below give one result and one left over.
    auto made = m.MergeSames(group, *boxes[0], old, false);
    EXPECT_EQ(old.size(), 3u);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->BoxId(), 106002);
    EXPECT_EQ(made[0]->ShowType, Mossvale::BoxShowType::New);
    EXPECT_EQ((Cell{made[0]->Row(), made[0]->Col()}), (Cell{2, 2}));
    EXPECT_EQ(made[1]->BoxId(), 106001);
    EXPECT_EQ(made[1]->ShowType, Mossvale::BoxShowType::Normal);
    EXPECT_EQ((Cell{made[1]->Row(), made[1]->Col()}), (Cell{3, 3}));
    EXPECT_TRUE(m.GetTile(0, 2)->IsEmpty());
    EXPECT_EQ(m.GetBoxById(106001).size(), 2u);  // (0, 4) and the left-over
    // Six records before the merge, less the four merged, plus the two made, leaves four.
    EXPECT_EQ(slot.record.Boxs.size(), 4u);       // with the cat
}

// From five up the vip columns count whole fives: 12 gives 2 * 2 = 4 results and 12 % 5 = 2 left
// over. Without the flag a rest of three merges too, so 8 gives 3 results and nothing left,
// against 2 and 3 with it.
TEST_F(LevelMapRulesTest, MergeCountsForPlayersAndSubscribers) {
    const struct {
        int n, results, leftOvers, vipResults, vipLeftOvers;
    } cases[] = {{3, 1, 0, 1, 0}, {4, 1, 1, 1, 1}, {5, 2, 0, 2, 0},  {6, 2, 0, 2, 1},  {7, 2, 1, 2, 2},
                 {8, 3, 0, 2, 3}, {9, 3, 0, 2, 4}, {10, 4, 0, 4, 0}, {12, 4, 1, 4, 2}, {15, 6, 0, 6, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelMap::MergeNextNum(c.n, false), c.results) << c.n;
        EXPECT_EQ(LevelMap::MergeNum(c.n, false), c.leftOvers) << c.n;
        EXPECT_EQ(LevelMap::MergeNextNum(c.n, true), c.vipResults) << c.n;
        EXPECT_EQ(LevelMap::MergeNum(c.n, true), c.vipLeftOvers) << c.n;
    }
}

TEST_F(LevelMapRulesTest, GatheringFindsTheEmptyCellsNearestThePressedBox) {
    LevelMap& m = Build();
    for (Cell cell : {Cell{0, 2}, {0, 4}, {2, 4}}) ASSERT_EQ(m.ShowBoxs({103001}, {}, cell.first, cell.second)->size(), 1u);
    auto sames = m.GetMapTileDict(103001);
    EXPECT_EQ(sames.size(), 3u);
    // The pressed box is the centre of the gathering and must not be in the list of boxes to bring
    // in.
    sames.erase(m.GetTile(0, 2)->Index());
    // The dictionary is changed by the call: of the two boxes in it, the one that can stay is
    // taken out, and what remains are the boxes to move. The returned cells are where they go.
    const auto cells = m.GetCloseSameAndNull(0, 2, 103001, sames);
    // (0, 4) is met on the way and stays; (2, 4) needs the nearest empty cell.
    EXPECT_EQ(Cells(cells), (std::vector<Cell>{{2, 2}}));
    ASSERT_EQ(sames.size(), 1u);
    EXPECT_EQ(sames.begin()->second, m.GetTile(2, 4));
    auto none = sames;
    EXPECT_TRUE(m.GetCloseSameAndNull(2, 2, 103001, none).empty());  // the pressed cell is empty
}

}  // namespace
