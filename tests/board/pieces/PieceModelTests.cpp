/*
 * Checks the piece data classes on their own, with no board or entities. Each object is built from
 * a table row and a saved record, and a PieceProgress takes the reports it sends. The id supplies
 * island and level, and the record's time word and remaining cuts decide whether the piece is
 * locked, movable or ready to merge. What differs by kind is tested through the subclasses: when
 * they report, what they become next and what they sell for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardTestKit.h"

namespace {

using BoardTest::MakeRow;
using BoardTest::RecordingProgress;
using Mossvale::BoxAttr;
using Mossvale::BoxData;
using Mossvale::BoxType;
using Mossvale::DRBox;
using Strings = std::vector<std::string>;

// Gives the constructors of all kinds one signature, so that a case table can hold them as
// std::function values. The entity id and the second argument are fixed at 1 because these tests
// do not look at them.
template <class Kind>
std::unique_ptr<BoxData> Make(const DRBox& row, BoxAttr attr, int sType, bool newAdd, Mossvale::PieceProgress& p) {
    return std::make_unique<Kind>(1, 1, attr, row, sType, newAdd, p);
}

TEST(PieceModel, ConstructionCopiesTheRecordAndSplitsTheId) {
    auto row = MakeRow(3405, BoxType::Resource);
    Mossvale::NoPieceProgress progress;
    BoxData data(7, 1, BoxAttr{12, 4, 3405, 9, 6, 1234}, *row, 0, true, progress);
    EXPECT_EQ(data.Id(), 7);
    EXPECT_EQ(data.BoxId(), 3405);
    // The id splits into thousands and the last two digits: 3405 gives index 3 and level 5. The
    // hundreds digit belongs to neither.
    EXPECT_EQ(data.Index(), 3);
    EXPECT_EQ(data.Level(), 5);
    EXPECT_EQ(data.LeftCut(), 6);
    EXPECT_EQ(data.MaxCut(), 9);
    EXPECT_EQ(data.Time(), 1234);
    EXPECT_EQ(data.Image(), "Img3405");
    EXPECT_EQ(data.Type(), BoxType::Resource);
    EXPECT_EQ(data.NextId(), 3406);
    EXPECT_EQ(data.Exp(), 16);
    EXPECT_FALSE(data.Temporary);

    data.SetRC(13, 5);
    data.CutOne();
    data.SetTime(BoxData::WaitNextCut);
    // The record is put together from the current state: the new row and column, 6 - 1 = 5 cuts
    // left and the new time. The maximum of 9 is untouched by CutOne.
    EXPECT_EQ(data.BoxAttrInfo(), (BoxAttr{13, 5, 3405, 9, 5, BoxData::WaitNextCut}));
}

TEST(PieceModel, TimeWordStates) {
    auto row = MakeRow(1401, BoxType::Resource);
    Mossvale::NoPieceProgress progress;
    struct Case {
        std::int64_t bTime;
        // An sType of 3 overrides the record's time, so even 0 or 777 ends up under a cloud.
        int sType;
        bool lock, around, cloud, canMove;
    } cases[] = {
        {0, 0, false, false, false, true},
        {5000, 0, false, false, false, true},
        {-1, 0, true, true, false, false},
        {-2, 0, true, false, true, false},
        {0, 3, true, false, true, false},     // shown under a cloud whatever the record said
        {777, 3, true, false, true, false},
    };
    for (const auto& c : cases) {
        BoxData data(1, 1, BoxAttr{0, 0, 1401, 0, 0, c.bTime}, *row, c.sType, false, progress);
        EXPECT_EQ(data.Lock(), c.lock) << c.bTime << "/" << c.sType;
        EXPECT_EQ(data.Around(), c.around) << c.bTime;
        EXPECT_EQ(data.Cloud(), c.cloud) << c.bTime;
        EXPECT_EQ(data.CanMove(), c.canMove) << c.bTime;
        // For a plain piece moving and merging go together: both are allowed exactly when it is
        // not locked.
        EXPECT_EQ(data.CanMerge(), c.canMove) << c.bTime;
    }
    // The way out of the cloud passes through the grey state, from -2 to -1 and then to free.
    BoxData data(1, 1, BoxAttr{0, 0, 1401, 0, 0, -2}, *row, 0, false, progress);
    data.CloudUnlock();
    EXPECT_TRUE(data.Around());
    data.NewUnlcok();
    EXPECT_FALSE(data.Lock());
}

TEST(PieceModel, KindsReportToTheCollectionBookWhenTheyBecomeAvailable) {
    using Factory = std::function<std::unique_ptr<BoxData>(const DRBox&, BoxAttr, int, bool, Mossvale::PieceProgress&)>;
    // Reports come from the constructor, since no other method is called. A new plant, building,
    // key or food reports, but a locked plant and an unbuilt building stay silent. Resources and
    // money report on loading too, unless a resource is locked.
    struct Case {
        const char* what;
        Factory make;
        int id;
        BoxType type;
        int leftCut;
        std::int64_t bTime;
        bool newAdd;
        // Expected calls in order, with the collection book before the task. Plant 2203 gives
        // "Plant 2 3" and then "Task 3 2203 1"; an empty list means that nothing may be reported.
        Strings calls;
    } cases[] = {
        {"new plant", Make<Mossvale::PlantBoxData>, 2203, BoxType::Plant, 0, 0, true, {"Plant 2 3", "Task 3 2203 1"}},
        {"loaded plant", Make<Mossvale::PlantBoxData>, 2203, BoxType::Plant, 0, 0, false, {}},
        {"new locked plant", Make<Mossvale::PlantBoxData>, 2203, BoxType::Plant, 0, -1, true, {}},
        {"new built building", Make<Mossvale::BuildBoxData>, 1302, BoxType::Building, 0, 0, true, {"Build 1 2", "Task 1 1302 1"}},
        {"new unbuilt building", Make<Mossvale::BuildBoxData>, 1303, BoxType::Building, 1, 0, true, {}},
        {"loaded resource", Make<Mossvale::ResBoxData>, 4403, BoxType::Resource, 5, 0, false, {"Res 4 3"}},
        {"loaded locked resource", Make<Mossvale::ResBoxData>, 4403, BoxType::Resource, 5, -1, false, {}},
        {"new key", Make<Mossvale::KeyBoxData>, 1502, BoxType::Key, 0, 0, true, {"Animal 1 2", "Task 2 1502 1"}},
        {"loaded key", Make<Mossvale::KeyBoxData>, 1502, BoxType::Key, 0, 0, false, {}},
        {"new food", Make<Mossvale::FoodBoxData>, 3601, BoxType::Food, 0, 0, true, {"Plant 3 5"}},
        {"loaded money", Make<Mossvale::MoneyBoxData>, 22004, BoxType::Money, 0, 0, false, {"Money 22 4"}},
        {"new magic ball", Make<Mossvale::AttackBoxData>, 23002, BoxType::Attack, 0, 0, true, {"Money 23 2"}},
        {"loaded magic ball", Make<Mossvale::AttackBoxData>, 23002, BoxType::Attack, 0, 0, false, {}},
        {"new palace", Make<Mossvale::PalaceBoxData>, 1701, BoxType::Palace, 0, 0, true, {}},
        {"new chest", Make<Mossvale::TreasureBoxData>, 20001, BoxType::TreasureBox, 0, 0, true, {}},
        {"new tree", Make<Mossvale::TreeBoxData>, 24001, BoxType::Tree, 0, 0, true, {}},
        {"new reward bubble", Make<Mossvale::RewardBoxData>, 1305, BoxType::Building, 0, 0, true, {}},
        {"new animal", Make<Mossvale::AnimalBoxData>, 1101, BoxType::Animal, 1, 0, true, {}},
    };
    for (const auto& c : cases) {
        auto row = MakeRow(c.id, c.type);
        // A new recorder for each case keeps the calls of one kind out of the next comparison.
        RecordingProgress progress;
        auto data = c.make(*row, BoxAttr{0, 0, c.id, 0, c.leftCut, c.bTime}, 0, c.newAdd, progress);
        EXPECT_EQ(progress.calls, c.calls) << c.what;
    }
}

TEST(PieceModel, BuildingsMergeOnlyWhenBuiltAndTheTopOneMakesThePalace) {
    RecordingProgress progress;
    struct Case {
        // A building is ready to merge when no cuts are left and it is not locked. One remaining
        // cut or a negative time is enough to stop it.
        int id, leftCut;
        std::int64_t bTime;
        bool canMerge;
        // Normally this is the id plus one. From the last building it jumps to the palace, island
        // * 1000 + 701, so 1305 leads to 1701 and 12312 to 12701. The answer is the same whether
        // or not the piece can merge now.
        int nextId;
    } cases[] = {
        {1304, 0, 0, true, 1305},
        {1305, 0, 0, true, 1701},    // island 1 tops out at level 6: level 5 is its last building
        {1305, 1, 0, false, 1701},   // not yet built
        {1305, 0, -1, false, 1701},  // grey: a locked building never merges
        {1305, 0, -2, false, 1701},  // under its cloud
        {12312, 0, 0, true, 12701},  // island 12's chain tops out at 13
        {12311, 0, 0, true, 12312},
    };
    for (const auto& c : cases) {
        auto row = MakeRow(c.id, BoxType::Building);
        Mossvale::BuildBoxData data(1, 1, BoxAttr{0, 0, c.id, 0, c.leftCut, c.bTime}, *row, 0, false, progress);
        EXPECT_EQ(data.CanMerge(), c.canMerge) << c.id;
        EXPECT_EQ(data.NextId(), c.nextId) << c.id;
    }
}

TEST(PieceModel, SalePricesBubblesAndExperience) {
    Mossvale::NoPieceProgress progress;
    auto tree = MakeRow(24001, BoxType::Tree, true, false, 25);
    auto ball = MakeRow(23001, BoxType::Attack, true, true, 40);
    auto chest = MakeRow(20001, BoxType::TreasureBox, true, true, 99);
    EXPECT_EQ(Mossvale::TreeBoxData(1, 1, BoxAttr{0, 0, 24001}, *tree, 0, false, progress).RemovePrice(), 25);
    EXPECT_EQ(Mossvale::AttackBoxData(1, 1, BoxAttr{0, 0, 23001}, *ball, 0, false, progress).RemovePrice(), 40);
    // The chest's row carries a price of 99, but its kind answers 0 regardless, unlike the tree
    // and the ball, which return the row's price.
    EXPECT_EQ(Mossvale::TreasureBoxData(1, 1, BoxAttr{0, 0, 20001}, *chest, 0, false, progress).RemovePrice(), 0);
    // Uses the ball's row to show that a bubble refuses to merge even when it is free.
    EXPECT_FALSE(Mossvale::RewardBoxData(1, 1, BoxAttr{0, 0, 23001}, *ball, 0, false, progress).CanMerge());

    // Experience grows with the level from 1 to 13, starting at 0 and reaching 10000. The ids 1200
    // and 1214 test level 0 and level 14, just outside both ends.
    struct { int id, exp; } exps[] = {{1201, 0}, {1202, 4}, {1213, 10000}, {1200, 0}, {1214, 0}};
    auto plant = MakeRow(1201, BoxType::Plant);
    for (auto e : exps) {
        // The row for 1201 serves every case, because the level is taken from the id in the record
        // and not from the row.
        BoxData data(1, 1, BoxAttr{0, 0, e.id}, *plant, 0, false, progress);
        EXPECT_EQ(data.Exp(), e.exp) << e.id;  // levels outside the table earn nothing
    }
}

}  // namespace
