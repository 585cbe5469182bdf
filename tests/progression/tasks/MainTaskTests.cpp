// The three main-task slots on the shipped game: the build and key chains
// against the chain tables, the random cycle, which reports count, and the
// merges on the island that count for the daily and main tasks.
#include <gtest/gtest.h>

#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "progression/DayTaskType.h"
#include "progression/MainTaskType.h"
#include "progression/tasks/TaskFixture.h"
#include "progression/tasks/UITaskArgs.h"

namespace {

using Type = Mossvale::MainTaskType;
// Task records and TaskManager calls carry the type as a plain int, so the enum is converted here
// at each use.
constexpr int Kind(Type type) { return static_cast<int>(type); }

// One link of a chain: finishing id has to put nextId with the goal nextMax into the slot. Both
// are checked even when nextShown is false, because the slot moves on although the form is given
// no next task.
struct Step {
    Type type;
    int id;
    int nextId;
    int nextMax;
    bool nextShown;  // the complete form gets it as its next task (not past the last island)
};

class MainTasks : public TaskFixture {
protected:
    void ExpectFollowUp(const Step& s);
};

// Finishing the slot's task puts the follow-up in the slot and queues the
// finished task with it.
void MainTasks::ExpectFollowUp(const Step& s) {
    Mossvale::TaskManager& tasks = Tasks();
    tasks.NoShowMainTask();  // the forms wait; only the slots are looked at
    // The goal is set to 2 in place of the table's own, so two reports of 1 show both the
    // half-done and the finished state.
    Mossvale::MainTaskInfo* slot = tasks.AddNewMainTask(Kind(s.type), s.id, 2, false);
    ASSERT_NE(slot, nullptr);
    // Completions from earlier steps are still waiting, so the old count is kept. It is also the
    // index of the entry that this step adds at the end.
    const std::size_t queued = tasks.WaitingCompletions();
    tasks.MainTaskDone(Kind(s.type), s.id, 1);
    EXPECT_EQ(tasks.WaitingCompletions(), queued) << "half done";
    tasks.MainTaskDone(Kind(s.type), s.id, 1);
    ASSERT_EQ(tasks.WaitingCompletions(), queued + 1);
    // The entry keeps the finished task as it was, with its full count of 2, although the slot
    // already holds the follow-up.
    const Mossvale::UITaskArgs* done = tasks.WaitingCompletion(queued);
    EXPECT_EQ(done->TaskInfo.Id, s.id);
    EXPECT_EQ(done->TaskInfo.Num, 2);
    ASSERT_EQ(done->NextInfo.has_value(), s.nextShown);
    if (s.nextShown) {
        EXPECT_EQ(done->NextInfo->Id, s.nextId);
    }
    const Mossvale::TaskInfo& info = Mossvale::UserInfo::CurTaskInfo();
    // The slot is read after the second report, because finishing the task replaces its contents.
    const Mossvale::MainTaskInfo& now = s.type == Type::Build ? info.BuildTask
                                        : s.type == Type::Key ? info.KeyTask
                                                              : info.RandomTask;
    EXPECT_EQ(now.Id, s.nextId);
    EXPECT_EQ(now.Max, s.nextMax);
    EXPECT_EQ(now.Num, 0);
}

TEST_F(MainTasks, TheBuildAndKeyChainsFollowOnAsTheirTablesSay) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    // An id is the island times 1000, plus 300 for buildings or 500 for keys, plus the level; 701
    // and 101 close an island. So 1305 is followed by 1701, and that by 2302 on the next island.
    // The rows after 11701 and 11101 lead to island 12, which the form does not show.
    const std::vector<Step> steps = {
        {Type::Build, 1302, 1303, 4, true},   {Type::Build, 1303, 1304, 3, true},
        {Type::Build, 1304, 1305, 2, true},   {Type::Build, 1305, 1701, 1, true},
        {Type::Build, 1701, 2302, 6, true},   {Type::Build, 2306, 2701, 1, true},
        {Type::Build, 2701, 3302, 7, true},   {Type::Build, 11310, 11311, 2, true},
        {Type::Build, 11311, 11701, 1, true}, {Type::Build, 11701, 12302, 12, false},
        {Type::Key, 2502, 2503, 2, true},     {Type::Key, 2503, 2101, 1, true},
        {Type::Key, 2101, 3502, 4, true},     {Type::Key, 3502, 3503, 3, true},
        {Type::Key, 3504, 3101, 1, true},     {Type::Key, 3101, 4502, 5, true},
        {Type::Key, 11508, 11509, 2, true},   {Type::Key, 11509, 11101, 1, true},
        {Type::Key, 11101, 12502, 10, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.id));
        // A failed ASSERT inside the helper leaves just the helper, so this wrapper is what ends
        // the test at the first broken link.
        ASSERT_NO_FATAL_FAILURE(ExpectFollowUp(s));
    }
}

