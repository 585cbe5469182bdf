// The two steps of a merge: the outcome is saved at the drop, and 0.5 s later
// the new pieces appear, experience and reports follow and touch comes back.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "frame/kits/SoundID.h"
#include "progression/BadgeType.h"
#include "progression/DayTaskType.h"
#include "progression/MainTaskType.h"

namespace {

using Mossvale::BoxAttr;
using MergeTest::MergeFixture;

class MergeSequence : public MergeFixture {
protected:
    static std::vector<std::pair<int, int>> Cells(const std::vector<Mossvale::MapTile*>& tiles) {
        std::vector<std::pair<int, int>> cells;
        for (const auto* t : tiles) cells.emplace_back(t->Row, t->Col);
        return cells;
    }
    int CountOnBoard(int id) {
        int n = 0;
        for (int r = 0; r < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) n += PieceAt(r, c) && PieceAt(r, c)->BoxId() == id;
        }
        return n;
    }
    static int CountSaved(int id) {
        int n = 0;
        for (const auto& b : Mossvale::UserInfo::CurBoxInfo().Boxs) n += b.BoxId == id;
        return n;
    }
    // A column of n - 1 pieces of `id` from (10, 8) down, and the dropped one at (40, 8).
    void BuildColumn(int id, int n) {
        std::vector<BoxAttr> boxes{{40, 8, id, 0, 0, 0}};
        for (int i = 0; i < n - 1; ++i) boxes.push_back({10 + i, 8, id, 0, 0, 0});
        Build(boxes);
    }
    void MergeColumn(int id, int n) {
        BuildColumn(id, n);
        MergeColumn(n);
    }
    // Drops the piece at (40, 8) on the column.
    void MergeColumn(int n) {
        std::vector<Mossvale::MapTile*> group;
        for (int i = 0; i < n - 1; ++i) group.push_back(Tile(10 + i, 8));
        Mossvale::BoxEntity* dropped = PieceAt(40, 8);
        Tile(40, 8)->Box = nullptr;  // lifted by the drag
        input->canTouchBox = false;
        input->StartRoutine(board->MergeSame(group, dropped));
    }
};

TEST_F(MergeSequence, DropOnTwoEqualPiecesMakesTheNextLevelOnTheTargetAndSurvivesARestart) {
    Build({{4, 5, 1401, 0, 0, 0}, {5, 5, 1401, 0, 0, 0}, {10, 10, 1401, 0, 0, 0}});
    Drag({10, 10}, {{4, 5}});

    // First step: the board on disk already holds the outcome; nothing shows yet.
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int, int, int>>{{1402, 4, 5}}));
    EXPECT_FALSE(input->canTouchBox);
    EXPECT_EQ(PieceAt(4, 5), nullptr);
    EXPECT_EQ(PieceAt(5, 5), nullptr);
    EXPECT_NE(Tile(4, 5)->TempBoxData, nullptr);  // reserved for the new piece
    EXPECT_TRUE(sounds.played.empty() || sounds.played.back() != Mossvale::SoundID::Merge);
    EXPECT_TRUE(reports.calls.empty());

    Frames(20);  // 0.33 s: still flying
    EXPECT_EQ(PieceAt(4, 5), nullptr);
    Frames(20);
    ASSERT_NE(PieceAt(4, 5), nullptr);
    EXPECT_EQ(PieceAt(4, 5)->BoxId(), 1402);
    EXPECT_EQ(CountOnBoard(1401), 0);
    EXPECT_TRUE(input->canTouchBox);
    EXPECT_EQ(sounds.played.back(), Mossvale::SoundID::Merge);
    EXPECT_EQ(reports.calls, (std::vector<std::string>{
                                 "day " + std::to_string(int(Mossvale::DayTaskType::MakeAnyMerge)) + " 1",
                                 "badge " + std::to_string(int(Mossvale::BadgeType::Merge)) + " 1"}));

    Rebuild();
    ASSERT_NE(PieceAt(4, 5), nullptr);
    EXPECT_EQ(PieceAt(4, 5)->BoxId(), 1402);
    EXPECT_EQ(CountOnBoard(1401), 0);
}

