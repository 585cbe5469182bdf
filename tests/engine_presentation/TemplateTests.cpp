// Presentation components made from template records: the type names the
// templates use and the fields each record sets.
#include "PresentationFixture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

// Builds one object tree from a JSON record and checks that the record's values reach the live
// components. The text is parsed into a template, the template is instantiated in the world, and a
// frame runs before anything is read. Components are then found by child path and queried through
// their ordinary getters, so a renamed type or field in the template reader shows up here as a
// missing component or a wrong value.
class TemplateTest : public PresentationFixture {};

TEST_F(TemplateTest, RecordsConfigureUiAndWorldComponents) {
    // The record mixes the forms a reader has to accept: enum values given by name, a colour as a
    // hex string and as three numbers, vectors as arrays, and clips as an object from name to
    // length.
    const char* text = R"({
      "name": "ShopForm",
      "components": [{"type": "Canvas", "sortingOrder": 5, "overrideSorting": true},
                     {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                     {"type": "CanvasGroup", "alpha": 0.5}],
      "children": [
        {"name": "Buy", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "sizeDelta": [300, 120], "anchoredPosition": [40, 60]},
           {"type": "Image", "sprite": "UI_Button_1", "color": "#ff8000", "material": "UIGray",
            "imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 0.25},
           {"type": "Button", "transition": "None"}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "Buy", "fontSize": 48, "alignment": "LowerRight", "color": [1, 1, 1]}]}]},
        {"name": "Cow", "components": [
           {"type": "SkeletonAnimation", "model": "Cow", "clips": {"idle": 1.5, "eat": 0.5},
            "animation": "idle", "loop": true, "sortingOrder": 3},
           {"type": "PolygonCollider2D", "points": [[-1, 0], [0, 1], [1, 0]]}]}
      ]})";
    auto form = ObjectTemplate::Parse(text, "ShopForm");
    // The template is dereferenced next, so a failed parse must end the test here.
    ASSERT_TRUE(form);
    GameObject* root = form->Instantiate(World());
    Frame();
    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 5);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasScaler>()->MatchWidthOrHeight(), 1);
    auto* image = root->Find("Buy")->GetComponent<Image>();
    EXPECT_EQ(image->Sprite(), "UI_Button_1");
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The record names just the material; the full grey scale has to come from what "UIGray"
    // stands for.
    EXPECT_FLOAT_EQ(image->GetMaterial().GrayScale(), 1);
    // The green part of #ff8000 is hex 80, which is 128 out of 255.
    EXPECT_NEAR(image->GetColor().g, 128.0f / 255, 1e-5);
    EXPECT_EQ(root->Find("Buy")->GetComponent<Button>()->GetTransition(), Selectable::Transition::None);
    Vec3 corners[4];
    // Anchors and pivot are all zero, so corner 0 is the anchored position times the canvas scale.
    // A match of 1 uses the height: 960 / 1920 = 0.5, which turns (40, 60) into (20, 30).
    RectTransform::Of(*root->Find("Buy")).GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 20, 1e-3);  // 40 reference units at half scale
    EXPECT_NEAR(corners[0].y, 30, 1e-3);
    auto* label = root->Find("Buy/Label")->GetComponent<Text>();
    EXPECT_EQ(label->Alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(label->FontSize(), 48);
    auto* cow = root->Find("Cow")->GetComponent<SkeletonAnimation>();
    // The record's "animation" field must start the clip by itself, as no code here calls
    // SetAnimation.
    EXPECT_EQ(cow->CurrentClip(), "idle");
    EXPECT_FLOAT_EQ(cow->ClipLength("idle"), 1.5f);
    EXPECT_EQ(cow->SortingOrder(), 3);
    EXPECT_EQ(root->Find("Cow")->GetComponent<PolygonCollider2D>()->Points().size(), 3u);
    // Looking up a renderer by child name must yield the very same component, so a skeleton counts
    // as a renderer just as a sprite does.
    EXPECT_EQ(FindChildRenderer(*root, "Cow"), cow);
}