// Walking each chain from its first task visits every island's pieces up to
// the top of its chain table, then its palace or animal.
TEST_F(MainTasks, EachChainWalksEveryIslandUpToTheTopOfItsTable) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    Tasks().NoShowMainTask();
    for (Type type : {Type::Build, Type::Key}) {
        const bool build = type == Type::Build;
        const auto& tops = build ? Mossvale::GameConstant::BuildMaxLevel : Mossvale::GameConstant::KeyMaxLevel;
        std::vector<int> expected, walked;
        // Buildings start on island 1 and keys on island 2, and both run to the last island,
        // AnimalNum.
        for (int island = build ? 1 : 2; island <= Mossvale::GameConstant::AnimalNum; ++island) {
            // The table's entry is an upper bound that is not itself visited. Island 1 gives 1302
            // to 1305 and then 1701, so its entry is 6.
            for (int level = 2; level < tops[static_cast<size_t>(island - 1)]; ++level) {
                expected.push_back(island * 1000 + (build ? 300 : 500) + level);
            }
            expected.push_back(island * 1000 + (build ? 701 : 101));
        }
        const Mossvale::TaskInfo& info = Mossvale::UserInfo::CurTaskInfo();
        // This has to be a reference to the live slot, since the loop follows the chain by reading
        // it again after each finished task; a copy would stay on the first id.
        const Mossvale::MainTaskInfo& slot = build ? info.BuildTask : info.KeyTask;
        Tasks().AddNewMainTask(Kind(type), expected.front(), 1, false);
        // The size limit ends the walk if the chain never finishes. It lets one id too many
        // through, so that a chain that is too long still fails the comparison.
        while (!Mossvale::TaskManager::ChainFinished(slot) && walked.size() <= expected.size()) {
            // The id is noted before the report, which overwrites the slot with the next task.
            walked.push_back(slot.Id);
            Tasks().MainTaskDone(Kind(type), slot.Id, slot.Max);
        }
        EXPECT_EQ(walked, expected);
    }
}

struct RandomStep {
    Type type;
    int id;
    Type next;
    int nextId;
    int nextMax;
};

// With four areas open, the first animal free and the player at level 1.
TEST_F(MainTasks, TheRandomSlotCyclesThroughItsKinds) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    ASSERT_EQ(Mossvale::UserInfo::CurUser().Level, 1);
    // The rows form a closed ring: the next type and id of a row are the type and id of the row
    // after it, and the last leads back to GetGold. The goals depend on the state named above, so
    // another level or more open areas would need other numbers.
    const std::vector<RandomStep> steps = {
        {Type::GetGold, 10, Type::MergePlant, 1204, 1}, {Type::MergePlant, 1204, Type::Feed, 1101, 3},
        {Type::Feed, 1101, Type::AttackWitch, 5, 5},    {Type::AttackWitch, 5, Type::CutRes, 1401, 3},
        {Type::CutRes, 1401, Type::OpenBox, 20001, 3},  {Type::OpenBox, 20001, Type::SuperMerge, 8, 9},
        {Type::SuperMerge, 8, Type::GetFood, 1601, 8},  {Type::GetFood, 1601, Type::GetGold, 10, 50},
    };
    Tasks().NoShowMainTask();
    for (const RandomStep& s : steps) {
        SCOPED_TRACE(std::to_string(Kind(s.type)));
        // The slot is filled anew with a goal of 1, so a single report finishes each step whatever
        // goal the previous follow-up had.
        Tasks().AddNewMainTask(Kind(s.type), s.id, 1, false);
        Tasks().MainTaskDone(Kind(s.type), s.id, 1);
        const Mossvale::MainTaskInfo& slot = Record().RandomTask;
        EXPECT_EQ(slot.Type, Kind(s.next));
        EXPECT_EQ(slot.Id, s.nextId);
        EXPECT_EQ(slot.Max, s.nextMax);
    }
    Frames(2);
    // Each of the eight finished tasks is reported once, in order, although their forms are held
    // back; the reports are read after two frames.
    EXPECT_EQ(mainReports.size(), steps.size());
    EXPECT_EQ(mainReports.front(), "GetGold");
}

TEST_F(MainTasks, AnyFinishedCutCountsForARandomCutTask) {
    Mossvale::TaskInfo saved = Today();
    // The fields are type, id, count and goal. The task names 3401 while the report below names
    // 1401, so for this kind the id does not have to match.
    saved.RandomTask = {Kind(Type::CutRes), 3401, 0, 3};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Tasks().MainTaskDone(Kind(Type::CutRes), 1401, 1);
    EXPECT_EQ(Record().RandomTask.Num, 1);
    // A report of another kind leaves the slot alone, and it sends no event either: just the cut
    // appears in the list below.
    Tasks().MainTaskDone(Kind(Type::OpenBox), 20001, 1);
    EXPECT_EQ(Record().RandomTask.Num, 1);
    Frames(2);
    EXPECT_EQ(mainTaskEvents, (std::vector<std::pair<int, int>>{{Kind(Type::CutRes), 1}}));
    EXPECT_EQ(OnDisk()->RandomTask.Num, 1);
}

