// Dragging explore boxes in the real game through touches: drops that
// push a box aside, merge a group or send the box back, the merge's counts
// and cells, its lock and hooks, the target dialogue, and the long press
// that gathers for subscribers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "ExploreBoxFixture.h"
#include "board/pieces/EffectEntity.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelTile.h"
#include "explore/entities/LevelBoxEntity.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"

namespace {

using Cell = ExploreBoxFixture::Cell;

// The cells form one connected group around Drop. Neighbours differ by one in both row and column:
// Drop {5, 9} touches A {4, 8}, {4, 10}, {6, 8} and {6, 10}, while {5, 11}, {3, 9} and {7, 9} join
// through those. Tests look at the model through BoxAt and CountOf, and at the screen through
// EntityAt and OnItsCell, because the two change at different times.
class ExploreMerge : public ExploreBoxFixture {
protected:
    static constexpr Cell A{4, 8};     // the box the finger picks up
    static constexpr Cell Drop{5, 9};  // where it is dropped
    // Cells joined to the drop cell, in the order groups are built of them.
    static constexpr Cell Group[] = {{6, 10}, {6, 8}, {5, 11}, {4, 10}, {3, 9}, {7, 9}};

    // A box of `id` on A, on the drop cell and on the first `more` cells of Group.
    static std::vector<Mossvale::DataBoxAttr> GroupOf(int id, int more) {
        // The boxes on A and Drop are always there, so the total is `more` + 2: GroupOf(Rose, 1)
        // gives the three boxes of the smallest merge.
        std::vector<Mossvale::DataBoxAttr> boxes{{id, A.row, A.col}, {id, Drop.row, Drop.col}};
        // `more` runs from 0 to 6, the length of Group; the loop itself does not check it.
        for (int i = 0; i < more; ++i) boxes.push_back({id, Group[i].row, Group[i].col});
        return boxes;
    }
    // Compares the entity's place on screen with the tile's, within a thousandth of a unit. It is
    // false when the cell has no entity, and the cell must be one that has a tile.
    bool OnItsCell(Cell cell) {
        Mossvale::LevelBoxEntity* box = EntityAt(cell.row, cell.col);
        const Mossvale::LevelTile* tile = Explore().GetTile(cell.row, cell.col);
        return box && (box->GetTransform().Position() - tile->Pos).Length() < 1e-3f;
    }
    // The world point `dx` to the right of a cell's centre, as a locator.
    std::string Beside(Cell cell, float dx) {
        const Engine::Vec3 at = Explore().GetTile(cell.row, cell.col)->Pos;
        char text[64];
        std::snprintf(text, sizeof text, "world %.3f %.3f", at.x + dx, at.y);
        return text;
    }
};

// Two equal boxes are one short of a merge, so both must survive, no higher box may appear and the
// merge count stays at 0.
TEST_F(ExploreMerge, ADropOnOneEqualBoxMergesNothingAndPushesItAside) {
    ASSERT_TRUE(Play(Seeded(GroupOf(Rose, 0))));
    ASSERT_TRUE(Drag(A, Drop));
    EXPECT_EQ(BoxAt(Drop.row, Drop.col), Rose);
    EXPECT_EQ(BoxAt(A.row, A.col), Rose) << "pushed to the nearest empty cell: the one the box came from";
    EXPECT_EQ(CountOf(Rose), 2);
    EXPECT_EQ(CountOf(Rose + 1), 0);
    EXPECT_TRUE(OnItsCell(Drop));
    EXPECT_TRUE(OnItsCell(A));
    EXPECT_EQ(Counted(4), 0);
}

TEST_F(ExploreMerge, ADropOnTwoEqualBoxesMakesOneOfTheNextLevelOnTheDropCellAfterHalfASecond) {
    ASSERT_TRUE(Play(Seeded(GroupOf(Rose, 1))));
    // Read after the map is entered and before the drag, so that the later comparison covers the
    // merge alone.
    const int exp = Mossvale::UserInfo::CurUser().Exp;
    // Written out so that the script stops 0.2 s after the drop, inside the half second in which
    // the new box is in the model but not yet on screen.
    ASSERT_TRUE(Script("drag " + At(A) + " to " + At(Drop) + " over 0.4\nwait 0.2"));
    EXPECT_FALSE(Explore().CanTouchBox()) << "touch is locked while the merge plays";
    EXPECT_EQ(BoxAt(Drop.row, Drop.col), Rose + 1) << "the model has the new box at once";
    EXPECT_EQ(EntityAt(Drop.row, Drop.col), nullptr) << "it shows after half a second";
    // A finger on another box now is refused: it pans.
    ASSERT_TRUE(Script("touch-down " + At(CatCell)));
    EXPECT_EQ(Explore().DragBoxEntity(), nullptr);
    EXPECT_TRUE(Explore().Input().DragCamera()->Enabled());
    // The refused finger is lifted first; 0.2 s and 0.5 s make 0.7 s since the drop, past the half
    // second after which the new box shows and touch is free again.
    ASSERT_TRUE(Script("touch-up\nwait 0.5"));

    EXPECT_TRUE(Explore().CanTouchBox());
    EXPECT_EQ(BoxAt(Drop.row, Drop.col), Rose + 1);
    EXPECT_EQ(BoxAt(A.row, A.col), 0);
    EXPECT_EQ(BoxAt(Group[0].row, Group[0].col), 0);
    EXPECT_EQ(CountOf(Rose), 0);
    ASSERT_NE(EntityAt(Drop.row, Drop.col), nullptr);
    EXPECT_EQ(Explore().GetBoxEntity(Rose).size(), 0u) << "the old boxes are gone from the screen";
    EXPECT_EQ(Counted(4), 1) << "one merge for the star task";
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Exp, exp) << "merges pay no experience here";
    EXPECT_NE(StoredMap().find("\"Id\":106002"), std::string::npos) << "the record is stored";
}

