// Sprites by atlas, loose interface sprites loaded on demand, and the
// template registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/core/ObjectTemplate.h"
#include "frame/kits/AtlasComponent.h"
#include "tov/data/AssetUtility.h"

using namespace Mossvale;

namespace {

// Registers the picture and interface atlases and leaves out the main and level ones, so the tests
// can also ask an atlas that was never added.
class AtlasTest : public KitFixture {
protected:
    AtlasTest() : atlas(World().CreateObject("Atlas")->AddComponent<AtlasComponent>()) {
        atlas->AddAtlas("UIPicAtlas", *SpriteAtlas::FromJson({{"sprites", {"Tree_1", "Tree_2"}}}, "test"));
        atlas->AddAtlas("UISpriteAtlas", *SpriteAtlas::FromJson({{"sprites", {"UI_banner"}}}, "test"));
    }
    AtlasComponent* atlas;
};

TEST_F(AtlasTest, SpritesComeOnlyFromTheirOwnRegisteredAtlas) {
    EXPECT_EQ(atlas->GetPic("Tree_2"), "Tree_2");
    EXPECT_EQ(atlas->GetPic("Tree_9"), std::nullopt);
    // Tree_1 exists in the picture atlas, but a lookup does not search beyond its own atlas.
    EXPECT_EQ(atlas->GetUI("Tree_1"), std::nullopt) << "another atlas's sprite";
    EXPECT_EQ(atlas->GetUI("UI_banner"), "UI_banner");
    EXPECT_EQ(atlas->GetSprite("Tile_1"), std::nullopt) << "the main atlas was never added";
    EXPECT_EQ(atlas->GetLevel("Rock_1"), std::nullopt);
    // The new list takes the place of the old one and is not merged with it, so Tree_1 is lost
    // below.
    atlas->AddAtlas("UIPicAtlas", *SpriteAtlas::FromJson({{"sprites", {"Tree_9"}}}, "test"));
    EXPECT_EQ(atlas->GetPic("Tree_9"), "Tree_9") << "a second add replaces the atlas";
    EXPECT_EQ(atlas->GetPic("Tree_1"), std::nullopt);
}

// Three rounds of three failing lookups make nine misses but three log lines, one for each missing
// name. Without this, a sprite asked for on each frame would flood the log.
TEST_F(AtlasTest, AMissingSpriteOrTemplateIsLoggedOnceHoweverOftenItIsAskedFor) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(atlas->GetPic("Tree_9"), std::nullopt);
        EXPECT_EQ(atlas->GetLevel("Rock_1"), std::nullopt);
        EXPECT_EQ(atlas->GetPrefabs("Portal"), nullptr);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

// Plain names must match whole, so Arrows is refused although Arrow is listed. A prefix needs
// something after it: Plant_3_4 is accepted and Plant_ is not.
TEST_F(AtlasTest, AnAtlasAnswersForItsNamesAndForWholeFamiliesByPrefix) {
    const auto atlas = SpriteAtlas::FromJson({{"sprites", {"Arrow"}}, {"prefixes", {"Plant_"}}}, "Board.atlas.json");
    ASSERT_TRUE(atlas.has_value());
    EXPECT_TRUE(atlas->Has("Arrow"));
    EXPECT_TRUE(atlas->Has("Plant_3_4"));
    EXPECT_FALSE(atlas->Has("Plant_")) << "a prefix alone names no sprite";
    EXPECT_FALSE(atlas->Has("Arrows"));
}

TEST_F(AtlasTest, AnAtlasAssetWithoutAnyListIsRefused) {
    // The three shapes are an object with neither list, a value that is no object at all, and a
    // sprites entry that is a string where a list is needed.
    for (const auto& broken : {nlohmann::json{{"names", {"a"}}}, nlohmann::json::array(),
                               nlohmann::json{{"sprites", "Arrow"}}}) {
        EXPECT_EQ(SpriteAtlas::FromJson(broken, "Broken.atlas.json"), std::nullopt) << broken.dump();
    }
}

// Reads the real asset files and needs no fixture, so an edit to an atlas that drops one of these
// sprites fails here.
TEST(ShippedAtlasTest, TheFourAtlasesParseAndHoldTheSpritesTheGameAsksFor) {
    const Engine::AssetPaths paths;
    struct Case {
        const char* atlas;
        const char* sprite;
    };
    // An empty sprite name checks only that the atlas can be read.
    for (const Case c : {Case{"SpriteAtlas", "Plant_1_2"}, Case{"SpriteAtlas", "Arrow"}, Case{"UISpriteAtlas", "UI_banner"},
                         Case{"UISpriteAtlas", "UI_Bottom"}, Case{"UIPicAtlas", "UI_pic_Plant_1_2"},
                         Case{"LevelAtlas", ""}}) {
        const auto file = paths.Resolve(TovFramework::AssetUtility::GetAtlasAsset(c.atlas));
        ASSERT_TRUE(file.has_value()) << c.atlas;
        const auto text = Engine::Files::ReadAll(*file);
        ASSERT_TRUE(text.has_value()) << c.atlas;
        // With exceptions turned off, malformed text gives a discarded value instead of a throw,
        // so the failure can be reported with the atlas's name.
        const auto atlas = SpriteAtlas::FromJson(nlohmann::json::parse(*text, nullptr, false), c.atlas);
        ASSERT_TRUE(atlas.has_value()) << c.atlas;
        if (*c.sprite) {
            EXPECT_TRUE(atlas->Has(c.sprite)) << c.atlas << " " << c.sprite;
        }
    }
}

// Both requests are made before a frame has turned, so neither can use the other's result. Each
// caller still gets its own answer, in the order of asking.
TEST_F(AtlasTest, TwoRequestsBeforeTheLoadEndsBothLoadAndBothAreAnswered) {
    WriteAsset("UI/UISprites/Banner.png", "picture");
    std::vector<std::string> answers;
    atlas->GetUISprite("Banner", [&](const std::string& s) { answers.push_back("first " + s); });
    atlas->GetUISprite("Banner", [&](const std::string& s) { answers.push_back("second " + s); });
    EXPECT_EQ(atlas->GetUISprite("Banner"), std::nullopt) << "answered on a later frame";
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"first Banner", "second Banner"}));
    EXPECT_EQ(atlas->GetUISprite("Banner"), "Banner");
    // No frame is turned after this call, so the callback must have run before it returned.
    // Callers have to be ready for both timings.
    atlas->GetUISprite("Banner", [&](const std::string& s) { answers.push_back("cached " + s); });
    EXPECT_EQ(answers.back(), "cached Banner") << "a cached sprite answers at once";
}

