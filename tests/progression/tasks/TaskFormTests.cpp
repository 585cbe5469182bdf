// The task forms on the shipped game, through touches: the hand-over between
// the task queue and the forms along every path the queue reopens by, what
// the task-complete and level-up forms pay, and the main task list.
#include <gtest/gtest.h>

#include <utility>

#include "board/grid/InputManager.h"
#include "board/grid/MapTile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/GameConstant.h"
#include "progression/MainTaskType.h"
#include "progression/NewbieForm.h"
#include "progression/tasks/MainTaskForm.h"
#include "progression/tasks/MainTaskItem.h"
#include "progression/tasks/TaskCompleteForm.h"
#include "progression/tasks/TaskCompleteSpecial.h"
#include "progression/tasks/TaskFixture.h"
#include "progression/tasks/TaskNewForm.h"
#include "progression/tasks/TaskView.h"
#include "progression/tasks/TaskViewController.h"
#include "progression/MainForm.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace {

using Type = Mossvale::MainTaskType;
// The task calls and records take the kind as a plain int, and a scoped enum does not convert by
// itself.
constexpr int Kind(Type type) { return static_cast<int>(type); }
// Form ids for the C++ checks. The scripts below spell the same numbers out as text, so a changed
// id has to be changed in both.
constexpr int Complete = 115, NewTask = 116, Level = 101, Talk = 124, List = 112;

// The result is dereferenced without a check, so `id` must be a row of the table.
const Mossvale::DRBox& Row(int id) {
    return *TovFramework::Game::DataTable->GetDataTable<Mossvale::DRBox>()->GetDataRow(id);
}

// Adds the steps that the form tests share: finish a task, pay it, follow the forms that come
// after it, and prove that the queue is open again. The steps that play touches answer an
// AssertionResult, so a failing script line reaches the test with its own message.
class TaskForms : public TaskFixture {
protected:
    // Finishes the slot's task of that kind (one report short before).
    void Finish(Type type, int id) {
        Mossvale::TaskInfo saved = Today();
        // The last two numbers are the progress and the goal, here 0 of 1, so the single report
        // below completes the task. Kinds other than Build and Key go into the random slot.
        Mossvale::MainTaskInfo task{Kind(type), id, 0, 1};
        if (type == Type::Build) saved.BuildTask = task;
        else if (type == Type::Key) saved.KeyTask = task;
        else saved.RandomTask = task;
        ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
        Tasks().MainTaskDone(Kind(type), id, 1);
    }
    ::testing::AssertionResult PayComplete() { return TapThrough(Complete, "TaskCompleteForm"); }
    // The new-task form shows `id` and closes by itself.
    ::testing::AssertionResult NewTaskShown(int id) {
        if (auto open = Script("wait-until form-open 116 within 1"); !open) return open;
        auto* form = dynamic_cast<Mossvale::TaskNewForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TaskNewForm));
        // A form of another type, or none, makes the cast answer null, which is reported as id 0.
        if (!form || form->Task().Id != id) {
            return ::testing::AssertionFailure() << "the new-task form shows " << (form ? form->Task().Id : 0);
        }
        // While the new-task form is showing, the queue must stay closed, or another form could
        // open over it. It is therefore checked before waiting for the form to close.
        if (Tasks().CanShowMainTask()) return ::testing::AssertionFailure() << "the queue opened before it closed";
        return Script("wait-until form-open 116 == false within 4");
    }
    // The tutorial overlay's last tip: tip 5 and the first animal's words on
    // the first palace; a tap on the tip closes it, and the next task follows.
    ::testing::AssertionResult TipFiveThrough() {
        // The opening quote is not closed here; each use adds the rest of the path and the closing
        // quote.
        const std::string overlay = "\"UI Form Instances/UI Group - Guide/NewbieForm/";
        if (auto open = Script("wait-until form-open 103 within 1\nexpect object-active " + overlay + "Tip_5\"\n" +
                               "expect object-active " + overlay + "AnimalTip\"");
            !open) {
            return open;
        }
        // The overlay has to hold back the next task until its tip is tapped away, so this check
        // comes before the tap.
        if (FormOpen(NewTask)) return ::testing::AssertionFailure() << "the next task showed under the tip";
        const std::string words = Mossvale::NewbieForm::GetTalk(Mossvale::NewbieForm::PalaceTalk);
        if (auto said = Script("expect text " + overlay + "AnimalTip/TipText\" == \"" + words + "\""); !said) return said;
        return Script("tap ui " + overlay + "Tip_5\"\nwait 0.1\nexpect form-open 103 == false");
    }
    // The queue is open again: nothing of it is showing and a level-up waiting opens its form.
    ::testing::AssertionResult Reopened() {
        // The order of the checks matters: with one of these forms still up, a closed queue would
        // be no surprise, so the message names the form first.
        for (int id : {Complete, NewTask, Level, Talk}) {
            if (FormOpen(id)) return ::testing::AssertionFailure() << "form " << id << " is still open";
        }
        if (!Tasks().CanShowMainTask()) return ::testing::AssertionFailure() << "the queue stays closed";
        // The flag alone would not prove that the queue works, so a real level-up is sent through
        // it. Its form stays open afterwards, which makes this a last step for a test.
        Tasks().LevelUp(2);
        return Script("wait 0.1\nexpect form-open 101");
    }
};