// Three boxes make one: with 3 under the drop there are 4 in all, giving 1 new and 1 left over;
// with 5 there are 6, giving 2 new and none left.
TEST_F(ExploreMerge, TheCountsOfANonSubscribersMerges) {
    struct Case {
        int group;  // boxes under the drop besides the dropped one
        int made;
        int left;
    } cases[] = {{3, 1, 1}, {5, 2, 0}};
    for (const auto& c : cases) {
        // GroupOf already puts one box on the drop cell, hence the minus one.
        ASSERT_TRUE(Play(Seeded(GroupOf(Rose, c.group - 1))));
        ASSERT_TRUE(Drag(A, Drop));
        EXPECT_EQ(CountOf(Rose + 1), c.made) << c.group + 1 << " boxes";
        EXPECT_EQ(CountOf(Rose), c.left) << c.group + 1 << " boxes";
        EXPECT_EQ(BoxAt(Drop.row, Drop.col), Rose + 1);
        Quit();
    }
}

// GroupOf(Rose, 6) lays eight boxes. Five of them go into two new ones and three come back
// unchanged, so five results share the eight old cells.
TEST_F(ExploreMerge, ASubscribersEightMakeTwoNewAndThreeOldOnTheDropCellFirstThenBreadthFirst) {
    ASSERT_TRUE(Play(Seeded(GroupOf(Rose, 6)), true));
    ASSERT_TRUE(Drag(A, Drop));
    // The drop cell, then its neighbours in the search's order.
    const Cell order[] = {Drop, A, {4, 10}, {6, 8}, {6, 10}};
    // Matched index by index with the cells above: the new boxes take the first places and the old
    // ones follow.
    const int expected[] = {Rose + 1, Rose + 1, Rose, Rose, Rose};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BoxAt(order[i].row, order[i].col), expected[i]) << i;
    EXPECT_EQ(CountOf(Rose + 1), 2);
    EXPECT_EQ(CountOf(Rose), 3);
    // These three lie two steps from the drop cell, so the five results run out before the search
    // gets to them.
    for (Cell freed : {Cell{5, 11}, Cell{3, 9}, Cell{7, 9}}) EXPECT_EQ(BoxAt(freed.row, freed.col), 0);
    // The model is final at once, but entities appear later, so they are counted after the merge
    // has played out.
    Settle();
    EXPECT_EQ(Explore().GetBoxEntity(Rose).size(), 3u);
    EXPECT_EQ(Explore().GetBoxEntity(Rose + 1).size(), 2u);
}

// The cat can be dragged itself, as the next test shows, yet another box dropped on it does not
// push it aside. The dropped box returns to its start in the model, on screen and in the stored
// record.
TEST_F(ExploreMerge, ABoxDroppedOnAnImmovableBoxGoesBack) {
    const Cell start{4, 12};
    ASSERT_TRUE(Play(Seeded({{Rose, start.row, start.col}}), false, start));
    ASSERT_TRUE(Drag(start, CatCell));
    EXPECT_EQ(BoxAt(CatCell.row, CatCell.col), Cat);
    EXPECT_EQ(BoxAt(start.row, start.col), Rose);
    EXPECT_TRUE(OnItsCell(start));
    EXPECT_NE(StoredMap().find("\"Row\":4,\"Col\":12"), std::string::npos);
}

