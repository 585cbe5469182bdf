// The star tasks of an explore map in the real game headless: the counts
// the map's deeds make, the task form's rows and claims through touches,
// the score flight to the track, the track's cells and fill, and the task
// dot of the explore screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DropFlightWatch.h"
#include "ExploreBoxFixture.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreDropForm.h"
#include "explore/ExploreMapHelper.h"
#include "explore/ExploreTipChangeEventArgs.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/tasks/ExploreTask.h"
#include "explore/tasks/ExploreTaskForm.h"
#include "explore/tasks/ExploreTaskItem.h"
#include "explore/tasks/ExploreTaskReward.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "tov/core/EventPool.h"
#include "tov/data/LocalizationManager.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::ExploreTaskForm;
using Mossvale::Vector3Int;

// Ends with a slash, so child names are appended directly.
constexpr const char* Form = "UI Form Instances/UI Group - Default/ExploreTaskForm/Panel/Bg/";

// `row` is the position in the list, not a task id; which task stands there depends on what was
// claimable when the form opened.
std::string RowPath(int row) { return std::string(Form) + "Tasks/Content/Task" + std::to_string(row); }
std::string CellPath(int cell) { return std::string(Form) + "Track/Content/Reward" + std::to_string(cell); }
// A missing text gives a readable mismatch instead of a crash.
std::string TextOf(const Engine::Text* text) { return text ? text->GetText() : "<none>"; }
// A task entry as count, stars and track claim.
std::string AsText(const Vector3Int& v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

TEST(ExploreTaskTrack, TheFillAndTheScrollFollowTheCurrentCell) {
    const auto& scores = Mossvale::ExploreMapHelper::TaskScores();
    // The fill is (current + share of the way through that cell) / 10. Score 50 lies halfway
    // between the thresholds 30 and 70, so cell 1 gives (1 + 0.5) / 10 = 0.15. A current cell of
    // -1 means a full bar, whatever the score.
    struct Case { int score, current; float fill; };
    for (const Case c : {Case{0, 0, 0}, Case{15, 0, 0.05f}, Case{50, 1, 0.15f}, Case{530, 9, 0.95f}, Case{570, 9, 1},
                         Case{100, -1, 1}}) {
        EXPECT_NEAR(ExploreTaskForm::FillFor(c.score, c.current, scores), c.fill, 1e-5f) << c.score;
    }
    EXPECT_FLOAT_EQ(ExploreTaskForm::ScrollFor(0), 0);
    // Each cell moves the scroll by 120 of a range of 680: cell 3 gives 360 / 680, while cell 9
    // would give 1080 / 680 and is held at 1.
    EXPECT_FLOAT_EQ(ExploreTaskForm::ScrollFor(3), 360.0f / 680.0f);
    EXPECT_FLOAT_EQ(ExploreTaskForm::ScrollFor(9), 1) << "clamped";
    EXPECT_FLOAT_EQ(ExploreTaskForm::ScrollFor(-1), 1) << "no current cell";
}

// Tests start from a seeded record, open the form through the screen's button and compare what it
// shows with the live map record. OpenTasks must succeed before Row or TrackCell is used, because
// both go through `form`. In an entry, x is the task's count and y its claimed stars, but z
// belongs to the track cell with the same index and has nothing to do with that task.
class ExploreTasks : public ExploreBoxFixture {
protected:
    // Level 1's record with these task entries and this score.
    static Mossvale::MapData WithTasks(std::vector<std::pair<int, Vector3Int>> entries, int score = 0) {
        Mossvale::MapData map = Seeded({});
        // `index` is the position in Tasks, not the task id: index 0 is task 1 and index 6 is task
        // 7, but further on the ids leave gaps.
        for (const auto& [index, entry] : entries) map.Tasks[static_cast<size_t>(index)] = entry;
        // TaskNum is the score that moves the track.
        map.TaskNum = score;
        return map;
    }
    ::testing::AssertionResult OpenTasks() {
        auto opened = Script("tap ui \"" + std::string(ExploreScene::Screen) + "/TaskBtn\"\nwait 0.4\nexpect form-open 156");
        if (!opened) return opened;
        // Fetched again on each opening, so `form` points to the window now on screen.
        form = dynamic_cast<ExploreTaskForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreTaskForm));
        if (!form) return ::testing::AssertionFailure() << "no task form";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult CloseTasks() { return Script("tap ui \"" + std::string(Form) + "CloseBtn\"\nwait 0.4"); }
    ::testing::AssertionResult TapRow(int row) { return Script("tap ui \"" + RowPath(row) + "\"\nwait 0.1"); }
    // Taps a row's claim and lets its score flight land.
    ::testing::AssertionResult ClaimRow(int row) { return Script("tap ui \"" + RowPath(row) + "\"\nwait 1.5"); }
    ::testing::AssertionResult TapCell(int cell) { return Script("tap ui \"" + CellPath(cell) + "\"\nwait 0.1"); }
    // Unchecked: `form` must be set and the row must exist. TrackCell has the same needs.
    const Mossvale::ExploreTaskItem& Row(int row) const { return *form->TaskItems()[static_cast<size_t>(row)]; }
    const Mossvale::ExploreTaskReward& TrackCell(int cell) const { return *form->TaskRewards()[static_cast<size_t>(cell)]; }
    int Score() { return Explore().CurMapData().TaskNum; }
    // Returns a copy from the live record, so it shows a claim even before the form's flight has
    // landed.
    Vector3Int Entry(int index) { return Explore().CurMapData().Tasks[static_cast<size_t>(index)]; }
    bool Dot() {
        Engine::GameObject* dot = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/TaskBtn/Tip");
        // Also false when a parent of the dot is hidden, not only the dot itself.
        return dot && dot->ActiveInHierarchy();
    }
    // The icons the drop flight shows now; -1 when it is not open.
    int FlyingIcons() {
        auto* flight = dynamic_cast<Mossvale::ExploreDropForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreDropForm));
        if (!flight) return -1;
        int shown = 0;
        // The images stay in the list whether shown or not, so only the active ones are counted.
        for (const Engine::Image* icon : flight->Images()) shown += icon->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Records the task dot events fired from now on.
    void RecordDots() {
        auto* events = TovFramework::Game::Event;
        subscription = events->Subscribe<Mossvale::ExploreTipChangeEventArgs>(
            [this](const void*, Mossvale::ExploreTipChangeEventArgs& e) {
                // The event serves other dots as well; only those with the task index are kept, in
                // the order they were fired.
                if (e.Index == Mossvale::ExploreTipChangeEventArgs::TaskIndex) dots.push_back(e.Show);
            });
    }
    ~ExploreTasks() override {
        // The handler captures `this`, so it must be removed before the fixture is gone. A
        // subscription of 0 means RecordDots was not called, and the event pool may already have
        // been shut down.
        if (subscription && TovFramework::Game::Event) {
            TovFramework::Game::Event->Unsubscribe(Mossvale::ExploreTipChangeEventArgs::EventId, subscription);
        }
    }

    // Not owned; set by OpenTasks and not cleared when the form closes.
    ExploreTaskForm* form = nullptr;
    std::vector<bool> dots;
    TovFramework::EventSubscription subscription = 0;
};