TEST_F(MergeSequence, GroupSizesGiveTheirCountsAndBigMergesCountAsSuperMerges) {
    struct Case {
        int n, made, left;
    };
    for (Case c : {Case{3, 1, 0}, Case{4, 1, 1}, Case{5, 2, 0}, Case{7, 2, 1}, Case{15, 6, 0}}) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        reports.calls.clear();
        MergeColumn(1401, c.n);
        EXPECT_EQ(CountSaved(1402), c.made);
        EXPECT_EQ(CountSaved(1401), c.left);
        Frames(40);
        EXPECT_EQ(CountOnBoard(1402), c.made);
        EXPECT_EQ(CountOnBoard(1401), c.left);
        ASSERT_NE(PieceAt(10, 8), nullptr);
        EXPECT_EQ(PieceAt(10, 8)->BoxId(), 1402);  // the first new piece stands on the target
        const bool super = c.n >= 5;
        EXPECT_EQ(reports.calls.size(), super ? 4u : 2u);
        if (super) {
            EXPECT_EQ(reports.calls[0], "day " + std::to_string(int(Mossvale::DayTaskType::MakeFiveMerge)) + " 1");
            EXPECT_EQ(reports.calls[1], "main " + std::to_string(int(Mossvale::MainTaskType::SuperMerge)) + " 8 1");
        }
    }
}

TEST_F(MergeSequence, SubscribersKeepMoreLeftOvers) {
    Subscribe();
    MergeColumn(1401, 6);
    EXPECT_EQ(CountSaved(1402), 2);
    EXPECT_EQ(CountSaved(1401), 1);
}

class GreyPalace final : public Mossvale::BoxEntity {
public:
    bool IsFour() const override { return true; }
    void UnlockPlace() override { ++built; }
    int built = 0;
};

TEST_F(MergeSequence, TopBuildingsBuildThePalaceAndKeepTheRest) {
    BuildColumn(1305, 4);
    auto* grey = Place<GreyPalace>(30, 10, 1701);
    ASSERT_EQ(board->GetGrayPalace(1701), grey);
    MergeColumn(4);
    EXPECT_EQ(grey->built, 1);
    // The flying palace is never saved; three buildings are used, one stays.
    EXPECT_EQ(CountSaved(1306), 0);
    EXPECT_EQ(CountSaved(1305), 1);
    ASSERT_NE(Tile(10, 8)->TempBoxData, nullptr);
    EXPECT_EQ(Tile(10, 8)->TempBoxData->BoxId(), 1701);
    EXPECT_EQ(Tile(10, 8)->TempBoxData->LeftCut(), -1);
    Frames(40);
    EXPECT_EQ(CountOnBoard(1305), 1);
    EXPECT_TRUE(input->canTouchBox);
}

TEST_F(MergeSequence, DuringTheCandyEventEveryNewBuildingBringsACandy) {
    candy.doing = true;
    MergeColumn(1302, 3);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int, int, int>>{{1303, 10, 8}, {80201, 9, 8}}));

    MergeColumn(1401, 3);  // not a building: no candy
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int, int, int>>{{1402, 10, 8}}));
}

// A building under its cloud or grey beside two equal free ones is neither
// shaken by the preview nor drawn into the merge: it stays where it was.
TEST_F(MergeSequence, ALockedBuildingStaysOutOfTheGroup) {
    for (std::int64_t locked : {Mossvale::BoxData::CloudTime, Mossvale::BoxData::AroundTime}) {
        SCOPED_TRACE(locked);
        Build({{4, 5, 1302, 0, 0, 0}, {5, 5, 1302, 0, 0, 0}, {6, 5, 1302, 0, 0, locked}, {10, 10, 1302, 0, 0, 0}});
        input->SetMoveBox(PieceAt(10, 10));
        input->SetCurTouchPos(Tile(4, 5)->Pos);
        EXPECT_EQ(Cells(input->curSames), (std::vector<std::pair<int, int>>{{4, 5}, {5, 5}}));
        input->UpDoneBox(1);
        EXPECT_EQ(Saved(), (std::vector<std::tuple<int, int, int>>{{1302, 6, 5}, {1303, 4, 5}}));
        Frames(40);
        ASSERT_NE(PieceAt(6, 5), nullptr);
        EXPECT_EQ(PieceAt(6, 5)->BoxId(), 1302);
        EXPECT_EQ(PieceAt(6, 5)->Data()->Time(), locked);
    }
}

}  // namespace