TEST_F(MainTasks, WithEveryAreaOpenAWitchTaskNeverAdvancesAndIsNotShown) {
    Mossvale::TaskInfo saved = Today();
    saved.RandomTask = {Kind(Type::AttackWitch), 5, 1, 5};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    // The areas are opened after the boot, so the stored task is not affected by anything the
    // start-up does with it.
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 35;
    // A report of 4 on top of 1 would reach the goal of 5, so a count still at 1 shows that the
    // report was ignored as a whole.
    Tasks().MainTaskDone(Kind(Type::AttackWitch), 5, 4);
    EXPECT_EQ(Record().RandomTask.Num, 1);
    EXPECT_FALSE(Mossvale::TaskManager::CanProgress(Record().RandomTask));
    // Null means that there is no task to show, not that nothing was written: the slot takes the
    // task anyway.
    EXPECT_EQ(Tasks().AddNewMainTask(Kind(Type::AttackWitch), 5, 5, false), nullptr);
    EXPECT_EQ(Record().RandomTask.Id, 5) << "stored all the same";
}

TEST_F(MainTasks, AFinishedTaskIsReportedWithItsMaxAndItsFormOpensWhileTheIslandShows) {
    Mossvale::TaskInfo saved = Today();
    saved.BuildTask = {Kind(Type::Build), 1302, 3, 5};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    // The count would go from 3 to 7 with a goal of 5. The excess is not carried over, and the
    // event below reports 5.
    Tasks().MainTaskDone(Kind(Type::Build), 1302, 4);
    EXPECT_EQ(Record().BuildTask.Id, 1303);
    EXPECT_EQ(OnDisk()->BuildTask.Id, 1303);
    ASSERT_TRUE(Script("wait 0.1\nexpect form-open 115"));
    EXPECT_EQ(mainTaskEvents, (std::vector<std::pair<int, int>>{{Kind(Type::Build), 5}}));
    EXPECT_EQ(mainReports, std::vector<std::string>{"Build"});
    // While the finished task's form stands open, no further one may be shown.
    EXPECT_FALSE(Tasks().CanShowMainTask());
}

// The island's merge counts the daily merge tasks itself; the new pieces
// report themselves to the build task.
TEST_F(MainTasks, MergingThreeHutsCountsTheBuildTaskThroughTheNewHut) {
    Mossvale::TaskInfo saved = Today();
    saved.BuildTask = {Kind(Type::Build), 1302, 0, 5};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Cell apart;
    // Two huts in the group and one dragged onto them make a merge of three.
    const std::vector<Cell> group = PlaceGroup(1301, 2, apart);
    ASSERT_EQ(group.size(), 2u);
    ASSERT_TRUE(Script(Drag(apart, group.front()) + "wait 1.5"));


    // The task asks for 1302 and the merged pieces are 1301, so the count of 1 comes from the hut
    // that the merge makes, not from the three that went into it.
    EXPECT_EQ(Record().BuildTask.Num, 1);
    EXPECT_EQ(OnDisk()->BuildTask.Num, 1);
    EXPECT_EQ(mainTaskEvents, (std::vector<std::pair<int, int>>{{Kind(Type::Build), 1}}));
    EXPECT_EQ(Record().DayTasks[static_cast<int>(Mossvale::DayTaskType::MakeAnyMerge)], 1);
}

TEST_F(MainTasks, AMergeOfFiveCountsBothDailyMergeTasksAndTheSuperMergeTask) {
    Mossvale::TaskInfo saved = Today();
    saved.RandomTask = {Kind(Type::SuperMerge), 8, 0, 9};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Cell apart;
    // Four pieces in the group and the one dragged onto them make five, the size at which the
    // five-merge tasks count as well.
    const std::vector<Cell> group = PlaceGroup(1301, 4, apart);
    ASSERT_EQ(group.size(), 4u);
    ASSERT_TRUE(Script(Drag(apart, group.front()) + "wait 1.5"));

    const Mossvale::TaskInfo& info = Record();
    EXPECT_EQ(info.DayTasks[static_cast<int>(Mossvale::DayTaskType::MakeAnyMerge)], 1);
    EXPECT_EQ(info.DayTasks[static_cast<int>(Mossvale::DayTaskType::MakeFiveMerge)], 1);
    // The counters go up by one for each merge, not by the number of pieces, so one merge of five
    // moves this task from 0 to 1 of 9.
    EXPECT_EQ(info.RandomTask.Num, 1);
    EXPECT_EQ(OnDisk()->RandomTask.Num, 1);
}

}  // namespace