TEST_F(ExploreTasks, ANewMapShowsTheNineteenTasksAtNothingWithTheFirstCellCurrent) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    // Entering a new map starts a talk, which has to end before the task button is tapped.
    ASSERT_TRUE(EndTalk());
    EXPECT_EQ(Explore().Task().AllTasks().size(), 19u);
    EXPECT_FALSE(Dot());
    ASSERT_TRUE(OpenTasks());
    const auto& kinds = Mossvale::ExploreMapHelper::AllTasks();
    // Level 1's thresholds, in the same order as the kinds; x is the count for the first star.
    const auto& nums = Mossvale::ExploreMapHelper::TaskNums().at(1);
    // The form may hold more row objects than there are tasks; only the first 19 are looked at.
    ASSERT_GE(form->TaskItems().size(), 19u);
    for (int i = 0; i < 19; ++i) {
        const auto& row = Row(i);
        ASSERT_NE(row.Task(), nullptr);
        EXPECT_EQ(row.Task()->Info().Id, kinds[static_cast<size_t>(i)].Id) << "the kinds' order";
        EXPECT_EQ(TextOf(row.Progress()), "0/" + std::to_string(nums[static_cast<size_t>(i)].x)) << i;
        EXPECT_EQ(row.StarsShown(), 3);
        EXPECT_EQ(row.StarsDone(), 0);
        EXPECT_FALSE(row.CanClaim());
        EXPECT_EQ(TextOf(row.Get()), Mossvale::WuiParts::Localised("Reward"));
        EXPECT_EQ(TextOf(row.Reward()), "5");
        EXPECT_EQ(row.Frame()->Sprite(), Mossvale::ExploreTaskItem::WaitFrame);
        EXPECT_FALSE(row.Icon()->Sprite().empty()) << "task " << row.Task()->Info().Id << " has its picture";
    }
    EXPECT_EQ(TextOf(Row(0).Description()), Mossvale::WuiParts::Localised("Clear weeds"));
    const auto& texts = *TovFramework::Game::Localization;
    // This description is a pattern filled with the item's name, so both parts are localised
    // before comparing.
    EXPECT_EQ(TextOf(Row(10).Description()), texts.GetString("Get something", texts.GetString("Fodder")));
    // Compared by address: the current cell is the very object in the track's list. It shows score
    // and threshold, the others the threshold alone.
    ASSERT_EQ(form->CurrentCell(), &TrackCell(0));
    EXPECT_EQ(TextOf(TrackCell(0).Score()), "0/30");
    EXPECT_EQ(TextOf(TrackCell(1).Score()), "70");
    EXPECT_EQ(TextOf(TrackCell(9).Reward()), "100");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(TrackCell(i).Glows()) << i;
    EXPECT_FLOAT_EQ(form->Fill(), 0);
    EXPECT_FLOAT_EQ(form->ScrollPosition(), 0);
}