// The ways in which the queue is closed and has to open again, one for each case of
// TaskHandshake::Run.
enum class Path {
    TaskWithFollowUp, RandomTaskWithoutFollowUp, PalaceWithDialogue, FirstPalace, AnimalWithDialogue,
    PalacePastLastIsland, LevelUpForm, PalaceUnlockHoldingTheQueue, WitchDialogue, NewTaskOfAFinishedChain
};

// Runs one path per parameter and then asks Reopened the same question of each. The string in the
// pair becomes the test's name.
class TaskHandshake : public TaskForms, public ::testing::WithParamInterface<std::pair<const char*, Path>> {
protected:
    void Run(Path path);
};

// Each case ends where the path's last form has closed or where no form is due. A fatal assertion
// leaves Run alone, so the caller has to check for it.
void TaskHandshake::Run(Path path) {
    switch (path) {
        case Path::TaskWithFollowUp:
            // Building 1302 is followed by 1303, so two forms pass, completion and new task,
            // before the queue may open.
            ASSERT_NO_FATAL_FAILURE(Finish(Type::Build, 1302));
            ASSERT_TRUE(PayComplete());
            ASSERT_TRUE(NewTaskShown(1303));
            break;
        case Path::RandomTaskWithoutFollowUp:
            ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
            // With every area open the witch task that follows is never shown.
            Mossvale::UserInfo::CurMapInfo().UnlockTile = 35;
            // The goal is 1, so the one report on the next line completes the task.
            Tasks().AddNewMainTask(Kind(Type::Feed), 1101, 1, false);
            Tasks().MainTaskDone(Kind(Type::Feed), 1101, 1);
            ASSERT_TRUE(PayComplete());
            break;
        case Path::PalaceWithDialogue:
            ASSERT_NO_FATAL_FAILURE(Finish(Type::Build, 2701));
            ASSERT_TRUE(PayComplete());
            // The dialogue stands between the payment and the new-task form, so all three have to
            // pass in this order before the queue opens.
            ASSERT_TRUE(TalkThrough());
            ASSERT_TRUE(NewTaskShown(3302));
            break;
        case Path::FirstPalace:
            ASSERT_NO_FATAL_FAILURE(Finish(Type::Build, 1701));
            ASSERT_TRUE(PayComplete());
            // The first palace is followed by the tutorial overlay where the other palaces here
            // have a dialogue, so TalkThrough would wait in vain.
            ASSERT_TRUE(TipFiveThrough());
            ASSERT_TRUE(NewTaskShown(2302));
            break;
        case Path::AnimalWithDialogue:
            ASSERT_NO_FATAL_FAILURE(Finish(Type::Key, 2101));
            ASSERT_TRUE(PayComplete());
            ASSERT_TRUE(TalkThrough());
            ASSERT_TRUE(NewTaskShown(3502));
            break;
        case Path::PalacePastLastIsland:
            ASSERT_NO_FATAL_FAILURE(Finish(Type::Build, 11701));
            ASSERT_TRUE(PayComplete());
            ASSERT_TRUE(TalkThrough());
            // No island follows this palace, so no new-task form comes whose closing could open
            // the queue; the end of the dialogue has to do it.
            ASSERT_FALSE(FormOpen(NewTask));
            break;
        case Path::LevelUpForm:
            ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
            // No task is involved here: closing the level form has to open the queue by itself.
            Tasks().LevelUp(2);
            ASSERT_TRUE(TapThrough(Level, "LevelForm"));
            break;
        case Path::PalaceUnlockHoldingTheQueue:
            ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
            // Closes the queue by hand before the task completes, so the completion has to wait.
            Tasks().NoShowMainTask();
            Tasks().AddNewMainTask(Kind(Type::GetGold), 10, 1, false);
            Tasks().MainTaskDone(Kind(Type::GetGold), 10, 1);
            // The wait gives a completion that wrongly ignores the closed queue time to show
            // itself. NewTaskDone then lets the waiting one through.
            ASSERT_TRUE(Script("wait 0.5\nexpect form-open 115 == false"));
            Tasks().NewTaskDone();
            ASSERT_TRUE(PayComplete());
            ASSERT_TRUE(NewTaskShown(1204));
            break;
        case Path::WitchDialogue:
            ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
            // The test closes the queue and does not call NewTaskDone, so Reopened can pass only
            // if the end of the dialogue opens it.
            Tasks().NoShowMainTask();
            Mossvale::IUIExtension().OpenTalkForm(1100021, nullptr);
            ASSERT_TRUE(TalkThrough());
            break;
        case Path::NewTaskOfAFinishedChain: {
            Mossvale::TaskInfo saved = Today();
            saved.KeyTask = {Kind(Type::Key), 12502, 0, 10};
            ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
            Tasks().NoShowMainTask();
            // There is nothing to show for this key task, so no form opens. The call itself has to
            // open the queue again, or it would stay closed for good.
            Tasks().ShowNewTask(Kind(Type::Key));
            ASSERT_FALSE(FormOpen(NewTask));
            break;
        }
    }
}

