// The daily task form on the shipped game, through touches: a task reached on
// the island is claimed there and its liveness opens a chest whose item ends
// up in a bundle on the island; the rows and chest rows show the record as it
// stands; a find button closes the form.
#include <gtest/gtest.h>

#include "board/bundles/ShopBoxEntity.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapTile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/DayTaskType.h"
#include "progression/tasks/DayReward.h"
#include "progression/tasks/DayTaskForm.h"
#include "progression/tasks/DayTaskItem.h"
#include "progression/tasks/DayTaskReward.h"
#include "progression/tasks/TaskFixture.h"
#include "progression/tasks/WeekTaskReward.h"
#include "progression/tasks/WeeklyReward.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"

namespace {

using Day = Mossvale::DayTaskType;
// Turns a task type into its place in DayTasks, which is also the Id that a row's Info carries.
constexpr int Index(Day type) { return static_cast<int>(type); }

class DayTaskForms : public TaskFixture {
protected:
    // The form is opened by its id, as the main screen's button does.
    Mossvale::DayTaskForm* Open() {
        Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::DayTaskForm);
        // Opening takes time, so the script waits for form 111 and a little longer before the rows
        // are read. A form that does not come within a second gives null, and callers have to
        // assert on the result.
        if (!Script("wait-until form-open 111 within 1\nwait 0.2")) return nullptr;
        return dynamic_cast<Mossvale::DayTaskForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::DayTaskForm));
    }
    // The row counts from 0 and is a place on the screen, not a task id: the rows are sorted when
    // the form opens, so the same task can stand in different rows.
    static std::string Row(int row, const std::string& part) {
        return Form("DayTaskForm", "Panel/Bg/Items/Item" + std::to_string(row) + "/" + part);
    }
    Mossvale::ShopManager& Shop() const { return *Mossvale::Mossvale::ShopManager; }
};

