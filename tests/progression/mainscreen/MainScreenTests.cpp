// The main screen on the shipped game: its counters from the save and then
// from their events (only once the event pool delivers them), the gold a
// tapped coin brings, the feature gates and lock looks at each threshold and
// one below, the red dots, the lucky icon's swing, and what the counters,
// buttons and task column open when tapped.
#include <algorithm>

#include "board/grid/DropManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Image.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/ArrowTipForm.h"
#include "progression/MainTaskType.h"
#include "progression/tasks/TaskForms.h"
#include "progression/TaskInfo.h"
#include "engine/ui/Text.h"
#include "progression/TipForm.h"
#include "TutorialScript.h"
#include "progression/mainscreen/MainScreenFixture.h"
#include "store/shop/ShopForm.h"
#include "tov/core/EventPool.h"
#include "tov/ui/UITabManager.h"

namespace {

using Mossvale::UserInfo;

// Dereferences the global manager, so call it only after a boot.
Mossvale::GameManager& Wallet() { return *Mossvale::Mossvale::GameManager; }

// Form ids in the plain int form that FormOpen takes.
constexpr int TipFormId = 105, DayTask = 111, MainTaskList = 112, Badges = 128, ObjectBook = 113;

class MainScreen : public MainScreenFixture {};

// Starts from known wallet values, then changes one at a time through the manager and reads the
// counter twice, before and after a frame. All the changes run on the same boot, so each starts
// from the state the earlier ones left.
TEST_F(MainScreen, CountersShowTheSaveAndFollowEachEventOnlyOnceItIsDelivered) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(7, 10));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Wallet().MainForm, Screen());
    EXPECT_EQ(TextOf("Top/GoldBar/GoldText"), "1234");
    EXPECT_EQ(TextOf("Top/DiamondBar/DiamondText"), "50");
    EXPECT_EQ(TextOf("Top/EnergyBar/EnergyText"), "57/80");
    EXPECT_EQ(TextOf("Top/LevelBar/Star/LevelText"), "7");
    EXPECT_EQ(TextOf("Top/WorkBar/Count/WorkText"), "2/2");
    EXPECT_TRUE(Shown("Top/EnergyBar/EnergyCountText"));  // below the cap the refill runs
    // The pointer is kept and read again after the level-up below, so it must stay the same image
    // for the whole test.
    auto* fill = Part("Top/LevelBar/ExpBg/LevelImage")->GetComponent<Engine::Image>();
    // The bar is the share of the level's experience already earned: 10 points over what level 7
    // needs.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 10.0f / Wallet().MaxExp());

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* path;
        std::string after;
    };
    // The expected texts follow from the booted wallet: 1234 + 100 = 1334 gold, 50 - 5 = 45
    // diamonds, 57 - 7 = 50 energy, and one of two workers taken. The level case comes last and
    // adds a full level's worth of experience on top of the 10 points held, enough to go from 7 to
    // 8.
    const Case cases[] = {
        {"gold", [] { Wallet().AddGold(100, true); }, "Top/GoldBar/GoldText", "1334"},
        {"diamonds", [] { Wallet().AddDiamond(-5, true); }, "Top/DiamondBar/DiamondText", "45"},
        {"energy", [] { Wallet().ChangeEnergy(-7, true); }, "Top/EnergyBar/EnergyText", "50/80"},
        {"workers", [] { Wallet().UseWork(); }, "Top/WorkBar/Count/WorkText", "1/2"},
        {"level", [] { Wallet().AddExp(Wallet().MaxExp(), true); }, "Top/LevelBar/Star/LevelText", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = TextOf(c.path);
        c.act();
        // Must be read before any frame runs. The manager has already changed the wallet here, so
        // an unchanged text shows that the counter waits for the event rather than reading the
        // wallet itself.
        EXPECT_EQ(TextOf(c.path), before) << "changed before the event was delivered";
        Frames(1);
        EXPECT_EQ(TextOf(c.path), c.after);
    }
    EXPECT_LT(fill->FillAmount(), 0.5f);  // the new level's bar starts again
}

