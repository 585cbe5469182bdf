#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "frame/startup/GameEntry.h"
#include "tov/core/Game.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/SDKComponent.h"

namespace {

// The splash bar shows finished loads over all 50, frame by frame, and only
// then does the island open.
TEST_F(StartupFixture, TheBarFillsWithFinishedLoadsOverFifty) {
    Boot();
    PassGate();
    auto* bar = app->GetWorld().Find("Splash/ImageProgress/Image")->GetComponent<Engine::Image>();
    ASSERT_EQ(Preload().MaxLoadNum(), 50);
    std::vector<int> seen;
    for (int frame = 0; frame < 300 && Preload().FinishedLoads() < 50; ++frame) {
        Frames(1);
        const int finished = Preload().FinishedLoads();
        EXPECT_FLOAT_EQ(bar->FillAmount(), static_cast<float>(finished) / 50.0f);
        seen.push_back(finished);
    }
    ASSERT_EQ(seen.back(), 50);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(Script("wait-until procedure == ProcedureMain within 3"));
}

TEST_F(StartupFixture, TheFiftyFlagsComeInTableOrder) {
    Boot();
    PassGate();
    const auto flags = Preload().FlagNames();
    ASSERT_EQ(flags.size(), 50u);
    EXPECT_EQ(flags[0], "Config.DefaultConfig");
    EXPECT_EQ(flags[1], "DataTable.Music");
    EXPECT_EQ(flags[16], "DataTable.Obstacle");
    EXPECT_EQ(flags[17], "Dictionary.Default");
    EXPECT_EQ(flags[18], "Font.MainFont");
    EXPECT_EQ(flags[19], "Atlas.SpriteAtlas");
    EXPECT_EQ(flags[23], "Mats.Box");
    EXPECT_EQ(flags[27], "LevelInfo");
    EXPECT_EQ(flags[28], "BoxColliderInfo");
    EXPECT_EQ(flags[29], "animalData1");
    EXPECT_EQ(flags[39], "animalData11");
    EXPECT_EQ(flags[40], "activityData30101");
    EXPECT_EQ(flags[47], "activityData33105");
    EXPECT_EQ(flags[49], "activityEnter2");
}

TEST_F(StartupFixture, ManagersStartInTheirFixedOrder) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    EXPECT_EQ(Preload().InitOrder(),
              (std::vector<std::string>{"NotificationComponent", "CountManager", "TaskManager", "GameManager",
                                        "OrderManager", "ObjectManager", "ShopManager", "BadgeManager",
                                        "LuckyManager", "ActivityManager", "EventSDKController", "SugerManager",
                                        "ExploreManager", "MapManager"}));
    EXPECT_TRUE(TovFramework::Game::Procedure->GetBool("ProcedurePreload"));
}

// A late second answer of the real-name dialog must not start the loads over.
TEST_F(StartupFixture, ASecondRealNameAnswerKeepsTheLoadsGoing) {
    Boot();
    PassGate();
    Frames(3);
    const int finished = Preload().FinishedLoads();
    ASSERT_GT(finished, 0);
    Preload().RealNameDone();
    EXPECT_EQ(Preload().FinishedLoads(), finished);
    EXPECT_EQ(Preload().MaxLoadNum(), 50);
    EXPECT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
}

// A platform helper whose real-name check and dialog answer only when the
// test says so.
class LateHelper final : public TovFramework::DesktopSDKHelper {
public:
    static constexpr const char* TypeName = "Tests.LateHelper";
    void GetRealName(TovFramework::RealNameAnswer callback) override { realName = std::move(callback); }
    void ShowRealName(TovFramework::RealNameSuccess success, TovFramework::RealNameFailure failure) override {
        ++dialogs;
        done = std::move(success);
        failed = std::move(failure);
    }
    TovFramework::RealNameAnswer realName;
    TovFramework::RealNameSuccess done;
    TovFramework::RealNameFailure failed;
    int dialogs = 0;
};

class LateHelperTest : public StartupFixture {
protected:
    // Starts the game with the late helper behind the gateway.
    LateHelper& BootLate() {
        Boot();
        app->Types().Register<LateHelper>(LateHelper::TypeName);
        Gateway().SetSDKHelperTypeName(LateHelper::TypeName);
        Frames(1);
        return dynamic_cast<LateHelper&>(*TovFramework::Game::SDK->Helper());
    }
};

// The real-name check answers after the splash has gone: the answer, and a
// dialog's late result, touch nothing and start no dialog.
TEST_F(LateHelperTest, ALateRealNameAnswerAfterThePreloadTouchesNothing) {
    LateHelper& helper = BootLate();
    PassGate();
    ASSERT_TRUE(helper.realName);
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nexpect object-exists Splash == false"));
    helper.realName(true);
    EXPECT_EQ(helper.dialogs, 0);
    Frames(3);
    EXPECT_TRUE(Script("expect procedure == ProcedureMain"));
}

// The dialog's answer that comes once the preload has left finds no splash
// to show its start button on.
TEST_F(LateHelperTest, ADialogAnsweringAfterThePreloadTouchesNothing) {
    LateHelper& helper = BootLate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    ASSERT_TRUE(helper.realName);
    helper.realName(true);  // the dialog runs at once and stays open
    ASSERT_EQ(helper.dialogs, 1);
    Preload().RealNameDone();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10"));
    helper.failed();
    helper.done("late", "late");
    Frames(3);
    EXPECT_TRUE(Script("expect procedure == ProcedureMain"));
}

// A broken shipped file stops start-up with its name on the splash instead
// of leaving the bar short of full for ever.
TEST_F(StartupFixture, ARemovedTableStopsStartUpWithItsName) {
    auto assets = CopiedAssets();
    std::filesystem::remove(root / "generated" / "GameMain" / "DataTables" / "Box.bytes");
    std::filesystem::remove(root / "data" / "GameMain" / "DataTables" / "Box.bytes");
    Boot(assets);
    PassGate();
    Frames(30);
    EXPECT_NE(Preload().Failure().find("DataTables/Box.bytes"), std::string::npos) << Preload().Failure();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_NE(Mossvale::GameEntry::ExitCode(*app), 0);
    EXPECT_TRUE(Script("expect object-active Splash/Error\nexpect procedure == ProcedurePreload"));
}

}  // namespace

namespace {

// The game itself, run headless on data without its configuration, exits
// with an error instead of waiting under the splash.
TEST_F(StartupFixture, AHeadlessRunWithAMissingFileExitsNonZero) {
    CopiedAssets();
    std::filesystem::remove(root / "data" / "GameMain" / "Configs" / "DefaultConfig" / "DefaultConfig.txt");
    Engine::PlayerPrefs prefs(root / "save" / "PlayerPrefs.json");
    prefs.SetInt("PrivcySelect", 1);
    ASSERT_TRUE(prefs.Save());
    const std::string script = (root / "start.script").string();
    {
        std::ofstream out(script);
        out << "wait-until procedure == ProcedurePreload within 2\ntap ui Splash/RealNameBtn\nwait 30\n";
    }
    const std::string command = "MOSSVALE_QUIET=1 MOSSVALE_ASSET_DIR='" + (root / "data").string() + "' '" +
                                MOSSVALE_GAME_BINARY + "' --headless --script '" + script + "' --data-dir '" +
                                (root / "save").string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
}

}  // namespace
