// Asset loading answered on a later frame by priority, failures that name
// the path, and additive scenes with their events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TovFixture.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneEvents.h"
#include "tov/ui/SceneManager.h"

using namespace TovFramework;

namespace {

// Steps asset and scene loading frame by frame and writes the outcomes down as lines of text. The
// fixture puts the resource manager's Update on its list of updates, and Record builds callbacks
// that append to answers. SceneTest builds on this with an event pool and a scene manager, whose
// outcomes arrive as events and go to log. A test typically writes its files, makes its requests,
// calls Frame and then compares the lines.
class ResourceTest : public TovFixture {
protected:
    ResourceTest() : resources(Assets(), time) {
        updates.push_back([this] { resources.Update(); });
    }
    LoadAssetCallbacks Record() {
        LoadAssetCallbacks callbacks;
        callbacks.success = [this](const std::string& path, const AssetHandle& asset, float, const std::any&) {
            // Successes and failures share one list, so their order relative to each other can be
            // checked.
            answers.push_back("ok " + path);
            // Holds the most recent success; in the priority test that is the template, which is
            // answered second.
            last = asset;
        };
        callbacks.failure = [this](const std::string& path, LoadResourceStatus, const std::string& error,
                                   const std::any&) { answers.push_back("fail " + path + ": " + error); };
        return callbacks;
    }
    ResourceManager resources;
    std::vector<std::string> answers;
    AssetHandle last;
};

}  // namespace

TEST_F(ResourceTest, AnswersOnALaterFrameHigherPriorityFirst) {
    WriteAsset("Configs/Default.txt", "# config");
    WriteAsset("UI/Main.json", R"({"name": "MainForm"})");
    Frame();
    // Asked for first but with the lower priority, so request order alone would give the wrong
    // result.
    resources.LoadAsset("Assets/GameMain/UI/Main.json", AssetType::Template, 50, Record());
    resources.LoadAsset("Assets/GameMain/Configs/Default.txt", AssetType::Text, 100, Record());
    resources.Update();  // the same frame: nothing yet
    EXPECT_TRUE(answers.empty());
    Frame();
    ASSERT_EQ(answers, (std::vector<std::string>{"ok Assets/GameMain/Configs/Default.txt", "ok Assets/GameMain/UI/Main.json"}));
    ASSERT_NE(last->Template(), nullptr);
    EXPECT_EQ(last->Template()->Root().name, "MainForm");
    EXPECT_TRUE(resources.IsCached("Assets/GameMain/UI/Main.json"));
}

TEST_F(ResourceTest, BadAssetsFailNamingThePath) {
    WriteAsset("Data/Broken.json", "{\"open\": ");
    struct Case { const char* path; AssetType type; };
    // A missing file, cut-off JSON read in two ways, and a path that climbs out of the asset
    // folder. They share priority 0 and are answered in request order, so answers[i] belongs to
    // cases[i].
    const Case cases[] = {{"Assets/GameMain/Data/Missing.json", AssetType::Data},
                          {"Assets/GameMain/Data/Broken.json", AssetType::Data},
                          {"Assets/GameMain/Data/Broken.json", AssetType::Template},
                          {"Assets/GameMain/../secret.txt", AssetType::Text}};
    for (const auto& c : cases) resources.LoadAsset(c.path, c.type, 0, Record());
    EXPECT_NO_THROW(Frames(2));
    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t i = 0; i < answers.size(); ++i) {
        // rfind from position 0 can match at the start alone, so this tests for a prefix: the path
        // given to the callback.
        EXPECT_EQ(answers[i].rfind(std::string("fail ") + cases[i].path, 0), 0u) << answers[i];
        // Record writes the path without quotes, so a quoted path can come from the error text
        // alone.
        EXPECT_NE(answers[i].find(std::string("'") + cases[i].path + "'"), std::string::npos) << answers[i];
    }
}

TEST_F(ResourceTest, SoundsFontsAndSpritesWithoutFilesAreTheEngines) {
    resources.LoadAsset("Assets/GameMain/Sounds/Merge.wav", AssetType::Sound, 30, Record());
    resources.LoadAsset("Assets/GameMain/UI/UISprites/Head.png", AssetType::Sprite, 20, Record());
    resources.LoadAsset("Assets/GameMain/Fonts/Main.ttf", AssetType::Font, 50, Record());
    resources.LoadAsset("Assets/GameMain/../Sounds/Merge.wav", AssetType::Sound, 30, Record());
    // The asset type decides, not the file name: read as raw bytes, a missing picture has no
    // engine substitute and fails.
    resources.LoadAsset("Assets/GameMain/Textures/Missing.png", AssetType::Bytes, 30, Record());
    Frame();
    ASSERT_EQ(answers.size(), 5u);
    // The font with 50 comes first, then the three requests with 30 in the order they were made,
    // then the sprite with 20.
    EXPECT_EQ(answers[0], "ok Assets/GameMain/Fonts/Main.ttf");
    EXPECT_EQ(answers[1], "ok Assets/GameMain/Sounds/Merge.wav");
    EXPECT_EQ(answers[2].rfind("fail Assets/GameMain/../Sounds/Merge.wav", 0), 0u);
    EXPECT_EQ(answers[3].rfind("fail Assets/GameMain/Textures/Missing.png", 0), 0u);
    EXPECT_EQ(answers[4], "ok Assets/GameMain/UI/UISprites/Head.png");
}

