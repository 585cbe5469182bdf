// The small interface helpers: path names, the sprite flip-book, the
// delayed switch-off, spinning and the fixed camera width.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "frame/kits/CameraUtility.h"
#include "frame/kits/DelayDisactive.h"
#include "frame/kits/PathUtility.h"
#include "frame/kits/RotationUtility.h"
#include "frame/kits/UIFrameAnimation.h"

using namespace Mossvale;

namespace {

// Tests five small helpers, the path functions by plain calls and the others on objects in the
// fixture's world. The components are driven by frames of a chosen length, so the expected state
// follows from counting them. The two tests that use StartOnAwake configure the animation while
// its object is off, so its sprites are in place when it starts. The camera helper is called
// directly after each change of screen size.
TEST(PathUtilityTest, SplitsNamesAtTheirLastSeparator) {
    struct Case {
        std::optional<std::string> path, fullName;
    };
    // A separator in first place does not split, so "/Icon.png" comes back whole, while one in
    // last place leaves an empty name. No path gives no name.
    for (const auto& c : std::vector<Case>{{"UI/UISprites/Icon.png", "Icon.png"},
                                           {"Icon.png", "Icon.png"},
                                           {"/Icon.png", "/Icon.png"},
                                           {"a/b/", ""},
                                           {std::nullopt, std::nullopt}}) {
        EXPECT_EQ(PathUtility::GetFullName(c.path), c.fullName) << c.path.value_or("none");
    }
    struct Name {
        std::string name, extension;
        std::optional<std::string> erased;
    };
    // Only the last dot counts, so "Form.prefab.json" loses just ".json". A leading dot starts no
    // extension, and a trailing dot gives an empty extension but is still erased.
    for (const auto& c : std::vector<Name>{{"Box.bytes", ".bytes", "Box"},
                                           {"Form.prefab.json", ".json", "Form.prefab"},
                                           {".hidden", "", ".hidden"},
                                           {"trailing.", "", "trailing"},
                                           {"plain", "", "plain"}}) {
        EXPECT_EQ(PathUtility::GetExtension(c.name), c.extension) << c.name;
        EXPECT_EQ(PathUtility::EraseExtension(c.name), c.erased) << c.name;
    }
    EXPECT_EQ(PathUtility::EraseExtension(std::nullopt), std::nullopt);
}

class BehaviourTest : public KitFixture {};

TEST_F(BehaviourTest, FrameAnimationShowsEachSpriteForItsSpanAndStopsOnTheLast) {
    auto* object = World().CreateObject("Sparkle");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    auto* animation = object->AddComponent<UIFrameAnimation>();
    // A Frame of 8 means eight sprites per second, so each one lasts 0.125 s, exactly one step of
    // the loop below.
    animation->Configure({{"Sprites", {"S0", "S1", "S2", "S3"}}, {"Frame", 8}, {"Loop", false}, {"StartOnAwake", true}});
    object->SetActive(true);
    EXPECT_EQ(image->Sprite(), "S0");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        Frame(0.125);
        seen.push_back(image->Sprite());
    }
    // S0 was already showing when the object was switched on, so the first step gives S1. The
    // fourth step finds no further sprite and leaves S3 standing.
    EXPECT_EQ(seen, (std::vector<std::string>{"S1", "S2", "S3", "S3", "S3", "S3", "S3", "S3"}));
    EXPECT_FALSE(animation->Playing());
    // The index ends one past the last sprite, at 4 for four sprites. Play alone does not take it
    // back, which is why Reinit is needed below.
    EXPECT_EQ(animation->Index(), 4);
    animation->Play();
    Frames(4, 0.125);
    EXPECT_EQ(image->Sprite(), "S3") << "a finished flip-book needs Reinit";
    animation->Reinit();
    EXPECT_EQ(image->Sprite(), "S0");
    animation->Play();
    Frame(0.125);
    EXPECT_EQ(image->Sprite(), "S1");
}

TEST_F(BehaviourTest, FrameAnimationWithoutSpritesSwitchesItselfOff) {
    auto* object = World().CreateObject("Empty");
    // The object is already active and nothing is configured, so the component finds no sprites as
    // it is added. It switches off itself; the object's own state is not checked.
    auto* animation = object->AddComponent<UIFrameAnimation>();
    EXPECT_FALSE(animation->Enabled());
}

TEST_F(BehaviourTest, LoopingFrameAnimationStartsOverAfterTheLastSprite) {
    auto* object = World().CreateObject("Coin");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    // Four sprites per second make 0.25 s each. From A, four such steps show B, A, B and A again.
    object->AddComponent<UIFrameAnimation>()->Configure(
        {{"Sprites", {"A", "B"}}, {"Frame", 4}, {"Loop", true}, {"StartOnAwake", true}});
    object->SetActive(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
        seen.push_back(image->Sprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"B", "A", "B", "A"}));
}

TEST_F(BehaviourTest, DelayDisactiveSwitchesOffAfterItsDelayEachTimeItIsOn) {
    auto* object = World().CreateObject("Hint");
    object->AddComponent<DelayDisactive>()->Configure({{"Delay", 1.0}});
    // 0.9 s is still inside the delay of 1 s; the two frames after it reach 1.1 s.
    Frames(9, 0.1);
    EXPECT_TRUE(object->ActiveSelf());
    Frames(2, 0.1);
    EXPECT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    // Had the old 1.1 s been kept, the object would already be off again after these 0.5 s.
    Frames(5, 0.1);
    EXPECT_TRUE(object->ActiveSelf()) << "the wait starts again when switched on";
}

TEST_F(BehaviourTest, RotationTurnsBySpeedTimesAxisPerSecond) {
    auto* object = World().CreateObject("Halo");
    object->AddComponent<RotationUtility>()->Configure({{"Speed", 90}, {"Axis", {0, 0, 1}}});
    // Ten frames of 0.1 s make one second, so 90 degrees per second gives 90. The tolerance covers
    // rounding in the summed steps.
    Frames(10, 0.1);
    EXPECT_NEAR(object->GetTransform().LocalRotation(), 90, 1e-3);
}

TEST_F(BehaviourTest, FixedWidthShowsTheSameWorldWidthOnEveryScreen) {
    auto* camera = World().CreateObject("Main Camera")->AddComponent<Engine::Camera>();
    for (const Engine::Vec2 screen : {Engine::Vec2{540, 960}, Engine::Vec2{1080, 2400}, Engine::Vec2{768, 1024}}) {
        backend->SetScreenSize(screen);
        CameraUtility::FixedWidth(*camera, 12);
        // The orthographic size is half the visible height. At 540x960 a width of 12 needs 12 / (2
        // * 0.5625), about 10.67; at 768x1024 it needs 8.
        const float worldWidth = 2 * camera->OrthographicSize() * screen.x / screen.y;
        EXPECT_NEAR(worldWidth, 12, 1e-4) << screen.x << "x" << screen.y;
    }
}

}  // namespace
