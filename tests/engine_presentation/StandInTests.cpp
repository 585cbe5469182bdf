// The animation and particle stand-ins' control surface, the synthesised
// sounds, and the script locators that find UI objects and world points.
#include "PresentationFixture.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/ToneSynth.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;

// Drives the simple replacements for animation, particles and sound, and the script commands that
// aim at objects by path or world position. The animation and particle tests step the clock in
// fixed frames and read state, completion calls or the backend's last draw list between steps. The
// sound test needs no frames and compares rendered sample buffers. The script test sends text
// through the runner and checks what reached the button and the input state.
class StandInTest : public PresentationFixture {
protected:
    // Starts with no clip set. The lengths of 1 and 0.5 seconds are whole numbers of
    // quarter-second frames, so clip ends fall exactly on a frame in the test below.
    SkeletonAnimation* Model() {
        auto* s = World().CreateObject("Cow")->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData("Cow", {{"idle", 1.0f}, {"eat", 0.5f}});
        return s;
    }
};

TEST_F(StandInTest, ClipsPlayOnceLoopOrQueueAndReportCompletion) {
    SkeletonAnimation* cow = Model();
    std::vector<std::string> done;
    cow->OnComplete().AddListener([&](const std::string& clip) { done.push_back(clip); });
    Frame(0.25);
    ASSERT_TRUE(cow->SetAnimation("eat", false));
    // The queued clip waits for eat to end and then for its own delay: eat fills the first two
    // frames, the 0.5 second delay the next two, and idle is current after that. Eight more frames
    // are 2 seconds, so the one-second idle completes twice.
    cow->AddAnimation("idle", true, 0.5f);
    Frames(2, 0.25);  // eat ends
    EXPECT_EQ(done, (std::vector<std::string>{"eat"}));
    Frames(2, 0.25);  // the delay before idle
    EXPECT_EQ(cow->CurrentClip(), "idle");
    Frames(8, 0.25);  // two loops of idle
    EXPECT_EQ(done, (std::vector<std::string>{"eat", "idle", "idle"}));
    EXPECT_TRUE(cow->IsLooping());
    EXPECT_FALSE(cow->SetAnimation("dance", true));
    EXPECT_EQ(LogLines("has no clip 'dance'"), 1);
    // New skeleton data drops the clip that was playing, and lengths are then looked up in the new
    // set.
    cow->SetSkeletonData("Sheep", {{"jump", 0.3f}});
    EXPECT_EQ(cow->CurrentClip(), "");
    EXPECT_FLOAT_EQ(cow->ClipLength("jump"), 0.3f);
}

TEST_F(StandInTest, ParticlesPlayStopAndDrawOnlyWhilePlaying) {
    MakeCamera({0, 0, -10}, 5);
    auto* sparks = World().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    sparks->SetLooping(false);
    sparks->SetDuration(0.5f);
    sparks->SetSortingOrder(7);
    Frame(0.1);
    // Nothing has called Play() yet, so the system must start by itself.
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(backend->LastFrame().commands.size(), 6u);
    // One frame of 0.1 has already run, so five more reach 0.6 seconds, safely past the 0.5
    // duration despite rounding. Without looping, that ends the effect.
    Frames(5, 0.1);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(backend->LastFrame().commands.empty());
    // A system that has run out can be started again, and Stop() must clear its drawing by the
    // next frame, well before the duration is over.
    sparks->Play();
    Frame(0.1);
    sparks->Stop();
    Frame(0.1);
    EXPECT_TRUE(backend->LastFrame().commands.empty());
}