TEST_F(ResourceTest, DataAssetsAreParsedJson) {
    WriteAsset("Level/Tile.json", R"({"width": 9, "rows": [1, 2]})");
    resources.LoadAsset("Assets/GameMain/Level/Tile.json", AssetType::Data, 100, Record());
    Frame();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->json["width"], 9);
}

TEST_F(ResourceTest, InitResourcesCompletesAtTheNextUpdate) {
    bool done = false;
    resources.InitResources([&] { done = true; });
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

namespace {

class SceneTest : public ResourceTest {
protected:
    SceneTest() : scenes(resources, events, world) {
        // Added after the base constructor's entry, so resources come before events in the list.
        updates.push_back([this] { events.Update(); });
        events.Subscribe<LoadSceneSuccessEventArgs>([this](const void*, LoadSceneSuccessEventArgs& e) {
            log.push_back("loaded " + e.SceneAssetName + " " + std::any_cast<std::string>(e.UserData));
        });
        events.Subscribe<LoadSceneFailureEventArgs>(
            [this](const void*, LoadSceneFailureEventArgs& e) { log.push_back("failed " + e.ErrorMessage); });
        events.Subscribe<UnloadSceneSuccessEventArgs>(
            [this](const void*, UnloadSceneSuccessEventArgs& e) { log.push_back("unloaded " + e.SceneAssetName); });
        events.Subscribe<UnloadSceneFailureEventArgs>(
            [this](const void*, UnloadSceneFailureEventArgs& e) { log.push_back("not unloaded " + e.SceneAssetName); });
    }
    // Declared ahead of scenes, which is constructed with it, so it exists first and is destroyed
    // later.
    EventPool events;
    SceneManager scenes;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneTest, LoadsAdditivelyAndUnloadsOnlyItsObjects) {
    WriteAsset("Scenes/Main.scene.json", R"({"name": "MainRoot", "children": [{"name": "Camera"}]})");
    WriteAsset("Scenes/Explore.scene.json", R"({"name": "ExploreRoot"})");
    scenes.LoadScene("Assets/GameMain/Scenes/Main.scene.json", 0, std::string("preload"));
    scenes.LoadScene("Assets/GameMain/Scenes/Explore.scene.json", 0, std::string("change"));
    EXPECT_TRUE(scenes.SceneIsLoading("Assets/GameMain/Scenes/Main.scene.json"));
    Frame();
    EXPECT_NE(world.Find("MainRoot/Camera"), nullptr);
    EXPECT_NE(world.Find("ExploreRoot"), nullptr);
    // The objects are checked after one frame and the events after two, which leaves time for the
    // pool to deliver them.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded Assets/GameMain/Scenes/Main.scene.json preload",
                                             "loaded Assets/GameMain/Scenes/Explore.scene.json change"}));
    // Just the last extension goes: Main.scene.json becomes Main.scene.
    EXPECT_EQ(scenes.SceneName("Assets/GameMain/Scenes/Main.scene.json"), "Main.scene");

    log.clear();
    scenes.UnloadScene("Assets/GameMain/Scenes/Main.scene.json");
    // The first call has already taken the scene, so this one is refused, and the refusal arrives
    // as an event after the success.
    scenes.UnloadScene("Assets/GameMain/Scenes/Main.scene.json");
    Frame();
    EXPECT_EQ(world.Find("MainRoot"), nullptr);
    EXPECT_NE(world.Find("ExploreRoot"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"unloaded Assets/GameMain/Scenes/Main.scene.json",
                                             "not unloaded Assets/GameMain/Scenes/Main.scene.json"}));
}

TEST_F(SceneTest, RefusedAndMissingScenesReportFailure) {
    // A name without a folder is refused with an event, not an exception, and its line comes ahead
    // of the missing file's.
    scenes.LoadScene("NoFolderName", 0, std::string());
    scenes.LoadScene("Assets/GameMain/Scenes/Gone.json", 0, std::string());
    Frames(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "failed Scene name 'NoFolderName' is invalid.");
    EXPECT_NE(log[1].find("'Assets/GameMain/Scenes/Gone.json'"), std::string::npos);
    EXPECT_FALSE(scenes.SceneIsLoading("Assets/GameMain/Scenes/Gone.json"));
}
