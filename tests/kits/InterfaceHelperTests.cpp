// The interface helpers that need a screen: the form group's safe-area fit,
// the pointer test, slider and fade blends, rectangle centres and floating.
#include <gtest/gtest.h>

#include <cmath>

#include "FormKitFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frame/kits/FloatingEffect.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIUtility.h"

using namespace Mossvale;

namespace {

// Checks helpers whose results depend on screen size, touches or elapsed time. Each test builds
// the few objects it needs in the fixture's world, turns the loop for a known number of frames and
// compares the result with values worked out by hand. RoutineHost is there because a routine needs
// a component to run on. The screen is 540 by 960 points throughout.
class InterfaceHelperTest : public FormKitFixture {};

// Owns the routines a test starts.
class RoutineHost final : public Engine::Component {};

TEST_F(InterfaceHelperTest, FormGroupsFitTheSafeAreaButReachTheBottomEdge) {
    // The area starts at 20, 60 and measures 500 by 840, so its right edge is 520 and its top 900.
    // Divided by the screen size these give the anchors below, except the bottom one, which is 0
    // and not 60 / 960.
    backend->SetSafeArea({20, 60, 500, 840});
    ui->AddUIGroup("Notched", 4);
    Frame();
    auto& rect = Engine::RectTransform::Of(ui->GetUIGroup("Notched")->Root());
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 20.0f / 540);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 520.0f / 540);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 900.0f / 960);
    // With no extra size the group's rectangle is exactly what the anchors span.
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vec2{0, 0}));
}

TEST_F(InterfaceHelperTest, ThePointerIsOverTheInterfaceOnlyOnTheFirstFrameOfATouchOnIt) {
    auto* canvas = World().CreateObject("Overlay");
    canvas->AddComponent<Engine::Canvas>();
    auto* button = World().CreateObject("Button", canvas);
    auto& rect = Engine::RectTransform::Of(*button);
    // Without an offset the 200 by 200 button sits mid-screen, so it covers the touch at 270, 480
    // and not the later one at 20, 20.
    rect.SetSizeDelta({200, 200});
    button->AddComponent<Engine::Image>();
    Frame();
    EXPECT_FALSE(UIUtility::IsPointerOverGameObject(World())) << "no touch";
    backend->Inject(Engine::TouchEvent{0, {270, 480}, Engine::TouchPhase::Began});
    Frame();
    EXPECT_TRUE(UIUtility::IsPointerOverGameObject(World()));
    // The finger moves two points and is still on the button, so the answer changes because of the
    // touch's age and not its place.
    backend->Inject(Engine::TouchEvent{0, {272, 480}, Engine::TouchPhase::Moved});
    Frame();
    EXPECT_FALSE(UIUtility::IsPointerOverGameObject(World())) << "only the touch's first frame";
    // The first touch has to end before a new one can have a first frame of its own.
    backend->Inject(Engine::TouchEvent{0, {272, 480}, Engine::TouchPhase::Ended});
    Frame();
    backend->Inject(Engine::TouchEvent{0, {20, 20}, Engine::TouchPhase::Began});
    Frame();
    EXPECT_FALSE(UIUtility::IsPointerOverGameObject(World())) << "beside the button";
}

TEST_F(InterfaceHelperTest, BlendsMoveLinearlyAndLandExactlyOnTheTarget) {
    auto* object = World().CreateObject("Bar");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* slider = object->AddComponent<Engine::Slider>();
    slider->SetRange(0, 100);
    group->SetAlpha(1);
    auto* owner = object->AddComponent<RoutineHost>();
    owner->StartRoutine(UIExtension::FadeToAlpha(*group, 0, 1));
    owner->StartRoutine(UIExtension::SmoothValue(*slider, 30, 1));
    // Half of the one second has passed: alpha goes from 1 to 0.5 and the slider from 0 to 15 of
    // 30.
    Frames(5, 0.1);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(slider->Value(), 15, 1e-3);
    // The total of 1.1 s overshoots the second on purpose; the values must stop on the target and
    // not run past it.
    Frames(6, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(slider->Value(), 30);
}

TEST_F(InterfaceHelperTest, TheCentreOfARectangleAllowsForItsPivot) {
    auto* object = World().CreateObject("Card");
    auto& rect = Engine::RectTransform::Of(*object);
    rect.SetSizeDelta({200, 100});
    rect.SetPivot({0, 1});
    object->GetTransform().SetLocalPosition({10, 20, 5});
    // Pivot 0, 1 is the top left corner, so the centre lies 100 to the right and 50 down: 10 + 100
    // = 110 and 20 - 50 = -30. The depth of 5 is dropped.
    EXPECT_EQ(UIExtension::GetCenterPosition(rect), (Engine::Vec3{110, -30, 0}));
}

TEST_F(InterfaceHelperTest, FloatingBobsAroundWhereItStartedOneStepPerFrame) {
    auto* bubble = World().CreateObject("Bubble");
    bubble->GetTransform().SetPosition({3, 4, 0});
    auto* floating = bubble->AddComponent<FloatingEffect>();
    floating->Configure({{"perRadian", 0.5}, {"radius", 2}});
    Frames(2, 0.5);
    // Two frames of 0.5 radian each make 1 radian, and a radius of 2 puts the bubble at about 4 +
    // 1.08. The start position is the middle of the movement.
    EXPECT_NEAR(bubble->GetTransform().Position().y, 4 + 2 * std::cos(1.0f), 1e-4);
    EXPECT_FLOAT_EQ(bubble->GetTransform().Position().x, 3);
}

}  // namespace