TEST_P(TaskHandshake, TheQueueOpensAgainWhenThePathEnds) {
    // Without the wrapper a failed step in Run would go on to Reopened, which would then report a
    // second failure caused by the first.
    ASSERT_NO_FATAL_FAILURE(Run(GetParam().second));
    EXPECT_TRUE(Reopened());
}

// The names have to be unique and made of letters, digits and underscores, because GoogleTest
// builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Paths, TaskHandshake,
    ::testing::Values(std::pair{"ATaskWithItsFollowUp", Path::TaskWithFollowUp},
                      std::pair{"ARandomTaskWithoutAFollowUp", Path::RandomTaskWithoutFollowUp},
                      std::pair{"APalaceWithItsDialogue", Path::PalaceWithDialogue},
                      std::pair{"TheFirstPalace", Path::FirstPalace},
                      std::pair{"AnAnimalWithItsDialogue", Path::AnimalWithDialogue},
                      std::pair{"ThePalacePastTheLastIsland", Path::PalacePastLastIsland},
                      std::pair{"TheLevelUpForm", Path::LevelUpForm},
                      std::pair{"APalaceUnlockHoldingTheQueue", Path::PalaceUnlockHoldingTheQueue},
                      std::pair{"AWitchDialogue", Path::WitchDialogue},
                      std::pair{"ANewTaskOfAFinishedChain", Path::NewTaskOfAFinishedChain}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(TaskForms, ACompletedTaskPaysItsGoldAndExperienceOnceTheHintShows) {
    ASSERT_NO_FATAL_FAILURE(Finish(Type::Build, 1302));
    // Read after the task is finished but before its form is tapped, so the later differences are
    // the form's payment alone.
    const int gold = Mossvale::UserInfo::CurUser().Gold, exp = Mossvale::UserInfo::CurUser().Exp;
    // The tap comes as soon as the form opens, before ClickText is active. The form must still be
    // open 0.2 later, and the gold below must not have moved.
    ASSERT_TRUE(Script("wait-until form-open 115 within 1\ntap ui " + Form("TaskCompleteForm", "Panel") +
                       "\nwait 0.2\nexpect form-open 115"))
        << "a tap before the hint does nothing";
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold);
    auto* form = dynamic_cast<Mossvale::TaskCompleteForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TaskCompleteForm));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Special());
    EXPECT_EQ(form->TaskItemView->Info().Id, 1302);
    EXPECT_EQ(form->TaskItemView->NumShown(), "1/1");
    ASSERT_TRUE(PayComplete());
    // The expected amounts come from the task's table row. For an ordinary building, RewardExp is
    // paid as experience.
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold + Row(1302).RewardNum());
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Exp, exp + Row(1302).RewardExp());
}

