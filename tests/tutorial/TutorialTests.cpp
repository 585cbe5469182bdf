// The first-island tutorial played by touches on the shipped game: the plant
// chain, the key lesson's gate, the foods in any order, taps the overlay
// does not take, a restart part way through, and the end with what it saves.
#include <algorithm>
#include <iterator>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/BoxInfo.h"
#include "board/witch/WitchEntity.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "progression/NewbieForm.h"
#include "progression/TaskInfo.h"
#include "progression/orders/OrderManager.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "tutorial/TutorialFixture.h"
#include "frame/startup/Mossvale.h"

namespace {

// The analytics events as the service would send them.
struct Events final : Mossvale::IAnalyticsService {
    std::vector<std::string>* sent = nullptr;
    void LogEvent(const std::string& name) override { sent->push_back(name); }
};

using Mossvale::GuideStep;
using Mossvale::UserInfo;

constexpr int Step(GuideStep step) { return static_cast<int>(step); }

using TutorialTest = TutorialFixture;

// 3 x 1201 -> 1202, then 5 x 1202 -> 2 x 1203, then 3 x 1203 -> 1204.
TEST_F(TutorialTest, ThePlantDragsGrowOneLevelEachByTheMergeCounts) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::MergePaddy1)));
    const int plants[] = {1201, 1202, 1203, 1204};
    auto counts = [&] {
        std::vector<int> now;
        for (int id : plants) now.push_back(Count(id));
        return now;
    };
    const std::vector<int> laid = counts();
    ASSERT_TRUE(PlayTo(Step(GuideStep::MergePaddy2)));
    EXPECT_EQ(counts(), (std::vector<int>{laid[0] - 3, laid[1] + 1, laid[2], laid[3]}));
    EXPECT_EQ(Guide().ClickCell(), (Mossvale::IGuideManager::Cell{19, 5}));
    ASSERT_TRUE(PlayTo(Step(GuideStep::MergePaddy3)));
    EXPECT_EQ(counts(), (std::vector<int>{laid[0] - 3, laid[1] - 4, laid[2] + 2, laid[3]}));
    EXPECT_EQ(Guide().ClickCell(), Mossvale::IGuideManager::Paddy3[0]);
    ASSERT_TRUE(PlayTo(Step(GuideStep::ClickPlant)));
    EXPECT_EQ(counts(), (std::vector<int>{laid[0] - 3, laid[1] - 4, laid[2] - 1, laid[3] + 1}));
    EXPECT_TRUE(Script("expect tile-box 18 7 == 1204"));
}

// Only the key on the first key cell may be picked up; a drop beside the
// others puts it back, and the hand shows again a second later.
TEST_F(TutorialTest, TheKeyLessonTakesOnlyTheFirstKeyAndPutsABadDropBack) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::MergeKey)));
    ASSERT_TRUE(Script("drag piece 16 7 to piece 15 6\nwait 1.5\nexpect guide-step == 4\n"
                       "expect tile-box 16 7 == 1501\nexpect tile-box 15 6 == 1501\nexpect tile-box 15 5 == 1501"));
    Mossvale::MapManager& board = *Mossvale::Mossvale::MapManager;
    const std::pair<int, int> beside[] = {{14, 4}, {14, 5}, {16, 4}, {16, 5}, {17, 5}, {13, 5}, {15, 4}};
    const auto empty = std::find_if(std::begin(beside), std::end(beside), [&](auto cell) {
        const Mossvale::MapTile* tile = board.TileByRC(cell.first, cell.second);
        return !tile->Box && tile->CanFill();
    });
    ASSERT_NE(empty, std::end(beside)) << "no free tile beside the keys";
    const std::string to = "tile " + std::to_string(empty->first) + " " + std::to_string(empty->second);
    ASSERT_TRUE(Script("drag piece 15 5 to " + to + "\nwait 0.6\nexpect tile-box 15 5 == 1501\nexpect guide-step == 4\n"
                       "expect object-active " + Part("Hand") + " == false\n"
                       "wait 0.6\nexpect object-active " + Part("Hand")));
    ASSERT_TRUE(Script("drag piece 15 5 to piece 15 6\nwait 1.5\nexpect guide-step == 5\nexpect tile-box 15 6 == 1502"));
}