// A failed load is told through the log alone. A caller that waits for its callback would wait
// forever, so it must not hang other work on it.
TEST_F(AtlasTest, AMissingSpriteFileCachesNothingAndNeverCallsBack) {
    bool called = false;
    testing::internal::CaptureStderr();
    atlas->LoadUISprite("Nowhere", [&](const std::string&) { called = true; });
    Frames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(called);
    EXPECT_EQ(atlas->GetUISprite("Nowhere"), std::nullopt);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // The log line has to name the full asset path, which is what is needed to find the missing
    // picture.
    EXPECT_NE(log.find("UI/UISprites/Nowhere.png"), std::string::npos) << log;
}

TEST_F(AtlasTest, TemplatesAreRegisteredAndReplacedByName) {
    auto first = std::make_shared<Engine::ObjectTemplate>(*Engine::ObjectTemplate::Parse(R"({"name": "A"})", "a"));
    auto second = std::make_shared<Engine::ObjectTemplate>(*Engine::ObjectTemplate::Parse(R"({"name": "B"})", "b"));
    EXPECT_EQ(atlas->GetPrefabs("Portal"), nullptr);
    atlas->SetPrefabs("Portal", first);
    // The registry hands back the same shared object and not a copy.
    EXPECT_EQ(atlas->GetPrefabs("Portal"), first);
    // Later lookups get the new template, while the first stays alive for as long as someone still
    // holds it.
    atlas->SetPrefabs("Portal", second);
    EXPECT_EQ(atlas->GetPrefabs("Portal")->Root().name, "B");
}

}  // namespace