TEST_F(ExploreTasks, WeedsAtSixtyFiveClaimFiveThenTenThenWaitForNinety) {
    // The thresholds for weeds are 30, 60 and 90. A count of 65 has passed two, so two claims are
    // waiting, worth 5 and 10.
    ASSERT_TRUE(Play(WithTasks({{0, {65, 0, 0}}})));
    EXPECT_TRUE(Dot()) << "set silently at the load, read by the screen";
    ASSERT_TRUE(OpenTasks());
    ASSERT_EQ(Row(0).Task()->Info().Id, 1) << "the claimable row first";
    EXPECT_EQ(Row(1).Task()->Info().Id, 2);
    EXPECT_TRUE(Row(0).CanClaim());
    EXPECT_EQ(TextOf(Row(0).Get()), Mossvale::WuiParts::Localised("Claim"));
    EXPECT_EQ(Row(0).Frame()->Sprite(), Mossvale::ExploreTaskItem::ClaimFrame);

    // TapRow waits only 0.1 seconds, so the checks below see the icons still in flight. The record
    // already holds the points; the track's number follows when they land.
    ASSERT_TRUE(TapRow(0));
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Entry(0), (Vector3Int{65, 1, 0}));
    EXPECT_EQ(FlyingIcons(), 5) << "one icon a point";
    EXPECT_TRUE(Row(0).CanClaim()) << "65 passed the second threshold too";
    EXPECT_EQ(TextOf(Row(0).Progress()), "65/60");
    EXPECT_EQ(TextOf(Row(0).Reward()), "10");
    EXPECT_EQ(Row(0).StarsDone(), 1);
    const ExploreScene::DropLandings landed = ExploreScene::FollowDropFlights(*app, 2);
    const Engine::GameObject* track = app->GetWorld().Find(std::string(Form) + "ScoreTrans");
    ASSERT_NE(track, nullptr);
    // Without this check the loop would pass when no landing was seen at all.
    EXPECT_FALSE(landed.spots.empty());
    for (const Engine::Vec3& spot : landed.spots) {
        EXPECT_NEAR(spot.x, track->GetTransform().Position().x, 0.5) << "on the track's score mark";
        EXPECT_NEAR(spot.y, track->GetTransform().Position().y, 0.5);
    }
    ASSERT_TRUE(Script("wait 0.3"));
    EXPECT_EQ(TextOf(TrackCell(0).Score()), "5/30") << "the flight landed on the track";

    ASSERT_TRUE(ClaimRow(0));
    EXPECT_EQ(Score(), 15);
    EXPECT_EQ(Entry(0), (Vector3Int{65, 2, 0}));
    // 65 is below 90, so the row goes back to waiting and shows the third star's reward.
    EXPECT_FALSE(Row(0).CanClaim());
    EXPECT_EQ(TextOf(Row(0).Progress()), "65/90");
    EXPECT_EQ(TextOf(Row(0).Get()), Mossvale::WuiParts::Localised("Reward"));
    EXPECT_EQ(TextOf(Row(0).Reward()), "15");
    EXPECT_EQ(Row(0).Frame()->Sprite(), Mossvale::ExploreTaskItem::WaitFrame);
    // Claiming does not sort the rows again, so the same row index can be tapped twice in a row.
    // The order is made anew when the form opens.
    EXPECT_EQ(Row(0).Task()->Info().Id, 1) << "the row keeps its place";
    EXPECT_FALSE(Dot());

    // Taps a row that cannot claim; score and stars must stay as they are.
    ASSERT_TRUE(ClaimRow(0));
    EXPECT_EQ(Score(), 15) << "the third star waits for 90";
    EXPECT_NE(StoredMap().find("\"TaskNum\":15"), std::string::npos) << "the claims are stored";

    ASSERT_TRUE(CloseTasks());
    // The restart drops what is in memory, so score and stars must come back from the save.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Score(), 15);
    EXPECT_EQ(Entry(0), (Vector3Int{65, 2, 0}));
}