TEST_F(DayTaskForms, AMergeReachesATaskWhoseClaimOpensADayChestWhoseItemWaitsInABundleOnTheIsland) {
    Mossvale::TaskInfo saved = Today();
    // The record is set one step short on both counts. The merge counter stands at 8 of 9, and the
    // day's liveness at 15, so that the 5 points of the claim bring it to exactly 20, where the
    // first chest opens. The opening is claimed already, so nothing else can light the dot.
    saved.DayTasks[Index(Day::OpenGame)] = -1;
    saved.DayTasks[Index(Day::MakeAnyMerge)] = 8;
    saved.DayLiveness = 15;
    saved.WeekLiveness = 15;
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    ASSERT_FALSE(Tasks().HasDailyReward());
    Cell apart;
    // Two pieces are placed as a group and one more apart from them. Dragging the third onto the
    // group makes the three that merge.
    const std::vector<Cell> group = PlaceGroup(1301, 2, apart);
    ASSERT_EQ(group.size(), 2u);
    ASSERT_TRUE(Script(Drag(apart, group.front()) + "wait 1.5"));
    ASSERT_EQ(Record().DayTasks[Index(Day::MakeAnyMerge)], 9);
    EXPECT_TRUE(Tasks().HasDailyReward());
    EXPECT_EQ(dailyDots, std::vector<bool>{true});

    Mossvale::DayTaskForm* form = Open();
    ASSERT_NE(form, nullptr);
    // This reference is used again after the claim. That works because the claim leaves the row
    // order as it is, so the row still shows the same task.
    const Mossvale::DayTaskItem& first = *form->Items()[0];
    EXPECT_EQ(first.Info().Id, Index(Day::MakeAnyMerge)) << "the reached task comes first";
    EXPECT_EQ(first.Progress()->GetText(), "9/9");
    EXPECT_EQ(first.Button()->GetText(), "Claim");
    EXPECT_EQ(form->Items()[11]->Info().Id, Index(Day::OpenGame)) << "the claimed one comes last";
    EXPECT_FALSE(form->DayChests()->Chests()[0]->Glows());

    // The gold is read just before the touch, so the check measures the claim's own payment of 5.
    const int gold = Mossvale::UserInfo::CurUser().Gold;
    ASSERT_TRUE(Script("tap ui " + Row(0, "ClaimBtnObject") + "\nwait 0.1"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold + 5);
    EXPECT_EQ(Record().DayTasks[Index(Day::MakeAnyMerge)], -1);
    // The record has the points at once, 15 + 5 = 20, and the claim is on disk too, while the
    // form's own text waits for the flying points.
    EXPECT_EQ(Record().DayLiveness, 20);
    EXPECT_EQ(Record().WeekLiveness, 20);
    EXPECT_EQ(OnDisk()->DayTasks[Index(Day::MakeAnyMerge)], -1);
    EXPECT_TRUE(first.Completed());
    EXPECT_FALSE(first.ClaimShown());
    EXPECT_EQ(form->Items()[0]->Info().Id, Index(Day::MakeAnyMerge)) << "the rows stay where they were";
    // The points fly to the chest row; it shows them when they land.
    const std::string chest = Form("DayTaskForm", "Panel/Bg/DayTaskReward/Chest0/RewardImage");
    // Form 107 has to close before the chest row is read; the text is expected to be 20 after
    // that, not right after the claim.
    ASSERT_TRUE(Script("wait-until form-open 107 == false within 4\nwait 0.1\nexpect text " +
                       Form("DayTaskForm", "Panel/Bg/DayTaskReward/LiveText") + " == 20"));
    // Glowing means that the chest is reached, not that it is still to be taken: a taken day chest
    // goes on glowing.
    EXPECT_TRUE(form->DayChests()->Chests()[0]->Glows());
    EXPECT_FALSE(form->DayChests()->Chests()[0]->Grey());
    EXPECT_TRUE(Tasks().HasDailyReward()) << "the chest waits";

    ASSERT_TRUE(Script("tap ui " + chest + "\nwait 0.1\nexpect object-active " + chest + " == false"));
    // The first chest sets the bit with value 2, in memory and on disk, and with it gone no task
    // or chest waits, so the dot goes out.
    EXPECT_EQ(Record().DayGetNum, 2);
    EXPECT_EQ(OnDisk()->DayGetNum, 2);
    EXPECT_FALSE(Tasks().HasDailyReward());
    EXPECT_EQ(dailyDots.back(), false);
    // A second tap on the taken chest pays nothing more.
    form->DayChests()->Chests()[0]->GetReward();
    // A single bundle in the record shows that the second call added none. The bundle is recorded
    // here while the form is still open.
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs.size(), 1u);

    // The bundle is looked for on the island after the task form has closed and form 117 has come
    // and gone, since its entity is checked there and not just its record.
    ASSERT_TRUE(Script("tap ui " + Form("DayTaskForm", "Panel/Bg/CloseBtn") +
                       "\nwait 0.1\nexpect form-open 111 == false\nwait-until form-open 117 == false within 3\nwait 0.5"));
    ASSERT_EQ(Shop().MapBoxes().size(), 1u);
    EXPECT_EQ(Shop().MapBoxes().front()->Ids(), std::vector<int>{20001});
    // A separate settings object reads the save folder anew, so the check sees what was written
    // and not what the running game holds in memory.
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    const auto map = disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->RewardBoxs.size(), 1u);
    EXPECT_EQ(map->RewardBoxs.front().Ids, std::vector<int>{20001});
}

