// Rect-transform arithmetic inside a canvas, the canvas scaler's factor
// from the portrait reference, and safe-area fitting.
#include "PresentationFixture.h"
#include "engine/ui/CanvasScaler.h"

using namespace Engine;

// Checks where UI rectangles land on the screen for given anchors, pivots, offsets, canvas scales
// and safe areas. The layout tests set values on a child of a canvas, and where they read world
// corners or a centre they run a frame first. Those positions are screen pixels with y going up,
// so corner 0 is the lower left and corner 2 the upper right. The scaler's table stands apart: it
// calls the factor's arithmetic directly, with no canvas.
class RectTransformTest : public PresentationFixture {};

TEST_F(RectTransformTest, CornersFollowAnchorsPivotSizeAndPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = canvas->GetGameObject().CreateChild("Panel");
    // The panel spans x 70 to 470 and y 380 to 580, and the expected rectangles below are worked
    // out from those edges. In the third case the top-left anchor (70, 580) plus (5, -5) puts the
    // pivot at (75, 575), and a height of 40 below it gives y 535.
    auto& parent = Place(*panel, {0, 0}, {400, 200});  // centred in the 540 x 960 screen
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;  // screen pixels
    } cases[] = {
        // Centre anchors: the size is the size delta, the pivot sits on the parent's centre + position.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, {280, 500, 100, 50}},
        // Top-left corner anchor with a top-left pivot.
        {{0, 1}, {0, 1}, {0, 1}, {80, 40}, {5, -5}, {75, 535, 80, 40}},
        // Stretched across the parent with a 10 px inset on every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {80, 390, 380, 180}},
        // Stretched horizontally along the bottom edge.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {70, 380, 400, 30}},
    };
    for (const auto& c : cases) {
        GameObject* child = panel->CreateChild("Child");
        auto& rect = RectTransform::Of(*child);
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        Frame();
        Vec3 corners[4];
        rect.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.expected.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.expected.y, 1e-3);
        EXPECT_NEAR(corners[2].x - corners[0].x, c.expected.width, 1e-3);
        EXPECT_NEAR(corners[2].y - corners[0].y, c.expected.height, 1e-3);
        EXPECT_NEAR(rect.AnchoredPosition().x, c.anchored.x, 1e-3);
        World().Destroy(child);
        Frame();
    }
    // Children that stretch or hang off the panel's edges must not change the panel's own size.
    EXPECT_EQ(parent.Size(), (Vec2{400, 200}));
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    Canvas* canvas = MakeCanvas("Canvas");
    Frame();
    GameObject* o = canvas->GetGameObject().CreateChild("Bar");
    auto& rect = RectTransform::Of(*o);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    // With full-stretch anchors it is added to the parent's size, so 540 x 960 becomes 500 x 900.
    // No frame runs after the setters, so these reads must already reflect them.
    EXPECT_EQ(rect.SizeDelta(), (Vec2{-40, -60}));
    EXPECT_EQ(rect.Size(), (Vec2{500, 900}));
    EXPECT_NEAR(rect.OffsetMin().x, 10, 1e-4);
    EXPECT_NEAR(rect.OffsetMax().y, -40, 1e-4);
}

// The blend is geometric, not a plain average. At 1080 x 2400 the width ratio is 1 and the height
// ratio 1.25, so a match of 0.5 gives the square root of 1.25, about 1.118, where an average would
// give 1.125 and fail the tolerance.
TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrABlendOfThePortraitReference) {
    struct Case {
        Vec2 screen;
        float match;
        float factor;
    } cases[] = {
        {{1080, 1920}, 0, 1},      {{540, 960}, 0, 0.5f},   {{540, 960}, 1, 0.5f},
        {{1080, 2400}, 0, 1},      {{1080, 2400}, 1, 1.25f}, {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{1440, 1920}, 0, 4.0f / 3}, {{1440, 1920}, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, {1080, 1920}, c.match), c.factor, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(RectTransformTest, AScaledCanvasCoversTheScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The scaler is left at its defaults, so the numbers below depend on a default reference of
    // 1080 x 1920. Both ratios are then 0.5, and the match value makes no difference.
    canvas->GetGameObject().AddComponent<CanvasScaler>();
    GameObject* corner = canvas->GetGameObject().CreateChild("Corner");
    auto& rect = RectTransform::Of(*corner);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({0, 0});
    Frame();
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-5);
    EXPECT_EQ(RectTransform::Of(canvas->GetGameObject()).Size(), (Vec2{1080, 1920}));
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 540, 1e-3);  // upper right at the screen's corner
    EXPECT_NEAR(corners[2].y, 960, 1e-3);
    EXPECT_NEAR(corners[0].x, 440, 1e-3);  // 200 reference units are 100 pixels
}

TEST_F(RectTransformTest, AResizedScreenKeepsAnchoredPositions) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* badge = canvas->GetGameObject().CreateChild("Badge");
    auto& rect = RectTransform::Of(*badge);
    rect.SetAnchorMin({1, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetSizeDelta({40, 40});
    rect.SetAnchoredPosition({-30, 30});
    Frame();
    // The badge hangs from the lower right corner, so a wider screen moves it while its anchored
    // position stays: the centre goes to 720 - 30 = 690. The pivot is not set, so that centre also
    // relies on a default pivot in the middle.
    backend->SetScreenSize({720, 1280});
    Frame();
    EXPECT_NEAR(rect.AnchoredPosition().x, -30, 1e-3);
    EXPECT_NEAR(rect.WorldCenter().x, 690, 1e-3);
    EXPECT_NEAR(rect.WorldCenter().y, 30, 1e-3);
}

TEST_F(RectTransformTest, SafeAreaFittingStretchesToTheSafeRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* top = canvas->GetGameObject().CreateChild("Top");
    auto& rect = RectTransform::Of(*top);
    const Rect safe{20, 40, 500, 860};
    // The same rectangle is fitted twice, so the second fit must replace the first. Reaching to
    // the bottom moves just the lower edge from 40 to 0; the top stays at 40 + 860 = 900.
    for (bool toBottom : {false, true}) {
        rect.FitToSafeArea(safe, {540, 960}, toBottom);
        Frame();
        Vec3 corners[4];
        rect.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 20, 1e-3);
        EXPECT_NEAR(corners[0].y, toBottom ? 0 : 40, 1e-3);
        EXPECT_NEAR(corners[2].x, 520, 1e-3);
        EXPECT_NEAR(corners[2].y, 900, 1e-3);
    }
}