TEST_F(ExploreMerge, TheCatCanBeDraggedToAFreeCell) {
    const Cell free{4, 10};
    ASSERT_TRUE(Play(Seeded({})));
    ASSERT_TRUE(Drag(CatCell, free));
    EXPECT_EQ(BoxAt(free.row, free.col), Cat);
    EXPECT_EQ(BoxAt(CatCell.row, CatCell.col), 0);
    // The map's own cat lookup must give the same entity as the lookup by cell, or code that asks
    // for the cat would work with another one.
    EXPECT_EQ(Explore().CatEntity(), EntityAt(free.row, free.col));
}

TEST_F(ExploreMerge, ATouchThatEndsOnItsOwnCellLeavesTheStoredRecordAsItWas) {
    ASSERT_TRUE(Play(Seeded(GroupOf(Rose, 0))));
    const Cell empty{4, 6};
    // Both copies are taken after the map is entered, so saves made on entering do not count as
    // changes.
    const std::string before = StoredMap();
    const auto diskBefore = OnDisk(Mossvale::SaveKeys::ExploreMap);
    // The finger really leaves the cell, rests 0.3 s over an empty one and comes back before it
    // lifts. Only the cell of the release counts, so nothing is to be stored.
    ASSERT_TRUE(Script("touch-down " + At(A) + "\nwait 0.1\ntouch-move " + At(empty) + "\nwait 0.3\ntouch-move " +
                       At(A) + "\nwait 0.1\ntouch-up\nwait 0.6"));
    EXPECT_EQ(StoredMap(), before);
    EXPECT_EQ(OnDisk(Mossvale::SaveKeys::ExploreMap), diskBefore);
    EXPECT_EQ(BoxAt(A.row, A.col), Rose);
    EXPECT_EQ(BoxAt(empty.row, empty.col), 0);
    EXPECT_TRUE(OnItsCell(A));
}

// The level's first target is three of 106006, which cannot merge.
TEST_F(ExploreMerge, TheTargetDialogueOpensOnceWhenAMergeCompletesTheFirstTargetsCount) {
    const int top = 106006;
    struct Case {
        int alreadyMade;
        bool opens;
    } cases[] = {{2, true}, {1, false}};
    // Three boxes one level below the top merge into a single top box. With 2 already lying there
    // that makes 3 and the dialogue opens; with 1 it makes 2 and it stays shut.
    for (const auto& c : cases) {
        auto boxes = GroupOf(top - 1, 1);
        for (int i = 0; i < c.alreadyMade; ++i) boxes.push_back({top, 2, 14 + 2 * i});
        ASSERT_TRUE(Play(Seeded(boxes)));
        ASSERT_TRUE(Drag(A, Drop));
        EXPECT_EQ(CountOf(top), c.alreadyMade + 1);
        const auto opened = std::count(ui.talks.begin(), ui.talks.end(), 1 * 1000 + 2000501);
        EXPECT_EQ(opened, c.opens ? 1 : 0) << c.alreadyMade;
        EXPECT_TRUE(ui.talks.size() == static_cast<size_t>(opened));
        // Emptied by hand so that the next case counts its own dialogues and not those of this
        // one.
        ui.talks.clear();
        Quit();
    }
}

// The press lasts a full second, longer than the four fifths after which a subscriber's press
// gathers, so its length is not what stops it.
TEST_F(ExploreMerge, ALongPressDoesNothingForANonSubscriber) {
    ASSERT_TRUE(Play(Seeded({{Rose, A.row, A.col}, {Rose, 2, 14}})));
    ASSERT_TRUE(Script("touch-down " + At(A) + "\nwait 1\ntouch-up\nwait 0.1"));
    EXPECT_EQ(BoxAt(2, 14), Rose);
    EXPECT_FALSE(Explore().Press().isPressStart);
}

