// The event system: a press goes to the topmost graphic that takes touches,
// alpha groups can let touches through or switch controls off, drags cancel
// clicks, and "is the pointer over UI" follows the same hits.
#include "PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

// Builds small canvases and taps them to check which object receives a press, and what scroll
// views, toggles, listeners and text entries do with it. MakeButton() gives a button an Image, the
// surface that touches hit, and a listener that raises the caller's counter, so a test reads the
// routing from its counters. Positions are offsets from the middle of the parent, and the middle
// of the screen is (270, 480) with y growing upwards. Tap() takes two frames, one for the press
// and one for the release.
class PointerRoutingTest : public PresentationFixture {
protected:
    // The counter is captured by reference and must outlive every click on the button. The tests
    // keep it as a local and do their tapping before it goes out of scope.
    Button* MakeButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, int& clicks) {
        GameObject* o = parent.CreateChild(name);
        Place(*o, at, size);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        button->OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
    Vec2 centre{270, 480};
};

TEST_F(PointerRoutingTest, TheLaterSiblingAndTheHigherCanvasAreOnTop) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    int lowFirst = 0, lowSecond = 0, highClicks = 0;
    // First covers x 120 to 420, Second x 220 to 420 and Top x 120 to 220. The centre is therefore
    // shared by First and Second, and x 170 by First and Top.
    MakeButton(low->GetGameObject(), "First", {0, 0}, {300, 200}, lowFirst);
    MakeButton(low->GetGameObject(), "Second", {50, 0}, {200, 200}, lowSecond);
    Button* top = MakeButton(high->GetGameObject(), "Top", {-100, 0}, {100, 100}, highClicks);
    Tap(centre);
    EXPECT_EQ(lowSecond, 1);
    EXPECT_EQ(lowFirst, 0);
    // Top wins by its canvas's sorting order of 5, although First lies under the same point.
    Tap({170, 480});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowFirst, 0);
    // Without a raycast target the graphic lets touches through.
    top->GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // The same point as before now reaches First, as Top still draws there but no longer takes the
    // touch.
    Tap({170, 480});
    EXPECT_EQ(lowFirst, 1);
}

TEST_F(PointerRoutingTest, AlphaGroupsBlockOrPassTouches) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    int backClicks = 0, frontClicks = 0;
    MakeButton(back->GetGameObject(), "Under", {0, 0}, {300, 300}, backClicks);
    Button* over = MakeButton(front->GetGameObject(), "Over", {0, 0}, {300, 300}, frontClicks);
    // The group sits on the canvas object, above the button, and governs it from there.
    auto* group = front->GetGameObject().AddComponent<CanvasGroup>();
    struct Case {
        bool blocks, interactable;
        int front, back;
    } cases[] = {{true, true, 1, 0}, {true, false, 0, 0}, {false, true, 0, 1}};
    for (const auto& c : cases) {
        // Both counters start again at 0 so that a case sees just its own tap.
        frontClicks = backClicks = 0;
        group->SetBlocksRaycasts(c.blocks);
        group->SetInteractable(c.interactable);
        Tap(centre);
        EXPECT_EQ(frontClicks, c.front) << c.blocks << c.interactable;
        EXPECT_EQ(backClicks, c.back) << c.blocks << c.interactable;
    }
    // A button switched off by itself behaves like the second case: it does not click, but still
    // keeps the touch from the button beneath.
    over->SetInteractable(false);
    // The last case left the group letting touches through, so it has to block again before this
    // check.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    frontClicks = backClicks = 0;
    Tap(centre);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerRoutingTest, ReleasingElsewhereOrDraggingAScrollViewCancelsTheClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* view = canvas->GetGameObject().CreateChild("View");
    Place(*view, {0, 0}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->CreateChild("Content");
    auto& contentRect = Place(*content, {0, 0}, {400, 1200});
    scroll->SetContent(&contentRect);
    int clicks = 0, outside = 0;
    // The item sits in the middle of the content and so starts at the screen's centre. Elsewhere
    // is placed at y 30, below the view, which ends at y 280.
    MakeButton(*content, "Item", {0, 0}, {200, 100}, clicks);
    MakeButton(canvas->GetGameObject(), "Elsewhere", {0, -450}, {100, 40}, outside);
    Touch(0, centre, TouchPhase::Began);
    // 30 pixels pass the drag threshold, so the scroll view takes the press over. The release is
    // still on the item, which shows that the drag cancels the click and not a release elsewhere.
    Touch(0, {270, 450}, TouchPhase::Moved);
    EXPECT_TRUE(scroll->IsDragging());
    Touch(0, {270, 450}, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->IsDragging());
    // A press that moves less than the drag threshold still clicks.
    const Vec2 item = contentRect.WorldCenter().XY();
    // The drag has moved the content and the item with it, so the point is read from the content's
    // rect afterwards instead of using centre again.
    Touch(0, item, TouchPhase::Began);
    Touch(0, item + Vec2{4, 0}, TouchPhase::Moved);
    Touch(0, item + Vec2{4, 0}, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    // Released over another object: no click for either.
    Touch(0, item, TouchPhase::Began);
    // The press began on Item and ends on Elsewhere. A click needs both on the same object.
    Touch(0, {270, 30}, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(outside, 0);
}

TEST_F(PointerRoutingTest, PointerOverUiFollowsTheSameHits) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas->GetGameObject(), "Button", {0, 0}, {100, 100}, clicks);
    Touch(0, centre, TouchPhase::Began);
    // This question takes a finger's id and is asked while that finger is down.
    EXPECT_TRUE(hub->Events().IsPointerOverGameObject(0));
    EXPECT_TRUE(hub->GetFingers().All().front().startedOverGui);
    Touch(0, centre, TouchPhase::Ended);
    // A second id shows that the answer belongs to the finger asked about, and (20, 20) lies off
    // the button.
    Touch(1, {20, 20}, TouchPhase::Began);
    EXPECT_FALSE(hub->Events().IsPointerOverGameObject(1));
    EXPECT_FALSE(hub->Events().IsPointerOverUI({20, 20}));
    // IsPointerOverUI() goes by a screen point and needs no finger there: the touch on the centre
    // has already ended.
    EXPECT_TRUE(hub->Events().IsPointerOverUI(centre));
    Touch(1, {20, 20}, TouchPhase::Ended);
}