TEST_F(ExploreTasks, TheDotRisesOnceAndClearsWithTheLastWaitingStar) {
    ASSERT_TRUE(Play(WithTasks({})));
    // Called after the load, so `dots` holds only what the counting and claiming below fire.
    RecordDots();
    // Task 1 goes to 30 and then to 70, passing two thresholds, and task 2 reaches its first. The
    // dot is already up after the first call, so the other two must fire nothing.
    Explore().Task().AddNum(1, 30);
    Explore().Task().AddNum(1, 40);
    Explore().Task().AddNum(2, 30);
    Frames(2);
    EXPECT_EQ(dots, std::vector<bool>{true});
    EXPECT_TRUE(Dot());
    EXPECT_EQ(StoredMap().find("\"x\":70"), std::string::npos) << "counting writes nothing";
    ASSERT_TRUE(OpenTasks());
    ASSERT_TRUE(ClaimRow(0));  // weeds' first star; 70 waits for its second
    ASSERT_TRUE(ClaimRow(0));
    Frames(2);
    // The weeds have nothing left to claim, but task 2 has. Neither a false nor a second true may
    // be fired while a star waits.
    EXPECT_EQ(dots, std::vector<bool>{true}) << "the stones still wait";
    ASSERT_EQ(Row(1).Task()->Info().Id, 2);
    ASSERT_TRUE(ClaimRow(1));
    Frames(2);
    EXPECT_EQ(dots, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Dot());
    // 5 and 10 for the two stars of the weeds, 5 for the first star of task 2.
    EXPECT_EQ(Score(), 20);
}