TEST_F(DayTaskForms, TheRowsAndChestsShowTheRecordAsItStands) {
    Mossvale::TaskInfo saved = Today();
    saved.DayTasks[Index(Day::OpenGame)] = -1;
    saved.DayTasks[Index(Day::CollectGold)] = 250;
    saved.DayTasks[Index(Day::MakeAnyMerge)] = 3;
    // With 110 points all five day chests are reached, which lets the loop below tell a taken
    // chest from a waiting one without any unreached ones between them.
    saved.DayLiveness = 110;
    saved.DayGetNum = 2 << 1;  // the second day chest is taken
    saved.WeekLiveness = 400;
    saved.WeekGetNum = 2 << 0;  // the first week chest is taken
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved));
    Mossvale::DayTaskForm* form = Open();
    ASSERT_NE(form, nullptr);

    // The order is reached tasks first, then running ones, then claimed ones. The counter of 250
    // is shown as 200/200: the text is capped at the need while the record keeps the full count.
    const Mossvale::DayTaskItem& gold = *form->Items()[0];
    EXPECT_EQ(gold.Info().Id, Index(Day::CollectGold));
    EXPECT_EQ(gold.Progress()->GetText(), "200/200");
    EXPECT_EQ(gold.Button()->GetText(), "Claim");
    EXPECT_EQ(gold.ButtonImage()->Sprite(), "UI_Button_1");
    const Mossvale::DayTaskItem& merges = *form->Items()[1];
    EXPECT_EQ(merges.Info().Id, Index(Day::MakeAnyMerge)) << "running tasks follow in index order";
    EXPECT_EQ(merges.Progress()->GetText(), "3/9");
    EXPECT_EQ(merges.Button()->GetText(), "Find");
    EXPECT_EQ(merges.ButtonImage()->Sprite(), "UI_Button_2");
    const Mossvale::DayTaskItem& opened = *form->Items()[11];
    // The stored counter of a claimed task is -1, but the row shows it as full, so the mark does
    // not appear on the screen.
    EXPECT_EQ(opened.Progress()->GetText(), "1/1");
    EXPECT_TRUE(opened.Completed());
    EXPECT_FALSE(opened.ClaimShown());

    const Mossvale::DayTaskReward& day = *form->DayChests();
    // This counts the reached chests, the taken one included, and so it is 5 and not 4.
    EXPECT_EQ(day.canNum, 5);
    EXPECT_FLOAT_EQ(day.Progress(), 1) << "over the top: the bar is full";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Mossvale::DayReward& chest = *day.Chests()[static_cast<size_t>(i)];
        EXPECT_TRUE(chest.Glows());
        EXPECT_TRUE(chest.GetGameObject().ActiveSelf()) << "a taken chest keeps its slot";
        // The object of a taken day chest stays active to hold its place in the row, and just its
        // picture is switched off, here at index 1.
        EXPECT_EQ(chest.Chest()->GetGameObject().ActiveSelf(), i != 1) << "its picture goes";
    }
    const Mossvale::WeekTaskReward& week = *form->WeekChests();
    EXPECT_EQ(week.Live()->GetText(), "400");
    // Week chests behave differently from day chests: a taken one is switched off as a whole. At
    // 400 points the second is reached and the third is not, which Grey tells apart.
    EXPECT_FALSE(week.Chests()[0]->GetGameObject().ActiveSelf()) << "a taken week chest goes";
    EXPECT_FALSE(week.Chests()[1]->Grey());
    EXPECT_TRUE(week.Chests()[2]->Grey());
    // A chest not reached does nothing when tapped.
    const_cast<Mossvale::WeeklyReward*>(week.Chests()[2])->Click();
    // The bits still hold just the first chest and no bundle was added, so the click was refused
    // before anything was paid.
    EXPECT_EQ(Record().WeekGetNum, 2);
    EXPECT_TRUE(Mossvale::UserInfo::CurMapInfo().RewardBoxs.empty());
}

struct Find {
    Day task;
    bool arrow;  // whether the camera is taken to a piece to work on
};

class DayTaskFind : public DayTaskForms, public ::testing::WithParamInterface<Find> {};

TEST_P(DayTaskFind, ClosesTheFormAndPointsWhereTheTaskIsDone) {
    Mossvale::TaskInfo saved = Today();
    // With every other task claimed, the one under test is the single open task and sorts into row
    // 0, where the touch below expects it.
    for (int& counter : saved.DayTasks) counter = -1;
    saved.DayTasks[Index(GetParam().task)] = 0;
    ASSERT_NO_FATAL_FAILURE(BootTasks(saved, Noon));
    // The counter left at 1 would make the task reached and its button read "Claim", so it is put
    // back to 0 before the form is opened.
    if (GetParam().task == Day::OpenGame) Record().DayTasks[Index(Day::OpenGame)] = 0;  // counted at the boot
    Look(60, 20);  // the camera looks far away
    // The position is read back from the input manager, so the later comparison does not assume
    // that the camera stopped at exactly the point asked for.
    const Engine::Vec3 away = Mossvale::Mossvale::InputManager->CameraPos();
    Mossvale::DayTaskForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Items()[0]->Info().Id, Index(GetParam().task));
    ASSERT_EQ(form->Items()[0]->Button()->GetText(), "Find");
    ASSERT_TRUE(Script("tap ui " + Row(0, "ClaimBtnObject") + "\nwait 1.5\nexpect form-open 111 == false"));
    const Engine::Vec3 camera = Mossvale::Mossvale::InputManager->CameraPos();
    // A task without a place on the island closes the form and must leave the camera where it was;
    // the building check below does not apply to it.
    if (!GetParam().arrow) {
        EXPECT_NEAR(camera.x, away.x, 1e-3);
        EXPECT_NEAR(camera.y, away.y, 1e-3);
        return;
    }
    // A merge task points at a building to merge.
    const Mossvale::MapTile* building = Board().GetMapTile(Mossvale::BoxType::Building);
    ASSERT_NE(building, nullptr);
    EXPECT_NEAR(camera.x, building->Pos.x, 0.5);
    EXPECT_NEAR(camera.y, building->Pos.y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Tasks, DayTaskFind,
                         ::testing::Values(Find{Day::OpenGame, false}, Find{Day::MakeAnyMerge, true}));

}  // namespace