// Separates the wallet from its counter: the tap pays the gold at once, while the text keeps the
// old amount until the coin has flown to it.
TEST_F(MainScreen, TheGoldCounterFollowsTheGoldOfATappedCoinWhenItsFlightLands) {
    const auto [row, col] = EmptyTile();
    ASSERT_GE(row, 0);
    // Added before the boot so that the pile is already on the board when the game starts. Its
    // gold makes the final amount 1234 + 27 = 1261.
    pieces.push_back({row, col, 22004, 0, 0, 0});  // a coin pile worth 27 gold
    ASSERT_NO_FATAL_FAILURE(BootPlayer(7));
    Look(row, col);
    ASSERT_TRUE(Script(TapTile(row, col) + "wait 0.3"));
    // Only 0.3 seconds after the tap the user already holds the gold, so a save made during the
    // flight would not depend on the animation.
    EXPECT_EQ(UserInfo::CurUser().Gold, 1261);
    EXPECT_EQ(TextOf("Top/GoldBar/GoldText"), "1234") << "the counter waits for the flight";
    // Long enough for the flight to finish before the counter is read again.
    ASSERT_TRUE(Script("wait 4"));
    EXPECT_EQ(TextOf("Top/GoldBar/GoldText"), "1261");
}

// Cases come mostly in pairs that differ in a single value, so a failure points at one gate. The
// sign-in button works the other way round from the level gates: it shows at 14 days signed and is
// gone at 15. The last group uses level 20 and ten areas so that neither a low level nor too few
// areas can be what hides those parts.
TEST_F(MainScreen, EachGateOpensAtItsThresholdAndNotOneBelow) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    struct Case {
        const char* path;
        int level, areas, signNum;
        bool shown;
    };
    const Case cases[] = {
        {"LeftSide/SignBtn", 8, 4, 14, true},         {"LeftSide/SignBtn", 8, 4, 15, false},
        {"RightSide/LuckyBtn", 8, 4, 0, true},        {"RightSide/LuckyBtn", 8, 3, 0, false},
        {"LeftSide/ActivityBtn", 9, 4, 0, true},      {"LeftSide/ActivityBtn", 8, 4, 0, false},
        {"LeftSide/ShovelBtn", 10, 4, 0, true},       {"LeftSide/ShovelBtn", 9, 4, 0, false},
        {"RightSide/LevelGiftBtn", 8, 4, 0, true},    {"RightSide/LevelGiftBtn", 7, 4, 0, false},
        {"LeftSide/ExploreBtn", 11, 4, 0, true},      {"LeftSide/ExploreBtn", 10, 4, 0, false},
        {"Bottom/ObjectBtn/TipRoot", 3, 4, 0, true},  {"Bottom/ObjectBtn/TipRoot", 2, 4, 0, false},
        {"Bottom/ShopBtn/TipRoot", 4, 4, 0, true},    {"Bottom/ShopBtn/TipRoot", 3, 4, 0, false},
        {"Top/GoldBar/Plus", 4, 4, 0, true},          {"Top/GoldBar/Plus", 3, 4, 0, false},
        {"Bottom/DailyBtn/TipRoot", 5, 4, 0, true},   {"Bottom/DailyBtn/TipRoot", 4, 4, 0, false},
        {"Bottom/RewardBtn/TipRoot", 6, 4, 0, true},  {"Bottom/RewardBtn/TipRoot", 5, 4, 0, false},
        // Without the store's two subscriptions, events or packs these never show on the desktop.
        {"RightSide/SubBtn", 20, 10, 0, false},       {"RightSide/SugerBtn", 20, 10, 0, false},
        {"RightSide/EventBtn", 20, 10, 0, false},     {"RightSide/GiftBtn", 20, 10, 0, false},
        {"RightSide/RemoveAdBtn", 20, 10, 0, false},  {"RightSide/WeekBtn", 20, 10, 0, false},
        {"RightSide/RankBtn", 20, 10, 0, false},      {"Bottom/ShopBtn/Name", 20, 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at level " + std::to_string(c.level) + ", " + std::to_string(c.areas) +
                     " areas, " + std::to_string(c.signNum) + " days signed");
        // The values are written straight into the live user and map without going through the
        // manager, so the screen is closed and opened again to have it apply its gates afresh.
        UserInfo::CurUser().Level = c.level;
        UserInfo::CurUser().SignNum = c.signNum;
        UserInfo::CurMapInfo().UnlockTile = c.areas;
        Reopen();
        EXPECT_EQ(Shown(c.path), c.shown);
    }
}