// The foods go in any order; the arrow moves on only when its food is taken.
TEST_F(TutorialTest, FoodsAreCollectedInAnyOrderAndTheArrowMovesOnlyOffItsOwn) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::CellectFood)));
    const Mossvale::NewbieForm* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    const std::size_t foods = Guide().FoodsLeft();
    ASSERT_GE(foods, 3u);
    const auto arrowed = Guide().ClickCell();
    const Engine::Vec3 arrowAt = overlay->ArrowAt();
    ASSERT_TRUE(overlay->ArrowShown());

    // Another food first: the arrow stays where it was.
    ASSERT_TRUE(Script("tap box 1601 2\nwait 0.5"));
    EXPECT_EQ(Guide().FoodsLeft(), foods - 1);
    EXPECT_EQ(Guide().ClickCell(), arrowed);
    EXPECT_TRUE(overlay->ArrowShown());
    EXPECT_NEAR(overlay->ArrowAt().x, arrowAt.x, 0.5f);

    // The arrowed food: the arrow goes to the first food left.
    ASSERT_TRUE(Script("tap piece " + std::to_string(arrowed.first) + " " + std::to_string(arrowed.second) + "\nwait 0.5"));
    EXPECT_EQ(Guide().FoodsLeft(), foods - 2);
    EXPECT_NE(Guide().ClickCell(), arrowed);
    EXPECT_TRUE(overlay->ArrowShown());
    EXPECT_TRUE(Script("expect guide-step == 17"));

    // A tap on a piece that is not one of the foods takes nothing.
    ASSERT_TRUE(Script("tap piece 18 7\nwait 0.5"));
    EXPECT_EQ(Guide().FoodsLeft(), foods - 2);

    for (std::size_t left = foods - 2; left > 0; --left) ASSERT_TRUE(Script("tap box 1601 1\nwait 0.5"));
    EXPECT_TRUE(Script("expect guide-step == 18\nexpect box-count 1601 == 0"));
}

// Taps on the overlay and beside the lesson's piece do nothing at the drag
// and attack lessons.
TEST_F(TutorialTest, TapsBesideTheLessonDoNothingAtTheKeyAndAttackLessons) {
    const std::string taps = "tap ui " + Part("Tip_1") + "\nwait 0.3\ntap screen 270 120\nwait 0.3\n"
                             "tap screen 60 500\nwait 0.3\ntap screen 500 860\nwait 0.5\n";
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::MergeKey)));
    EXPECT_TRUE(Script(taps + "expect guide-step == 4\nexpect tile-box 15 5 == 1501\nexpect tile-box 15 6 == 1501"));
    ASSERT_TRUE(PlayTo(Step(GuideStep::ClickAttack)));
    const int balls = Count(23001);
    EXPECT_TRUE(Script("tap screen 270 120\nwait 0.3\ntap screen 60 500\nwait 0.3\ntap screen 500 860\nwait 1\n"
                       "expect guide-step == 22"));
    EXPECT_EQ(Count(23001), balls);
    EXPECT_TRUE(Overlay()->ArrowShown());
}

// Quitting at step 20 (the order under way) and starting again replays the
// tutorial from its story with the fresh wallet and no orders.
TEST_F(TutorialTest, ALaunchAfterQuittingAtTheOrderStartsAgainAtTheStory) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::OrderStart)));
    ASSERT_FALSE(UserInfo::CurOrderInfo().Orders.empty());
    UserInfo::CurUser().Gold += 55;  // whatever the player had won by then
    UserInfo::SaveUser();
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Script("expect form-open 103\nwait-until guide-step == 1 within 3\nexpect object-exists Start(Clone)"));
    const Mossvale::UserData& user = UserInfo::CurUser();
    EXPECT_EQ(user.Gold, 100);
    EXPECT_EQ(user.Diamond, 10);
    EXPECT_EQ(user.Energy, 80);
    EXPECT_EQ(user.Exp, 0);
    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(user.GuideStep, 0);
    EXPECT_TRUE(UserInfo::CurOrderInfo().Orders.empty());
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockTile, 1);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockAnim, 0);
    EXPECT_TRUE(UserInfo::CurFoodInfo().Foods.empty());
    // The board is the layout's first area again: the lesson keys come with the story's end.
    EXPECT_EQ(Count(1502), 0);
    EXPECT_TRUE(Script("expect tile-box 18 7 != 1204"));
}