// One palace or animal with what its completion form should show: `energy` is both the text on the
// panel and the amount paid, `celebration` the number the panel answers for its picture.
struct Special {
    Type type;
    int id;
    int energy;
    int celebration;
};

class SpecialComplete : public TaskForms, public ::testing::WithParamInterface<Special> {};

TEST_P(SpecialComplete, APalaceOrAnAnimalPaysGoldDiamondsAndEnergy) {
    const Special& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Finish(c.type, c.id));
    // A copy, not a reference: the payment changes the user's data, and the comparison below needs
    // the old values.
    const Mossvale::UserData before = Mossvale::UserInfo::CurUser();
    ASSERT_TRUE(Script("wait-until form-open 115 within 1"));
    auto* form = dynamic_cast<Mossvale::TaskCompleteForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TaskCompleteForm));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Special());
    EXPECT_EQ(form->SpecialPanel->CelebrationShown(), c.celebration);
    EXPECT_EQ(form->SpecialPanel->Energy()->GetText(), std::to_string(c.energy));
    ASSERT_TRUE(PayComplete());
    const Mossvale::UserData& after = Mossvale::UserInfo::CurUser();
    EXPECT_EQ(after.Gold, before.Gold + Row(c.id).RewardNum());
    // For a palace or an animal the same RewardExp column is paid as diamonds, where an ordinary
    // building pays experience.
    EXPECT_EQ(after.Diamond, before.Diamond + Row(c.id).RewardExp());
    EXPECT_EQ(after.Energy, before.Energy + c.energy);
}

// The two rows differ in more than their id: the palace takes its energy from UnlockRewardEnergy
// and expects celebration 0, the animal from UnlockAnimalRewardEnergy and celebration 1.
INSTANTIATE_TEST_SUITE_P(Pieces, SpecialComplete,
                         ::testing::Values(Special{Type::Build, 2701, Mossvale::GameConstant::UnlockRewardEnergy[1], 0},
                                           Special{Type::Key, 2101, Mossvale::GameConstant::UnlockAnimalRewardEnergy[1], 1}));

// Reaching two levels before the first form opens pays both levels, each
// with its own form, lowest first.
TEST_F(TaskForms, TwoLevelUpsInARowEachPayTheirOwnLevel) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    Mossvale::GameManager& wallet = *Mossvale::Mossvale::GameManager;
    const Mossvale::UserData before = Mossvale::UserInfo::CurUser();
    ASSERT_EQ(before.Level, 1);
    // Each call gives one point more than the level asks for. Both run with no script step between
    // them, so the second level is reached before the first form can be tapped.
    wallet.AddExp(wallet.LevelExp(1) + 1, false);
    wallet.AddExp(wallet.LevelExp(2) + 1, false);
    ASSERT_EQ(Mossvale::UserInfo::CurUser().Level, 3);
    const auto* levels = TovFramework::Game::DataTable->GetDataTable<Mossvale::DRLevel>();
    // Running totals: after the form for level 2 they hold the first reward, after the one for
    // level 3 both. Paying a level twice or out of order shows up at once, provided the two rows
    // differ.
    int gold = before.Gold, energy = before.Energy;
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Script("wait-until object-active " + Form("LevelForm", "Panel/ClickText") + " within 3\nexpect text " +
                           Form("LevelForm", "Panel/Bg/LevelText") + " == " + std::to_string(level) + "\ntap ui " +
                           Form("LevelForm", "Panel") + "\nwait 0.1"));
        // The reward for reaching a level is in the row of the level before it: level 2 pays row
        // 1, level 3 pays row 2. In this table RewardExp is paid as energy.
        const Mossvale::DRLevel* row = levels->GetDataRow(level - 1);
        ASSERT_EQ(row->RewardType(), 1);
        gold += row->RewardNum();
        energy += row->RewardExp();
        EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold);
        EXPECT_EQ(Mossvale::UserInfo::CurUser().Energy, energy);
    }
    EXPECT_EQ(Tasks().WaitingLevels(), 0u);
    // After two forms nothing may be left over, so a third level form must not open during the
    // wait.
    ASSERT_TRUE(Script("wait 0.5\nexpect form-open 101 == false"));
}