// Level 4 sits between the thresholds: the collection and the shop are open, the daily tasks and
// the badges are not. The same daily button is tapped before and after the level-up, so the test
// sees both the refusal and the opening.
TEST_F(MainScreen, ALockedFeatureIsGreyAndTapsToItsLevelThenOpensOnceReached) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(4));
    // Looks the icon up again on each call, so it reports the material in use at that moment.
    auto icon = [this](const char* button) {
        return Part(std::string("Bottom/") + button + "/Icon")->GetComponent<Engine::Image>()->GetMaterial().name;
    };
    EXPECT_NE(icon("ObjectBtn"), "UIGreyMat") << "the collection opens at 3";
    EXPECT_NE(icon("ShopBtn"), "UIGreyMat") << "the shop at 4";
    EXPECT_EQ(icon("DailyBtn"), "UIGreyMat");
    EXPECT_EQ(icon("RewardBtn"), "UIGreyMat");

    ASSERT_TRUE(Script("tap " + Ui("Bottom/DailyBtn") + "\nwait 0.2"));
    ASSERT_TRUE(FormOpen(TipFormId));
    // The cast checks the form's type as well as its presence; the text is read only once both the
    // form and its label are known to exist.
    auto* toast = dynamic_cast<Mossvale::TipForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TipForm));
    ASSERT_TRUE(toast && toast->TipText());
    EXPECT_EQ(toast->TipText()->GetText(), "Unlocks at level 5");
    // The tap on a locked button must stop at the toast and not open the task form behind it.
    EXPECT_FALSE(FormOpen(DayTask));

    // The level-up to 5 unlocks the daily tasks at once with an arrow at the button.
    UserInfo::CurUser().Level = 5;
    // Writing the level alone bypasses the level-up, so the screen is told to unlock directly.
    Screen()->UnlockItems(2);
    ASSERT_TRUE(Script("wait 0.2\nexpect form-open 123"));
    EXPECT_NE(icon("DailyBtn"), "UIGreyMat");
    EXPECT_TRUE(Shown("Bottom/DailyBtn/TipRoot"));
    ASSERT_TRUE(Script("wait 3.5\ntap " + Ui("Bottom/DailyBtn") + "\nwait 0.5"));
    EXPECT_TRUE(FormOpen(DayTask));
}

// Checks the dots' first state, then drives each one by events. A dot is flipped from whatever it
// was and flipped back, so both directions are covered without fixing a start value, and the next
// slot finds the screen as it was.
TEST_F(MainScreen, RedDotsAreSetOnOpenAndThenFollowTheirEvent) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    EXPECT_TRUE(Shown("LeftSide/SignBtn/Tip")) << "not signed in today";
    EXPECT_FALSE(Shown("Bottom/RewardBtn/TipRoot/Tip"));
    EXPECT_FALSE(Shown("Tips/Tip10"));
    // Compared with the orders' own answer, since whether an order is ready depends on the orders
    // this boot has.
    EXPECT_EQ(Shown("Bottom/OrderBtn/Tip"), Orders().ShowOrderTip());
    auto& events = *TovFramework::Game::Event;
    for (const auto& [slot, path] :
         {std::pair{6, "Bottom/RewardBtn/TipRoot/Tip"}, std::pair{10, "Tips/Tip10"}, std::pair{11, "Tips/Tip11"},
          std::pair{1, "Bottom/OrderBtn/Tip"}, std::pair{5, "LeftSide/SignBtn/Tip"}}) {
        SCOPED_TRACE(slot);
        const bool was = Shown(path);
        events.Fire(this, Mossvale::TipChangeEventArgs::Create(events, slot, !was));
        // Fire only queues the event, so the dot must not move until the next frame delivers it.
        EXPECT_EQ(Shown(path), was) << "before the event is delivered";
        Frames(1);
        EXPECT_EQ(Shown(path), !was);
        events.Fire(this, Mossvale::TipChangeEventArgs::Create(events, slot, was));
        Frames(1);
        EXPECT_EQ(Shown(path), was);
    }
}