TEST_F(ExploreTasks, TheThirdStarHidesTheRewardAndOpeningAgainPutsTheClaimableFirst) {
    // Index 3 is task 4, with its third star ready; index 6 is task 7, with its first. The score
    // of 50 puts the track halfway through cell 1.
    ASSERT_TRUE(Play(WithTasks({{3, {220, 2, 0}}, {6, {3, 0, 0}}}, 50)));
    ASSERT_TRUE(OpenTasks());
    ASSERT_EQ(Row(0).Task()->Info().Id, 4);
    ASSERT_EQ(Row(1).Task()->Info().Id, 7);
    // After the claimable rows the others follow in the kinds' order, starting with task 1.
    EXPECT_EQ(Row(2).Task()->Info().Id, 1);
    ASSERT_EQ(form->CurrentCell(), &TrackCell(1));
    EXPECT_NEAR(form->Fill(), 0.15f, 1e-5f);
    ASSERT_TRUE(ClaimRow(0));
    // 50 and 15 for the third star; the next claim adds 5 and lands exactly on the threshold of
    // 70.
    EXPECT_EQ(Score(), 65);
    EXPECT_FALSE(Row(0).RewardShown());
    EXPECT_EQ(Row(0).StarsDone(), 3);
    EXPECT_EQ(TextOf(Row(0).Progress()), "220/220");
    ASSERT_TRUE(ClaimRow(1));
    EXPECT_EQ(Score(), 70);
    EXPECT_TRUE(TrackCell(1).Glows()) << "the score reached the second cell";
    // Reaching a threshold is enough to move on: at 70 the current cell is 2 with nothing of it
    // filled, so the bar stands at 2 / 10.
    ASSERT_EQ(form->CurrentCell(), &TrackCell(2));
    EXPECT_EQ(TextOf(TrackCell(2).Score()), "70/115");
    EXPECT_NEAR(form->Fill(), 0.2f, 1e-5f);

    ASSERT_TRUE(CloseTasks());
    // Counted while the form is closed, so the new order can only come from opening it again.
    Explore().Task().AddNum(2, 30);
    ASSERT_TRUE(OpenTasks());
    EXPECT_EQ(Row(0).Task()->Info().Id, 2) << "claimable first again";
    EXPECT_EQ(Row(1).Task()->Info().Id, 1);
    // The order is now 2, 1, 3, 4: a finished task is not moved to the end.
    EXPECT_EQ(Row(3).Task()->Info().Id, 4) << "the finished task among the others, in the kinds' order";
}

TEST_F(ExploreTasks, AFullTrackPaysEachCellOnce) {
    // 570 is the last cell's threshold, so all ten cells can be claimed.
    ASSERT_TRUE(Play(WithTasks({}, 570)));
    ASSERT_TRUE(OpenTasks());
    ASSERT_EQ(form->CurrentCell(), &TrackCell(9)) << "the last cell stays current";
    EXPECT_FLOAT_EQ(form->Fill(), 1);
    EXPECT_FLOAT_EQ(form->ScrollPosition(), 1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(TrackCell(i).CanClaim()) << i;
    const int diamonds = Diamonds();
    const int energy = Mossvale::UserInfo::CurUser().Energy;
    // The last cell is claimed first: a cell does not wait for those before it.
    ASSERT_TRUE(TapCell(9));
    EXPECT_EQ(Diamonds(), diamonds + 100);
    // Both records are read from disk right after the tap, with no leave or quit between. If only
    // one were written, a restart could lose the pay or allow it twice.
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->Tasks[9].z, 1) << "the claim is written";
    const auto user = UserOnDisk();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Diamond, diamonds + 100) << "with its pay";
    EXPECT_TRUE(TrackCell(9).DoneShown());
    EXPECT_FALSE(TrackCell(9).Glows());
    // The claim flag is already set, so the second tap must pay nothing.
    ASSERT_TRUE(TapCell(9));
    EXPECT_EQ(Diamonds(), diamonds + 100) << "once";
    ASSERT_TRUE(TapCell(8));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Energy, energy + 105);
    EXPECT_EQ(Entry(9).z, 1);
    EXPECT_EQ(Entry(8).z, 1);
    // The cells that were not tapped keep their claim open.
    EXPECT_EQ(Entry(0).z, 0);
    // Lets the flights of the two claims finish before the form is closed.
    ASSERT_TRUE(Script("wait 1.5"));

    ASSERT_TRUE(CloseTasks());
    // Opening again builds the cells from the record, so this shows that the claims do not live in
    // the form alone.
    ASSERT_TRUE(OpenTasks());
    EXPECT_TRUE(TrackCell(9).Claimed());
    EXPECT_FALSE(TrackCell(9).CanClaim());
    EXPECT_TRUE(TrackCell(8).Claimed());
    EXPECT_TRUE(TrackCell(1).CanClaim());
}