TEST_F(PointerRoutingTest, TogglesFlipAndAGroupKeepsOneOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* groupObject = canvas->GetGameObject().CreateChild("Tabs");
    // No call ties the toggles to the group; they are merely its children.
    groupObject->AddComponent<ToggleGroup>();
    Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* o = groupObject->CreateChild("Tab" + std::to_string(i));
        // The tabs are centred at x 170 and x 370, 100 wide, so the taps below hit one each.
        Place(*o, {-100.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
        o->AddComponent<Image>();
        toggles[i] = o->AddComponent<Toggle>();
    }
    Frame();
    Tap({170, 480});
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({370, 480});
    // Turning the second tab on turns the first one off without a tap on it.
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // Tapping the tab that is on would switch a lone toggle off. Here the group keeps it on, so
    // that one tab stays chosen.
    Tap({370, 480});
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(PointerRoutingTest, ScrollViewsMoveTheirContentWithinBounds) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* view = canvas->GetGameObject().CreateChild("View");
    Place(*view, {0, 0}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 1200 high in a view of 400, so it can move by 800 pixels. The normalized
    // position is measured over these 800, with 1 at the top.
    auto& content = Place(*view->CreateChild("Content"), {0, 0}, {400, 1200});
    scroll->SetContent(&content);
    Frame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);  // centred: halfway
    int ends = 0;
    scroll->OnValueChanged().AddListener([&](Vec2) { ++ends; });
    Touch(0, centre, TouchPhase::Began);
    // The first move starts the drag. Its 20 pixels count too, as the position below is worked out
    // from the full 120: 0.5 + 120 / 800 = 0.65.
    Touch(0, centre + Vec2{0, -20}, TouchPhase::Moved);  // past the drag threshold
    Touch(0, centre + Vec2{0, -120}, TouchPhase::Moved);
    Touch(0, centre + Vec2{0, -120}, TouchPhase::Ended);
    // Dragging down by 120 pixels shows 120 more of the top of the content.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f + 120.0f / 800, 1e-4);
    EXPECT_GT(ends, 0);
    scroll->SetVerticalNormalizedPosition(1);
    Vec3 corners[4];
    content.GetWorldCorners(corners);
    // Corner 1 is the upper left one. The view's top is at 480 + 200 = 680.
    EXPECT_NEAR(corners[1].y, 480 + 200, 1e-3);  // the content's top on the view's top
    Touch(0, centre, TouchPhase::Began);
    // Pulls down by 300 pixels with the content already at its top, so there is nothing left to
    // show and the position has to stay at 1.
    Touch(0, centre + Vec2{0, -300}, TouchPhase::Moved);
    Touch(0, centre + Vec2{0, -300}, TouchPhase::Ended);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);  // clamped
}