// The icon must be still at first, turn once slot 7's event has been delivered, and be upright
// again after the close. Stopping the tween alone would not be enough, as it could leave the icon
// tilted.
TEST_F(MainScreen, TheLuckyIconSwingsWhileItsDotShowsAndStopsWhenTheScreenCloses) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    ASSERT_TRUE(Shown("RightSide/LuckyBtn"));
    Engine::Transform& icon = Part("RightSide/LuckyBtn/Icon")->GetTransform();
    auto& world = app->GetWorld();
    EXPECT_FALSE(Engine::Tweens::IsTweening(world, &icon));
    auto& events = *TovFramework::Game::Event;
    events.Fire(this, Mossvale::TipChangeEventArgs::Create(events, 7, true));
    // The first of these frames delivers the event; the rest give the swing time to move the icon
    // away from zero.
    Frames(30);
    EXPECT_TRUE(Shown("RightSide/LuckyBtn/Tip"));
    EXPECT_TRUE(Engine::Tweens::IsTweening(world, &icon));
    EXPECT_NE(icon.LocalRotation(), 0.0f);
    Screen()->Close();
    Frames(1);
    // The icon is read after the close, so the test relies on a closed form keeping its objects.
    EXPECT_FALSE(Engine::Tweens::IsTweening(world, &icon));
    EXPECT_EQ(icon.LocalRotation(), 0.0f);
}

// Level 10 is the lowest at which this button shows. One button does both jobs: the first tap
// takes the shovel out and starts the pulse, the second puts it back and ends the pulse.
TEST_F(MainScreen, TheShovelButtonPutsTheShovelOutWithAPulseAndTakesItBack) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(10));
    Engine::Transform& icon = Part("LeftSide/ShovelBtn/Icon")->GetTransform();
    ASSERT_TRUE(Script("tap " + Ui("LeftSide/ShovelBtn") + "\nwait 0.5\nexpect shovel-out == true"));
    EXPECT_TRUE(Engine::Tweens::IsTweening(app->GetWorld(), &icon));
    ASSERT_TRUE(Script("tap " + Ui("LeftSide/ShovelBtn") + "\nwait 0.5\nexpect shovel-out == false"));
    EXPECT_FALSE(Engine::Tweens::IsTweening(app->GetWorld(), &icon));
    // The second tap can catch the pulse at any size, so ending it has to set the scale back to
    // exactly 1.
    EXPECT_EQ(icon.LocalScale().x, 1.0f);
}