TEST_F(TaskForms, AQueuedCompletionShowsBeforeAWaitingLevelUp) {
    ASSERT_NO_FATAL_FAILURE(BootTasks(Today()));
    // With the queue closed both the level-up and the completion have to wait. The level-up is
    // sent first on purpose, so that order of arrival cannot explain the completion showing first.
    Tasks().NoShowMainTask();
    Tasks().LevelUp(2);
    Tasks().AddNewMainTask(Kind(Type::SuperMerge), 8, 1, false);
    Tasks().MainTaskDone(Kind(Type::SuperMerge), 8, 1);
    Tasks().NewTaskDone();
    ASSERT_TRUE(Script("wait 0.1\nexpect form-open 115\nexpect form-open 101 == false"));
    ASSERT_TRUE(PayComplete());
    // The level-up also waits behind the new task that follows the completion; its form opens only
    // when that one has closed.
    ASSERT_TRUE(NewTaskShown(1601));
    ASSERT_TRUE(Script("wait 0.1\nexpect form-open 101"));
}

TEST_F(TaskForms, TheColumnsRowOpensTheTaskListWhoseFindButtonPointsAtWhatToMerge) {
    Mossvale::TaskInfo saved = Today();
    // The last two numbers are progress and goal, which the column shows as 1/5 and 20/50. The key
    // slot stays empty, so the random task moves up to the second row and the third is hidden.
    saved.BuildTask = {Kind(Type::Build), 1302, 1, 5};
    saved.RandomTask = {Kind(Type::GetGold), 10, 20, 50};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Cell apart;
    // Building 1302 is made from 1301, so the button needs a 1301 on the board to point at. This
    // puts two there, one as the group and one apart.
    const std::vector<Cell> huts = PlaceGroup(1301, 1, apart);
    ASSERT_EQ(huts.size(), 1u);
    const std::string column = "\"UI Form Instances/UI Group - Main/MainForm/TaskColumn/";
    ASSERT_TRUE(Script("expect text " + column + "Task0/NumText\" == 1/5\nexpect text " + column +
                       "Task1/NumText\" == 20/50\nexpect object-active " + column + "Task2\" == false"));
    // Without this the camera would still stand over the piece PlaceGroup looked at, and the check
    // at the end would pass even if the button did nothing.
    Look(60, 20);  // the camera looks far away
    ASSERT_TRUE(Script("tap ui " + column + "Task0\"\nwait 0.5\nexpect form-open 112"));
    auto* list = dynamic_cast<Mossvale::MainTaskForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::MainTaskForm));
    ASSERT_NE(list, nullptr);
    // The list keeps three items however many tasks there are; an unused one is switched off, not
    // removed.
    ASSERT_EQ(list->Items().size(), 3u);
    EXPECT_FALSE(list->Items()[2]->GetGameObject().ActiveSelf());
    const Mossvale::MainTaskItem& build = *list->Items()[0];
    EXPECT_EQ(build.Description()->GetText(), "Make new buildings");
    EXPECT_EQ(build.FirstRewardText()->GetText(), std::to_string(Row(1302).RewardNum()));
    EXPECT_EQ(build.SecondRewardImage()->Sprite(), "UI_icon_exp");
    EXPECT_EQ(list->Items()[1]->FirstRewardText()->GetText(), "15");

    // The button has to close the list as well, and the wait leaves the camera time to arrive
    // before its position is read.
    ASSERT_TRUE(Script("tap ui " + Form("MainTaskForm", "Panel/Bg/Items/Item0/FindBtn") +
                       "\nwait 1.5\nexpect form-open 112 == false"));
    const Engine::Vec3 camera = Mossvale::Mossvale::InputManager->CameraPos();
    // Two pieces carry this id, so the expected place is the tile the board itself answers for
    // 1301, not the one returned by PlaceGroup.
    const Mossvale::MapTile* target = Board().GetMapTile(1301);
    ASSERT_NE(target, nullptr);
    const Engine::Vec3 hut = target->Pos;
    EXPECT_NEAR(camera.x, hut.x, 0.5);
    EXPECT_NEAR(camera.y, hut.y, 0.5);
}

