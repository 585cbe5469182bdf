// The real game headless: the cloud change to an explore level and back,
// the activity winning over an explore request of the same frame, and a
// side map that fails to load bringing the player home with a toast.
#include <gtest/gtest.h>

#include <fstream>

#include "activity/ActivityManager.h"
#include "board/bundles/ShopBoxEntity.h"
#include "board/grid/MapGrid.h"
#include "explore/ExploreManager.h"
#include "frame/startup/ProcedureActivity.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "store/ShopManager.h"
#include "startup/SeededIslandFixture.h"
#include "tov/ui/SceneManager.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace {

// The %s is not a printf format in use here: Scene() puts the scene's name in its place.
constexpr const char* SideCamera =
    R"({"name": "%s", "children": [{"name": "Main Camera", "tag": "MainCamera", "position": [100, 100, -10],
        "components": [{"type": "Camera", "orthographicSize": 8}]}]})";

class SceneChange : public SeededIslandFixture {
protected:
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
    static std::string Scene(const char* name) {
        std::string text = SideCamera;
        // Replaces the two characters of the first "%s"; the template has just this one.
        text.replace(text.find("%s"), 2, name);
        return text;
    }
    // The shipped data (with the explore scene and level 1's layout and
    // outlines) plus activity 1 with its scene, layout and outlines.
    Engine::AssetPaths SideMaps() {
        // The extra files are written into the copied data under root, so a test can remove or
        // damage files there without touching the shipped ones.
        Engine::AssetPaths assets = CopiedAssets();
        const auto data = root / "data" / "GameMain";
        Write(data / "Scenes" / "Activity1.scene.json", Scene("Activity1"));
        // Empty lists are enough for the activity map to load; the tests look at the change of
        // scene, not at the board of the activity.
        Write(data / "Level" / "ActivityTile1.asset.json", R"({"Witchs": [], "Levels": []})");
        Write(data / "Level" / "ActivityBoxCollider.asset.json", R"({"BoxColliders": []})");
        return assets;
    }
    // The save must be seeded before Boot, which starts the game that reads it. Requests for a
    // side map need ProcedureMain running and touch switched on, so the script waits for both
    // before handing over.
    void BootToIsland(Engine::AssetPaths assets) {
        SeedSave();
        Boot(std::move(assets));
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nwait-until touch-on within 2\nwait 0.1"));
    }
    // Looks the procedure up on each call, because a test may boot more than one app, and a kept
    // reference would belong to the earlier one.
    Mossvale::ProcedureMain& Main() { return *TovFramework::Game::Procedure->GetProcedure<Mossvale::ProcedureMain>(); }
    // Three cells of the seeded board. Finding the same box id in them after a round trip shows
    // that the island was rebuilt from its own data.
    static constexpr const char* BoardIntact =
        "expect tile-box 16 6 == 1301\nexpect tile-box 17 6 == 1301\nexpect tile-box 18 9 == 1301";
};

TEST_F(SceneChange, ExploreUnderTheCloudsAndBackWithTheBoardIntact) {
    BootToIsland(SideMaps());
    Main().GoExplore(1);
    // The times add up from the moment the clouds open: at 1.9 s the change is still running, and
    // explore must be entered no later than about 2.4 s. The clouds remain for at least another
    // 1.4 s and are gone within 0.6 s after that. Shifting one wait moves all the checks behind
    // it.
    ASSERT_TRUE(Script("wait-until form-open 104 within 1\n"
                       "expect procedure == PrecedureChangeScene\n"
                       "expect touch-on == false\n"
                       "wait 1.9\n"
                       "expect procedure == PrecedureChangeScene\n"     // no swap before 2 s
                       "wait-until procedure == ProcedureExplore within 0.5\n"
                       "wait 1.4\n"
                       "expect form-open 104\n"                          // the clouds still part
                       "wait-until form-open 104 == false within 0.6"));
    // This pointer is used again after the way home, so the manager has to outlive the side map's
    // scene; only its loaded state changes.
    auto* explore = Mossvale::Mossvale::Explore;
    ASSERT_TRUE(explore);
    EXPECT_TRUE(explore->IsLoaded());
    ASSERT_TRUE(explore->CurInfo().has_value());
    ASSERT_NE(explore->Map(), nullptr);  // level 1's map, new in the normal slot
    EXPECT_TRUE(explore->NewIn());
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().Id, 1);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().UnlockArea, 1);
    EXPECT_NE(explore->Input().InputCamera(), nullptr);
    EXPECT_TRUE(Script("expect form-open 100 == false"));  // the island's screen stays home
    // Rewards handed over on a side map wait in one bundle for the island.
    Mossvale::ShopManager& shop = *Mossvale::Mossvale::ShopManager;
    // Two separate rewards, followed by two frames in which the island could wrongly show them.
    // Nothing may appear on the side map, and the saved list must hold one entry, not two.
    shop.AddBox(1301);
    shop.AddBox(1302);
    Frames(2);
    EXPECT_TRUE(shop.MapBoxes().empty());
    ASSERT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs.size(), 1u);

    TovFramework::Game::Procedure->GetProcedure<Mossvale::ProcedureExplore>()->GoMain();
    ASSERT_TRUE(Script("wait-until procedure == PrecedureChangeScene within 0.1\n"
                       "wait-until procedure == ProcedureMain within 5\n"
                       "wait-until touch-on within 1"));
    // The default passed is true, so a value that was never set fails the check just like a wrong
    // one.
    EXPECT_FALSE(TovFramework::Game::Procedure->GetBool("ProcedurePreload", true));
    EXPECT_EQ(TovFramework::Game::Procedure->GetInt("ProcedurePreScene"), 6);
    EXPECT_FALSE(explore->IsLoaded());
    EXPECT_TRUE(Script(BoardIntact));
    EXPECT_TRUE(Script("wait-until form-open 104 == false within 2\nexpect object-exists \"Main/Main Camera\"\n"
                       "expect form-open 100"));
    // A fatal check, since front() on an empty list is undefined. The single bundle then has to
    // list both ids in the order they were added.
    ASSERT_EQ(shop.MapBoxes().size(), 1u) << "home again, the bundle shows";
    EXPECT_EQ(shop.MapBoxes().front()->Ids(), (std::vector<int>{1301, 1302}));
}