// An effect inside a screen canvas draws where its object stands on that
// canvas, above the screen batches sorting at or below its order.
TEST_F(StandInTest, ParticlesInAScreenCanvasDrawOnItAboveTheBatchesBelowTheirOrder) {
    MakeCamera({0, 0, -10}, 5);
    Canvas* screen = MakeCanvas("Screen", 100);
    GameObject* button = screen->GetGameObject().CreateChild("Button");
    Place(*button, {100, -200}, {120, 60});
    button->AddComponent<Image>();
    auto* sparks = button->CreateChild("Sparks")->AddComponent<ParticleSystem>();
    // With a single particle, the sparkle's rectangle kept in the loop below is the only one, not
    // the last of several.
    sparks->SetCount(1);
    Canvas* popup = MakeCanvas("Popup", 300);
    Place(*popup->GetGameObject().CreateChild("Panel"), {0, 0}, {200, 200});
    popup->GetGameObject().Find("Panel")->AddComponent<Image>();
    const struct {
        int order;
        std::vector<std::string> drawn;
    } cases[] = {{101, {"Screen/Button", "Screen/Button/Sparks", "Popup/Panel"}},
                 {301, {"Screen/Button", "Popup/Panel", "Screen/Button/Sparks"}}};
    for (const auto& c : cases) {
        sparks->SetSortingOrder(c.order);
        Frame(0.1);
        std::vector<std::string> drawn;
        Rect buttonRect{}, sparkRect{};
        for (const DrawCommand& command : backend->LastFrame().commands) {
            // Neighbouring commands from one source collapse into one entry, so the comparison is
            // about drawing order and not about how many commands an object needs.
            if (drawn.empty() || drawn.back() != command.source) drawn.push_back(command.source);
            if (command.source == "Screen/Button") buttonRect = command.screenRect;
            if (command.source == "Screen/Button/Sparks") sparkRect = command.screenRect;
        }
        EXPECT_EQ(drawn, c.drawn) << c.order;
        const float bx = buttonRect.x + buttonRect.width / 2, by = buttonRect.y + buttonRect.height / 2;
        const float sx = sparkRect.x + sparkRect.width / 2, sy = sparkRect.y + sparkRect.height / 2;
        EXPECT_LT(std::abs(sx - bx) + std::abs(sy - by), 100) << "the sparkle circles its button";
    }
}

TEST_F(StandInTest, EachSoundNameGetsItsOwnTone) {
    const auto click = ToneSynth::Render("TileClick", false);
    const auto merge = ToneSynth::Render("Merge", false);
    // The same name must give identical samples on each call, and a different name different ones.
    EXPECT_EQ(click, ToneSynth::Render("TileClick", false));
    EXPECT_NE(click, merge);
    EXPECT_LT(click.size(), 44100u / 2);
    const auto music = ToneSynth::Render("Music_Main", false);
    EXPECT_EQ(music.size(), 44100u * 2);
    // Counts samples whose magnitude is above 1000, so a buffer that is silent or nearly so fails
    // even if its length is right.
    int loud = 0;
    for (auto s : click) loud += std::abs(s) > 1000 ? 1 : 0;
    EXPECT_GT(loud, 100);
}

TEST_F(StandInTest, ScriptsTapUiObjectsAndWorldPoints) {
    Canvas* canvas = MakeCanvas("Form");
    GameObject* o = canvas->GetGameObject().CreateChild("Panel")->CreateChild("Ok");
    Place(*o, {100, -200}, {120, 60});
    o->AddComponent<Image>();
    int clicks = 0;
    o->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Camera* camera = MakeCamera({2, 3, -10}, 5);
    ScriptRunner runner(*app, *backend);
    // The runner needs these locators before it can resolve the "ui" and "world" targets in the
    // scripts below.
    Presentation::AddLocators(runner, *app);
    std::string failure;
    EXPECT_TRUE(runner.RunText("tap ui Form/Panel/Ok\n", "test", failure)) << failure;
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(runner.RunText("tap ui Form/Missing\n", "test", failure));
    EXPECT_NE(failure.find("finds nothing"), std::string::npos);
    // The touch is pressed and not released, so it is still there to inspect. A count of 1 also
    // shows that the earlier tap lifted its own touch. The camera stands at (2, 3), so that world
    // point falls on the screen's centre, (270, 480).
    EXPECT_TRUE(runner.RunText("touch-down world 2 3\n", "test", failure)) << failure;
    ASSERT_EQ(app->GetInput().TouchCount(), 1);
    EXPECT_EQ(app->GetInput().Touches()[0].position, camera->WorldToScreenPoint({2, 3, 0}).XY());
    EXPECT_EQ(app->GetInput().Touches()[0].position, (Vec2{270, 480}));
}