// Through touches: the energy counter, the shop button and the gold counter
// open the shop on the energy, resources and gold tabs; the task column
// opens the main task list.
TEST_F(MainScreen, TheEnergyCounterShopButtonAndTaskColumnOpenWhatTheyShould) {
    {
        // The task is written to the save folder before the boot, which reads it from there. The
        // block ends the helper's life before the game starts on the same folder.
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::TaskInfo tasks;
        tasks.DayTime = StartClockMs;
        tasks.BuildTask = {static_cast<int>(Mossvale::MainTaskType::Build), 1302, 0, 5};
        disk.SetObject(Mossvale::SaveKeys::TaskInfo, tasks);
        ASSERT_TRUE(disk.Save());
    }
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    // The three tabs differ, so a shop that merely came up on its previous tab would fail.
    for (const auto& [button, tab] : {std::pair{"Top/EnergyBar", 2}, std::pair{"Bottom/ShopBtn", 0}, std::pair{"Top/GoldBar", 3}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Script("tap " + Ui(button) + "\nwait 0.5"));
        ASSERT_TRUE(FormOpen(110));
        auto* shop = dynamic_cast<Mossvale::ShopForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopForm));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->TabManager()->CurIndex(), tab);
        // Closed each round so that the next tap reaches the main screen and the open shop found
        // after it is the one that tap opened.
        shop->Close();
        ASSERT_TRUE(Script("wait 0.2"));
    }
    ASSERT_TRUE(Shown("TaskColumn/Task0"));
    ASSERT_TRUE(Script("tap " + Ui("TaskColumn/Task0") + "\nwait 0.5"));
    EXPECT_TRUE(FormOpen(MainTaskList));
}

// Level 8 is past both thresholds, 3 for the collection and 6 for the badges, so the taps open
// forms instead of a toast. The first form is closed before the second button is tapped.
TEST_F(MainScreen, TheCollectionAndBadgeButtonsOpenTheirForms) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    ASSERT_TRUE(Script("tap " + Ui("Bottom/ObjectBtn") + "\nwait 0.5"));
    EXPECT_TRUE(FormOpen(ObjectBook));
    Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, ObjectBook)->Close();
    ASSERT_TRUE(Script("wait 0.2\ntap " + Ui("Bottom/RewardBtn") + "\nwait 0.5"));
    EXPECT_TRUE(FormOpen(Badges));
}

// The guidance arrows of the shop, order and energy kinds point at those
// buttons of the screen: the arrow stands straight above (or, for energy,
// below) the button.
TEST_F(MainScreen, TheButtonArrowsPointAtTheShopOrderAndEnergyButtons) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    using Kind = Mossvale::ArrowTipType;
    for (const auto& [kind, button] : {std::pair{Kind::Shop, "Bottom/ShopBtn"}, std::pair{Kind::Order, "Bottom/OrderBtn"},
                                       std::pair{Kind::Energy, "Top/EnergyBar"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Mossvale::TaskForms::OpenArrowTip(kind, 0));
        // Gives the arrow time to be placed before its position is read.
        Frames(2);
        auto* arrow = dynamic_cast<Mossvale::ArrowTipForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ArrowTipForm));
        ASSERT_TRUE(arrow && arrow->ArrowTip());
        const Engine::Vec3 target = Part(button)->GetTransform().Position();
        const Engine::Vec3 tip = arrow->ArrowTip()->Position();
        EXPECT_NEAR(tip.x, target.x, 1.0f);
        // One comparison covers both sides: the arrow must be higher than the shop and order
        // buttons, and must not be higher than the energy bar at the top of the screen.
        EXPECT_EQ(tip.y > target.y, kind != Kind::Energy);
        // Closed so that the next kind is checked on its own arrow and not on this one.
        arrow->Close();
        Frames(1);
    }
}