// The times count frames of a sixtieth of a second from the touch: 17 frames are 0.283 s, 20 are
// 0.333 s, 47 are 0.783 s and 50 are 0.833 s. The checks thus stand just before and just after the
// glow's third of a second and the gathering's four fifths.
TEST_F(ExploreMerge, ASubscribersLongPressGlowsAfterAThirdOfASecondAndGathersAfterFourFifths) {
    ASSERT_TRUE(Play(Seeded({{Rose, A.row, A.col}, {Rose, 2, 14}, {Rose, 6, 16}}), true));
    ASSERT_TRUE(Script("touch-down " + At(A)));
    Frames(16);  // 0.28 s, with the frame the finger went down in
    Mossvale::LevelBoxEntity* held = EntityAt(A.row, A.col);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(Explore().Press().isPressStart);
    Frames(3);  // 0.33 s
    EXPECT_TRUE(Explore().Press().isPressStart);
    Frames(2);
    EXPECT_NE(held->GatherEntity(), nullptr) << "the glow has arrived";
    Frames(25);  // 0.78 s
    EXPECT_EQ(BoxAt(2, 14), Rose);
    Frames(3);  // 0.83 s
    EXPECT_EQ(BoxAt(2, 14), 0);
    EXPECT_EQ(BoxAt(6, 16), 0);
    // In row order onto the nearest empty cells, in the search's order.
    EXPECT_EQ(BoxAt(3, 7), Rose);
    EXPECT_EQ(BoxAt(3, 9), Rose);
    // The model has the boxes on their new cells already; the further 0.6 s lets the entities
    // arrive before their places are compared.
    ASSERT_TRUE(Script("touch-up\nwait 0.6"));
    EXPECT_TRUE(OnItsCell({3, 7}));
    EXPECT_TRUE(OnItsCell({3, 9}));
}

// The finger moves at 0.1 s, before the glow would start, and stays down past the gathering time.
// A quarter of a unit is too little to leave the cell, so the box stays put, yet it is enough to
// cancel the press.
TEST_F(ExploreMerge, AFingerThatStraysAQuarterFromTheCellsCentreStopsTheLongPress) {
    ASSERT_TRUE(Play(Seeded({{Rose, A.row, A.col}, {Rose, 2, 14}}), true));
    ASSERT_TRUE(Script("touch-down " + At(A) + "\nwait 0.1\ntouch-move " + Beside(A, 0.25f) + "\nwait 1\ntouch-up\nwait 0.1"));
    EXPECT_EQ(BoxAt(2, 14), Rose);
    EXPECT_EQ(BoxAt(A.row, A.col), Rose) << "it has not left its cell";
    EXPECT_EQ(EntityAt(A.row, A.col)->GatherEntity(), nullptr);
}

TEST_F(ExploreMerge, AGatherWithoutRoomMovesNothing) {
    // Every cell of the open area is taken.
    std::vector<Mossvale::DataBoxAttr> boxes;
    // The area is filled with boxes of another kind first, and then three of them are turned into
    // roses. That leaves no empty cell beside the held box for the other two.
    for (Cell cell : FirstArea()) boxes.push_back({108001, cell.row, cell.col});
    for (auto& box : boxes) {
        if ((box.Row == A.row && box.Col == A.col) || (box.Row == 2 && box.Col == 14) || (box.Row == 6 && box.Col == 16)) {
            box.Id = Rose;
        }
    }
    ASSERT_TRUE(Play(Seeded(boxes), true));
    ASSERT_TRUE(Script("touch-down " + At(A) + "\nwait 1\ntouch-up\nwait 0.1"));
    EXPECT_EQ(BoxAt(2, 14), Rose);
    EXPECT_EQ(BoxAt(6, 16), Rose);
}

// Two presses on one map: the second cat at {6, 16} is not drawn to the first, while the gold at
// {2, 14} moves to {3, 7}, the first free cell of the search, and remains a box.
TEST_F(ExploreMerge, ALongPressOnTheCatGathersNothingAndOnMoneyItGathersTheMoney) {
    const int gold = 103004;
    ASSERT_TRUE(Play(Seeded({{gold, A.row, A.col}, {gold, 2, 14}, {Cat, 6, 16}}), true, {4, 10}));
    ASSERT_TRUE(Script("touch-down " + At(CatCell) + "\nwait 1\ntouch-up\nwait 0.1"));
    EXPECT_EQ(BoxAt(6, 16), Cat);
    EXPECT_EQ(BoxAt(CatCell.row, CatCell.col), Cat);
    ASSERT_TRUE(Script("touch-down " + At(A) + "\nwait 1\ntouch-up\nwait 0.1"));
    EXPECT_EQ(BoxAt(2, 14), 0);
    EXPECT_EQ(BoxAt(3, 7), gold) << "gathered, not collected";
    EXPECT_EQ(BoxAt(A.row, A.col), gold);
}

}  // namespace