TEST_F(PointerRoutingTest, APressBubblesUpToTheFirstListenerAndTellsWhatWasHit) {
    Canvas* canvas = MakeCanvas("Form");
    GameObject* panel = canvas->GetGameObject().CreateChild("Panel");
    Place(*panel, {0, 0}, {540, 960});
    panel->AddComponent<Image>();
    GameObject* bg = panel->CreateChild("Bg");
    // Bg covers x 120 to 420 and y 330 to 630 and has no listener. A tap on it climbs to Panel,
    // while (20, 20) hits Panel itself.
    Place(*bg, {0, 0}, {300, 300});
    bg->AddComponent<Image>();
    std::vector<std::string> hits;
    // The handler sits on Panel but records the object that was hit, so the first tap gives "Bg"
    // and not "Panel".
    panel->AddComponent<PointerListener>()->OnClick().AddListener(
        [&](PointerEventData& data) { hits.push_back(data.pointerCurrentRaycast->Name()); });
    Tap(centre);
    Tap({20, 20});
    EXPECT_EQ(hits, (std::vector<std::string>{"Bg", "Panel"}));
}

TEST_F(PointerRoutingTest, ATextEntryTakesTypingWhileFocused) {
    Canvas* canvas = MakeCanvas("Form");
    GameObject* entry = canvas->GetGameObject().CreateChild("Code");
    Place(*entry, {0, 0}, {400, 80});
    entry->AddComponent<Image>();
    auto* field = entry->AddComponent<InputField>();
    // The limit counts characters and not bytes: "AB12" leaves room for two more, each of them
    // three bytes long in UTF-8.
    field->SetCharacterLimit(6);
    GameObject* shown = entry->CreateChild("Text");
    // The field is not told about this Text, a child of it, yet its value must show up there.
    auto* text = shown->AddComponent<Text>();
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& value) { ended.push_back(value); });
    // Nothing has the focus yet, so this text is dropped and must not turn up after the tap
    // either.
    backend->Inject(TextEvent::Of("ignored"));
    Frame();
    EXPECT_EQ(field->GetText(), "");
    Tap(centre);
    EXPECT_TRUE(field->IsFocused());
    backend->Inject(TextEvent::Of("AB12"));
    // Both texts arrive in one frame and are taken in order. The part that fits is kept and the
    // third character is cut off.
    backend->Inject(TextEvent::Of("兑换码"));
    Frame();
    EXPECT_EQ(field->GetText(), "AB12兑换");  // six characters at most
    backend->Inject(KeyEvent{Key::Backspace, true});
    // The key goes down and up within one frame. Two frames follow, yet a single character is
    // removed, and a whole one rather than its last byte.
    backend->Inject(KeyEvent{Key::Backspace, false});
    Frame();
    Frame();
    EXPECT_EQ(field->GetText(), "AB12兑");
    // The caret is added to the shown text alone; the field's own value never contains it.
    EXPECT_EQ(text->GetText(), "AB12兑|");
    // A tap outside takes the focus away, which ends the edit: the listener gets the final value
    // once and the caret disappears.
    Tap({20, 20});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"AB12兑"}));
    EXPECT_EQ(text->GetText(), "AB12兑");
}

TEST_F(PointerRoutingTest, WorldCanvasesFollowTheCameraForDrawingAndTouches) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);  // 96 pixels per world unit
    Canvas* panels = MakeCanvas("WCanvas");
    panels->SetRenderMode(RenderMode::WorldSpace);
    panels->SetWorldCamera(camera);
    // At a scale of 0.01 the button's 100 units become one world unit, or 96 pixels through this
    // camera.
    panels->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    int clicks = 0;
    Button* info = MakeButton(panels->GetGameObject(), "InfoPanel", {0, 0}, {100, 100}, clicks);
    // This is a position in the world, not an offset in the canvas: two units right and one up
    // lands on the screen at (270 + 192, 480 + 96) = (462, 576).
    info->GetTransform().SetPosition({2, 1, 0});
    Frame();
    const DrawCommand* drawn = nullptr;
    for (const auto& c : backend->LastFrame().commands) {
        // A draw command names its source by canvas and object, which is how the button is found
        // among the frame's commands.
        if (c.source == "WCanvas/InfoPanel") drawn = &c;
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->screenRect.width, 96, 1e-3);
    // x is the left edge, so half the width of 96 is added to get the middle.
    EXPECT_NEAR(drawn->screenRect.x + 48, 270 + 2 * 96, 1e-3);
    const Vec2 at{270 + 2 * 96, 480 + 96};
    Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hub->Events().IsPointerOverUI(at));
    // The camera moves; the panel stays put in the world.
    camera->GetTransform().SetPosition({2, 1, -10});
    // With the camera above (2, 1) the panel appears in the middle of the screen, so the same
    // button is hit at a new point.
    Tap({270, 480});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, AGraphicWithoutARectGetsOne) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* plain = canvas->GetGameObject().CreateChild("Plain");
    // Place() is not called here, so the test itself never asks for a RectTransform; it has to
    // come with the components.
    plain->AddComponent<Image>();
    int clicks = 0;
    plain->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    ASSERT_NE(plain->GetComponent<RectTransform>(), nullptr);
    Tap(centre);  // the default 100 x 100 rect sits in the canvas's middle
    EXPECT_EQ(clicks, 1);
}