TEST_F(ExploreTasks, AnUnknownTaskIdChangesNothing) {
    ASSERT_TRUE(Play(WithTasks({{0, {10, 0, 0}}})));
    RecordDots();
    const auto before = Explore().CurMapData().Tasks;
    // No task has the id 8, though the list has an entry at index 8. An id used directly as an
    // index would change that entry.
    Explore().Task().AddNum(8, 50);
    Explore().Task().AddNum(9999, 50);
    Frames(2);
    EXPECT_EQ(Explore().CurMapData().Tasks, before);
    EXPECT_TRUE(dots.empty());
}

TEST_F(ExploreTasks, ADamagedTaskEntryIsTakenWithinItsBounds) {
    ASSERT_TRUE(Play(WithTasks({{0, {-4, 7, 3}}, {1, {30, -1, 0}}})));
    // The count is raised to 0, the stars are held between 0 and 3 and the track claim is cut to
    // 1: {-4, 7, 3} becomes {0, 3, 1}.
    EXPECT_EQ(Entry(0), (Vector3Int{0, 3, 1}));
    EXPECT_EQ(Entry(1), (Vector3Int{30, 0, 0}));
    // The second entry still has a star to claim: its count of 30 is enough and the -1 stars were
    // taken as 0.
    EXPECT_TRUE(Explore().Task().HasReward());
}

}  // namespace