// The end: the finished step and the new-player mark on disk, the board
// written, the first build task, the overlay gone, the markers back, and the
// order hint 20 s later.
TEST_F(TutorialTest, TheEndSavesTheFinishedTutorialAndHandsOutTheFirstBuildTask) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::HideTip4)));
    ASSERT_TRUE(PlayToEnd());
    EXPECT_FALSE(Guide().IsGuide());
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    const auto user = disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GuideStep, Mossvale::IGuideManager::DoneStep);
    EXPECT_EQ(user->NewPlayer, 1);
    const auto tasks = disk.GetObject<Mossvale::TaskInfo>(Mossvale::SaveKeys::TaskInfo);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->BuildTask.Id, Mossvale::GuideManager::BuildTask);
    EXPECT_EQ(tasks->BuildTask.Max, Mossvale::GuideManager::BuildCount);
    const auto boxes = disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->Boxs.size(), Mossvale::Mossvale::MapManager->BoxDatas().size());
    EXPECT_EQ(Overlay(), nullptr);
    ASSERT_NE(Mossvale::Mossvale::MapManager->GetWitchEntity(), nullptr);
    EXPECT_EQ(Mossvale::Mossvale::MapManager->GetWitchEntity()->State(), Mossvale::WitchState::Stand);

    Mossvale::BoxEntity* animal = Mossvale::Mossvale::MapManager->GetAnimalEntity(Mossvale::GuideManager::FirstAnimal);
    ASSERT_NE(animal, nullptr);
    ASSERT_TRUE(Script("wait 19"));
    EXPECT_EQ(animal->GetArrowPanel(), nullptr);
    ASSERT_TRUE(Script("wait 1.5"));
    EXPECT_NE(animal->GetArrowPanel(), nullptr);
}

// Every step change is reported as it happens, in order, and the end once more.
TEST_F(TutorialTest, EveryStepIsReportedInOrderAndTheEndAsTheGuidesCompletion) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::Story1)));
    std::vector<std::string> sent;
    auto service = std::make_unique<Events>();
    service->sent = &sent;
    Mossvale::EventSDKController::Layers layers;
    layers.analytics = std::move(service);
    Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
    ASSERT_TRUE(PlayToEnd());
    std::vector<std::string> guide;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(guide), [](const std::string& name) {
        return name.rfind("guide_", 0) == 0;
    });
    std::vector<std::string> expected;
    for (int step = Step(GuideStep::Story2); step <= Step(GuideStep::Done); ++step) {
        expected.push_back("guide_" + std::to_string(step));
    }
    expected.push_back("guide_complete");
    EXPECT_EQ(guide, expected);
}

// Opening the order form within 20 s of the end cancels the order hint.
TEST_F(TutorialTest, OpeningTheOrderFormSoonAfterTheEndCancelsTheOrderHint) {
    ASSERT_TRUE(StartAndPlayTo(Step(GuideStep::HideTip4)));
    ASSERT_TRUE(PlayToEnd());
    ASSERT_TRUE(Script("wait 3\nopen-form 109\nwait 0.5\nexpect form-open 109"));
    ASSERT_TRUE(Script("wait 18"));
    Mossvale::BoxEntity* animal = Mossvale::Mossvale::MapManager->GetAnimalEntity(Mossvale::GuideManager::FirstAnimal);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->GetArrowPanel(), nullptr);
}

}  // namespace