// A pause on a side map writes the board but never the side map's camera
// as the island's: the island's own camera is gone with its scene.
TEST_F(SceneChange, APauseOnASideMapKeepsTheIslandsCamera) {
    BootToIsland(SideMaps());
    // The first pause, still on the island, makes the game store the island's camera; the values
    // read below are the reference for the end of the test.
    TovFramework::Game::OnApplicationPause(true);
    TovFramework::Game::OnApplicationPause(false);
    const float islandX = Mossvale::UserInfo::CurMapInfo().CameraX;
    const float islandY = Mossvale::UserInfo::CurMapInfo().CameraY;
    Main().GoExplore(1);
    // Checks that the scenes have really been exchanged, so the second pause runs with the side
    // map's camera as the only one of the two.
    ASSERT_TRUE(Script("wait-until procedure == ProcedureExplore within 5\n"
                       "expect object-exists \"Main/Main Camera\" == false\n"
                       "expect object-exists \"Explore/Main Camera\""));
    TovFramework::Game::OnApplicationPause(true);
    TovFramework::Game::OnApplicationPause(false);
    // Opens the save folder through a component of its own and so sees what reached the disk, not
    // the MapInfo the running game holds in memory.
    TovFramework::SettingComponent disk(std::make_unique<Mossvale::TovSettingHelper>(root / "save"));
    disk.Load();
    auto map = disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo);
    ASSERT_TRUE(map);
    EXPECT_FLOAT_EQ(map->CameraX, islandX);
    EXPECT_FLOAT_EQ(map->CameraY, islandY);
    EXPECT_NE(map->CameraX, 100.0f);
}

TEST_F(SceneChange, BothRequestsInOneFrameTheActivityIsEnteredAndLeft) {
    BootToIsland(SideMaps());
    // No frame runs between the two calls, so both requests are pending when the procedure next
    // updates, and the activity has to win.
    Main().GoExplore(1);
    Main().GoActivity(1);
    ASSERT_TRUE(Script("wait-until procedure == ProcedureActivity within 5"));
    EXPECT_EQ(TovFramework::Game::Procedure->GetInt("ProcedureNextScene"), 2);
    auto* activity = Mossvale::Mossvale::ActivityManager;
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->curActivity.Index, 1);
    EXPECT_TRUE(activity->IsRunning());
    // The losing request must leave no trace: the explore level is not loaded behind the activity.
    EXPECT_FALSE(Mossvale::Mossvale::Explore->IsLoaded());

    TovFramework::Game::Procedure->GetProcedure<Mossvale::ProcedureActivity>()->GoMain();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 1"));
    EXPECT_FALSE(activity->IsRunning());
    // Leaving must unload the activity's scene as well as stop the activity, or it would stay
    // loaded beside the island.
    EXPECT_FALSE(TovFramework::Game::Scene->SceneIsLoaded("Assets/GameMain/Scenes/Activity1.scene.json"));
    EXPECT_TRUE(Script(BoardIntact));
}

// Each damaged side map: the change gives up on it, and the player is back
// on the island, clouds gone, with the toast.
TEST_F(SceneChange, ASideMapThatFailsToLoadBringsThePlayerHome) {
    // A row either removes a file or overwrites it with text that is not JSON, and the other field
    // is "". The flag picks the kind of side map whose data is hit.
    struct Case {
        const char* remove;  // under data/GameMain, "" for none
        const char* damage;
        bool activity;
    };
    const Case cases[] = {
        {"Level/Level_1.asset.json", "", false},
        {"", "Level/LevelCollider.asset.json", false},
        {"Scenes/Explore.scene.json", "", false},
        {"Level/ActivityTile1.asset.json", "", true},
        {"Scenes/Activity1.scene.json", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remove) + c.damage);
        // Each round makes a new copy of the data, so the damage of the row before does not carry
        // over.
        Engine::AssetPaths assets = SideMaps();
        const auto data = root / "data" / "GameMain";
        // Tests the first character, which is the terminating zero for "". Without the test,
        // remove would be given the GameMain folder itself.
        if (*c.remove) std::filesystem::remove(data / c.remove);
        if (*c.damage) Write(data / c.damage, "{ not json");
        // The damage is done before the game boots, so no file can have been read while it was
        // still whole.
        BootToIsland(std::move(assets));
        if (c.activity) Main().GoActivity(1);
        else Main().GoExplore(1);
        // The order matters: the clouds open as for a normal change, the island comes back within
        // 5 s, form 105 follows, and only then must the clouds be gone and touch be on again.
        ASSERT_TRUE(Script("wait-until form-open 104 within 1\n"
                           "wait-until procedure == ProcedureMain within 5\n"
                           "wait-until form-open 105 within 0.5\n"
                           "wait-until form-open 104 == false within 2\n"
                           "wait-until touch-on within 1\n"
                           "expect object-exists \"Main/Main Camera\""));
        EXPECT_TRUE(Script(BoardIntact));
        EXPECT_FALSE(Mossvale::Mossvale::Explore->IsLoaded());
        // The runner goes before the app it drives, and both go before their files are deleted.
        // The empty save folder is made again so that the next round can seed its save there.
        runner.reset();
        app.reset();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
    }
}

}  // namespace