// A new game's bars stay hidden through the tutorial, which reveals the
// level, the workers and the energy at their lessons; the bars that come back
// at its end show the wallet as it is then (the fresh start changed it
// without its events).
TEST_F(MainScreen, TheTutorialRevealsItsCountersAtTheirLessonsAndTheEndShowsTheWallet) {
    // A plain boot, since the fixture's player boots start past the tutorial.
    Boot();
    // Step numbers at which the script is cut. Each piece begins where the one before ended (up to
    // 4, 4 to 25, 25 to 27, then 27 to the end with -1), so the tutorial is played once without
    // gaps and the bars are checked at each cut.
    const int level = 4, work = 25, energy = 27;  // MergeKey, ResTask, StartCut
    ASSERT_TRUE(Script(TutorialScriptTo(level)));
    EXPECT_FALSE(Shown("Top/GoldBar"));
    EXPECT_FALSE(Shown("Bottom/ShopBtn"));
    EXPECT_TRUE(Shown("Top/LevelBar"));
    EXPECT_EQ(TextOf("Top/LevelBar/Star/LevelText"), "1");
    EXPECT_FALSE(Shown("Top/WorkBar"));
    EXPECT_FALSE(Shown("Top/EnergyBar"));
    ASSERT_TRUE(Script(TutorialScript(level, work)));
    EXPECT_TRUE(Shown("Top/WorkBar"));
    EXPECT_EQ(TextOf("Top/WorkBar/Count/WorkText"), "2/2") << "the wands have reached the counter";
    EXPECT_FALSE(Shown("Top/EnergyBar"));
    ASSERT_TRUE(Script(TutorialScript(work, energy)));
    EXPECT_TRUE(Shown("Top/EnergyBar"));
    EXPECT_FALSE(Shown("Top/GoldBar"));
    ASSERT_TRUE(Script(TutorialScript(energy, -1) + "wait 2"));
    // Expected texts come from the live user instead of fixed numbers, so the check holds whatever
    // the tutorial paid out or spent.
    const Mossvale::UserData& user = UserInfo::CurUser();
    EXPECT_TRUE(Shown("Top/GoldBar"));
    EXPECT_TRUE(Shown("Bottom/ShopBtn"));
    EXPECT_EQ(TextOf("Top/GoldBar/GoldText"), std::to_string(user.Gold));
    EXPECT_EQ(TextOf("Top/DiamondBar/DiamondText"), std::to_string(user.Diamond));
    EXPECT_EQ(TextOf("Top/LevelBar/Star/LevelText"), std::to_string(user.Level));
}

// The activity button with no activity chosen asks for the choice form; with
// an ended one it hands over its rewards (none wait without a reward track),
// clears it and asks for the choice form. The choice form is not built yet:
// each ask is one log line.
TEST_F(MainScreen, TheActivityButtonAsksForTheChoiceAndClearsAnEndedActivity) {
    // Set by hand because BootPlayer would replace editUser with its own edit. The end time lies
    // one second before the boot's clock, so activity 2 is already over.
    editUser = [](Mossvale::UserData& user) {
        user.Level = 9;
        user.Activity = 2;
        user.ActivityTime = StartClockMs - 1000;
    };
    BootSaved();
    ASSERT_TRUE(Shown("LeftSide/ActivityBtn"));
    // The first round taps with the ended activity, the second with none chosen, as the first has
    // cleared it. Both must leave the same state and the button still showing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Capturing starts right before the tap to keep the boot's own output out. Any further
        // line on stderr during the tap breaks the count of one.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Script("tap " + Ui("LeftSide/ActivityBtn") + "\nwait 0.3"));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("ActivityChoiceForm"), std::string::npos) << log;
        EXPECT_EQ(UserInfo::CurUser().Activity, 0);
        EXPECT_EQ(UserInfo::CurUser().ActivityTime, 0);
        EXPECT_TRUE(Shown("LeftSide/ActivityBtn"));
    }
}

// The end time is 3723 seconds after the boot's clock: 1 hour (3600), 2 minutes (120) and 3
// seconds, shown as 01:02:03.
TEST_F(MainScreen, TheActivityButtonCountsDownTheChosenActivitysTimeLeft) {
    editUser = [](Mossvale::UserData& user) {
        user.Level = 9;
        user.Activity = 1;
        user.ActivityTime = StartClockMs + 3723 * 1000LL;
    };
    BootSaved();
    ASSERT_TRUE(Shown("LeftSide/ActivityBtn"));
    const std::string first = TextOf("LeftSide/ActivityBtn/Text");
    // The frames run while booting may already have used up part of a second, so one second less
    // is accepted too.
    EXPECT_TRUE(first == "01:02:03" || first == "01:02:02") << first;
}

}  // namespace