// A new random task while the build and key rows show flies from the middle
// of the screen into the third row.
TEST_F(TaskForms, ANewRandomTaskFliesIntoTheThirdRowBesideTheBuildAndKeyRows) {
    Mossvale::TaskInfo saved = Today();
    saved.BuildTask = {Kind(Type::Build), 1302, 1, 5};
    saved.KeyTask = {Kind(Type::Key), 2502, 0, 4};
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    auto* screen = dynamic_cast<Mossvale::MainForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::MainForm));
    // ASSERT_TRUE returns on failure, so the dereference on the next line is reached with both
    // pointers set.
    ASSERT_TRUE(screen && screen->MainTaskView);
    const Mossvale::TaskViewController& column = *screen->MainTaskView;
    // Two views are in use, yet the third row already exists, switched off. The new task is
    // expected to take over that same object.
    ASSERT_EQ(column.GetAllView().size(), 2u);
    Mossvale::TaskView& third = *column.Rows()[2];
    EXPECT_FALSE(third.GetGameObject().ActiveSelf());
    // The row's resting place has to be read before the task is added, because the flight moves
    // the row away from it.
    const Engine::Vec3 place = third.GetTransform().Position();

    Tasks().AddMainTask(Kind(Type::GetGold), 10, 50);
    // The wait has to end after the row has appeared and before it has landed. A change to the
    // form's or the flight's duration moves this window.
    ASSERT_TRUE(Script("wait-until form-open 116 within 1\nwait 2.6"));
    ASSERT_EQ(column.ViewOf(Kind(Type::GetGold)), &third);
    ASSERT_TRUE(third.GetGameObject().ActiveSelf());
    EXPECT_EQ(third.Index, 2);
    EXPECT_EQ(third.NumShown(), "0/50");
    EXPECT_GT(Engine::Vec3::Distance(third.GetTransform().Position(), place), 1) << "it starts in the middle";
    // After 0.6 more the flight is over: the row is back at its place, to within 0.001, and at its
    // final scale of 0.8.
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_NEAR(Engine::Vec3::Distance(third.GetTransform().Position(), place), 0, 1e-3);
    EXPECT_NEAR(third.GetTransform().LocalScale().x, 0.8, 1e-3);
}

TEST_F(TaskForms, TheFindButtonsPointWhereTheirTableSays) {
    using Arrow = Mossvale::ArrowTipType;
    // One task and the arrows its find button should give, in order, as pairs of arrow kind and
    // id.
    struct Case {
        Type type;
        int id;
        std::vector<std::pair<Arrow, int>> arrows;
    };
    // A building or key piece in the middle of its chain points first at the piece before it, so
    // 2304 gives 2303 and 3503 gives 3502, and then at a resource. Several kinds give 0 whatever
    // the task's id: AttackWitch 5 and GetGold 10 both do.
    const std::vector<Case> cases = {
        {Type::Build, 2304, {{Arrow::Build, 2303}, {Arrow::Res, 2401}}},
        {Type::Build, 2701, {{Arrow::Res, 2401}}},
        {Type::Key, 3503, {{Arrow::Key, 3502}, {Arrow::Res, 0}}},
        {Type::Key, 3101, {{Arrow::Res, 0}}},
        {Type::MergePlant, 2204, {{Arrow::Plant, 2201}}},
        {Type::Feed, 2101, {{Arrow::Animal, 2101}}},
        {Type::AttackWitch, 5, {{Arrow::Attack, 0}}},
        {Type::CutRes, 3401, {{Arrow::Res, 3401}}},
        {Type::OpenBox, 20001, {{Arrow::Treasure, 0}}},
        {Type::SuperMerge, 8, {{Arrow::Merge, 0}}},
        {Type::GetFood, 1601, {{Arrow::Food, 1601}}},
        {Type::GetGold, 10, {{Arrow::Gold, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::pair<Arrow, int>> found;
        // FindArrows needs just the kind and the id, so no task has to be saved or started. The
        // results are copied into pairs, which can be compared as a whole.
        for (const auto& arrow : Mossvale::MainTaskItem::FindArrows(Kind(c.type), c.id)) found.emplace_back(arrow.kind, arrow.id);
        // Comparing the vectors checks number and order too, so an additional arrow or a swapped
        // pair fails. The trace above names the task id of the failing case.
        EXPECT_EQ(found, c.arrows);
    }
}

}  // namespace