namespace {

// Compares row and column one by one; used to make sure that the test's own cells lie in the area
// that is open.
bool InArea(const std::vector<ExploreBoxFixture::Cell>& cells, ExploreBoxFixture::Cell cell) {
    for (const auto& c : cells) {
        if (c.row == cell.row && c.col == cell.col) return true;
    }
    return false;
}

// Level 1 played through touches: two weeds mined, a merge, the cat's order
// fulfilled with the weeds' items, the first monster beaten by three thrown
// balls, and the monster task's first star claimed; a restart keeps it all.
TEST_F(ExploreTasks, MineMergeFulfilBeatTheMonsterAndClaimAStar) {
    constexpr int Ball3 = 102003;
    const Cell weeds[] = {{4, 10}, {4, 12}};
    // Three equal boxes: `a` is dragged onto `drop`, which lies beside `third`, and the merged box
    // is expected at `drop`.
    const Cell a{4, 8}, drop{5, 9}, third{6, 10};
    const Cell balls[] = {{6, 8}, {3, 9}, {5, 11}};
    const auto area = FirstArea();
    // A ball outside the open area could not be thrown, so a wrong choice of cell stops the test
    // here with its position.
    for (const Cell ball : balls) ASSERT_TRUE(InArea(area, ball)) << ball.row << "," << ball.col;
    Mossvale::MapData map = Seeded({{Rose, a.row, a.col}, {Rose, drop.row, drop.col}, {Rose, third.row, third.col}});
    for (const Cell ball : balls) map.Boxs.push_back({Ball3, ball.row, ball.col});
    for (const Cell weed : weeds) map.Obss.push_back({1001, weed.row, weed.col, {}, 0});
    // The order takes two of item 1001, which must come from mining the weeds, and one each of
    // 1002 and 3001, which the record already holds.
    map.Orders.push_back({{{1001, 2}, {1002, 1}, {3001, 1}}, {{102001, 1}, {103001, 2}}});
    // The other orders each ask for nine of three items that the record does not hold, so only the
    // first can be fulfilled.
    for (int i = 0; i < 5; ++i) map.Orders.push_back({{{1003, 9}, {2003, 9}, {3003, 9}}, {{102001, 1}, {103001, 1}}});
    map.Items = {{1002, 1}, {3001, 1}};
    // The three balls together have to take all 200.
    map.WitchHp = 200;
    ASSERT_TRUE(Play(map));
    Explore().SetEnemy(nullptr);
    ASSERT_NE(Explore().GetEnemyEntity(), nullptr);

    for (const Cell weed : weeds) {
        // The long wait covers the mining and the way of the items to the bag; the order below
        // needs those items.
        ASSERT_TRUE(Script("tap " + At(weed) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 2.3"));
    }
    ASSERT_TRUE(Script("drag " + At(a) + " to " + At(drop) + " over 0.4\nwait 0.6\nexpect cell-box 5 9 == 106002"));
    const std::string order = "UI Form Instances/UI Group - Default/ExploreOrderForm/Panel/Bg/";
    ASSERT_TRUE(Script("tap " + At(CatCell) + "\nwait 0.4\nexpect form-open 153\n"
                       "tap ui \"" + order + "OrderPanel/OrderObj/DoneBtnObj\"\nwait 0.7\nexpect form-open 153 == false"));
    // Each throw gets its time to land before the next ball is tapped.
    for (const Cell ball : balls) ASSERT_TRUE(Script("tap " + At(ball) + "\nwait 1.5"));
    EXPECT_EQ(Explore().CurMapData().UnlockArea, 2) << "the first monster is beaten";
    EXPECT_EQ(Counted(1), 2);
    EXPECT_EQ(Counted(4), 1);
    EXPECT_EQ(Counted(5), 1);
    EXPECT_EQ(Counted(7), 3);
    // At least two, as a weed may drop more than one. The order has already used up two of them,
    // which shows that the count does not fall when items are spent.
    EXPECT_GE(Counted(1001), 2) << "the weeds' items";
    ASSERT_TRUE(Script("wait 3"));
    EXPECT_TRUE(Dot());

    // The beaten monster is followed by a talk that must end before the task button is tapped.
    ASSERT_TRUE(EndTalk());
    ASSERT_TRUE(OpenTasks());
    ASSERT_EQ(Row(0).Task()->Info().Id, 7) << "only the monster task can claim";
    EXPECT_FALSE(Row(1).CanClaim());
    ASSERT_TRUE(ClaimRow(0));
    EXPECT_EQ(Score(), 5);
    EXPECT_FALSE(Dot());
    ASSERT_TRUE(CloseTasks());

    ASSERT_TRUE(Restart());
    const auto record = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TaskNum, 5);
    // Index 6 is task 7, with one star claimed. The indexes 0, 3 and 4 below are tasks 1, 4 and 5.
    EXPECT_EQ(record->Tasks[6], (Vector3Int{3, 1, 0}));
    EXPECT_EQ(record->Tasks[0].x, 2);
    EXPECT_EQ(record->Tasks[3].x, 1);
    EXPECT_EQ(record->Tasks[4].x, 1);
}

// Each obstacle kind that counts, mined through the mine panel on level 1
// among the others: exactly the tasks the kind names move, by one for the
// obstacle and, for its drops, by the items that reached the bag.
TEST_F(ExploreTasks, EachMinedKindCountsOnlyItsOwnTasks) {
    // `task` is the task that counts the drop and `item` the item looked up in the bag. They are
    // the same number for ordinary items but differ for the bush, where task 12 counts item 4001.
    struct Drop { int task, item; };
    struct Case {
        const char* kind;
        int obstacle;
        Cell cell;
        std::vector<int> once;    // tasks counted by one
        std::vector<Drop> items;  // tasks counted by the items of `item` dropped
    };
    // Read the first row so: mining obstacle 1003 at row 1, column 5 moves task 1 by one, and
    // tasks 1002 and 1003 by as many of those items as the bag gained. No other task may move.
    const Case cases[] = {
        {"thick weeds", 1003, {1, 5}, {1}, {{1002, 1002}, {1003, 1003}}},
        {"rock", 2002, {1, 13}, {2}, {{3001, 3001}, {3002, 3002}}},
        {"boulder", 2003, {3, 5}, {2}, {{3002, 3002}, {3003, 3003}}},
        {"old tree", 3002, {3, 17}, {3}, {{2001, 2001}, {2002, 2002}}},
        {"great oak", 3003, {5, 5}, {3}, {{2002, 2002}, {2003, 2003}}},
        // A resource counts its own task and the thorn drop task, not its
        // index's (5, the orders) nor its item's.
        {"red-leaf bush", 5001, {5, 13}, {10}, {{12, 4001}}},
        // A deposit and a permanent resource count when mined, not their index's task (4, the merges).
        {"treasure mound", 4001, {7, 5}, {11}, {}},
        {"miracle spring", 6001, {7, 17}, {6}, {}},
    };
    Mossvale::MapData map = Seeded({});
    // All the obstacles stand on one map, so mining one while the others are present must leave
    // their tasks alone.
    for (const Case& c : cases) map.Obss.push_back({c.obstacle, c.cell.row, c.cell.col, {}, 0});
    ASSERT_TRUE(Play(map));
    // Set after the load, so that the energy lasts for all eight obstacles.
    Mossvale::UserInfo::CurUser().Energy = 200;
    const auto& kinds = Mossvale::ExploreMapHelper::AllTasks();
    // Turns a task id into its position in Tasks, which differ: ids run up to 1003 and beyond. An
    // unknown id gives the list's size, which is no valid index, so the table may name only ids
    // that AllTasks holds.
    auto indexOf = [&kinds](int id) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i].Id == id) return i;
        }
        return kinds.size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A copy taken before each obstacle, so the counts of earlier ones are part of the
        // starting point.
        auto expected = Explore().CurMapData().Tasks;
        std::map<int, int> bag;
        for (const Drop& d : c.items) bag[d.item] = Orders().GetFoodNum(d.item);
        // The cells in the table must exist in the level, as the tile is used without a check. The
        // camera moves to each one so that the taps can reach it.
        const Engine::Vec3 at = Explore().GetTile(c.cell.row, c.cell.col)->Pos;
        Explore().Input().SetCameraPos({at.x, at.y, 7});
        Frames(2);
        ASSERT_TRUE(Script("tap " + At(c.cell) + "\nwait 0.2\ntap ui GameManagers/WCanvas/WMinePanel/CutBtn\nwait 2.3"));
        for (int id : c.once) expected[indexOf(id)].x += 1;
        for (const Drop& d : c.items) {
            // Only the gain counts: if the bag held 3 and now holds 5, the task must have moved by
            // 2. This keeps the test independent of how many items drop.
            const int dropped = Orders().GetFoodNum(d.item) - bag[d.item];
            EXPECT_GE(dropped, 1) << "item " << d.item << " reached the bag";
            expected[indexOf(d.task)].x += dropped;
        }
        const auto& counted = Explore().CurMapData().Tasks;
        // Guards the loop below, which reads both lists by the index of a kind.
        ASSERT_EQ(counted.size(), kinds.size());
        // Goes through all tasks, not just the ones named. AsText holds the stars and the track
        // claim too, so a change to either would also show.
        for (size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(AsText(counted[i]), AsText(expected[i])) << "task " << kinds[i].Id;
        }
    }

    // The tasks of the resources, the deposits and the thorn drop name what
    // the level's resource, deposit and dropped item are.
    ASSERT_TRUE(OpenTasks());
    struct Named { int task; std::string description, icon; };
    const Named rows[] = {
        {10, "Collect Red-leaf Bush", "UI_pic_Obs_Res_5001"},
        {11, "Collect Treasure Mound", "UI_pic_Obs_Deposit_4001"},
        {12, "Get Red Leaf", "GeneralRes_Merge_10"},
    };
    for (const Named& r : rows) {
        const Mossvale::ExploreTaskItem* shown = nullptr;
        // Searched by task id, because claimable rows come first and the position is not fixed. A
        // row object without a task is passed over.
        for (const auto* item : form->TaskItems()) {
            if (item->Task() && item->Task()->Info().Id == r.task) shown = item;
        }
        ASSERT_NE(shown, nullptr) << r.task;
        EXPECT_EQ(TextOf(shown->Description()), r.description) << r.task;
        EXPECT_EQ(shown->Icon()->Sprite(), r.icon) << r.task;
    }
}

}  // namespace
