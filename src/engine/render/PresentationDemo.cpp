/*
 * Builds the demo scene in code: a camera and a board of tiles and pieces in world space, then a
 * canvas form. The pieces carry the tag "Box" and a collider, which is how DemoDrag finds them
 * with a ray cast from the finger; the tiles have no collider, so a cast passes through them. The
 * form is put together from the Ui and Label helpers, and its button and progress bar are animated
 * with tweens. Dragging needs a presentation hub and a main camera in the same world, and does
 * nothing without them.
 */
#include "engine/render/PresentationDemo.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Physics2D.h"
#include "engine/render/Presentation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Picks up the piece under a finger that did not start on the UI, carries
// it, and bounces it where it is let go.
class DemoDrag final : public Component {
protected:
    // By now the hub's Update has brought the fingers up to date for this frame. The first finger
    // in the list is the one followed: Down picks a piece, the frames after it carry the piece,
    // and Up lets go and clears held.
    void LateUpdate() override {
        Presentation* hub = Presentation::Of(GetWorld());
        Camera* camera = Camera::Main(GetWorld());
        if (!hub || !camera) return;
        hub->GetFingers().Get(FingerFilter{}, fingers);
        if (fingers.empty()) return;
        const Finger& f = *fingers.front();
        const Vec3 world = Fingers::ScreenToWorldOnPlane(*camera, f.screenPosition);
        if (f.Down()) {
            const int count = Physics2D::GetRayIntersectionNonAlloc(*camera, f.screenPosition, hits);
            // Cleared before the search, so a press that finds no piece cannot go on carrying the
            // last one.
            held = nullptr;
            for (int i = 0; i < count; ++i) {
                // Hits come nearest first, so the first one tagged "Box" is the front piece; hits
                // with other tags are passed over.
                if (hits[i].Tag() == "Box") {
                    held = hits[i].Object();
                    // Ends a bounce still running from an earlier release, so it does not play on
                    // while the piece is carried.
                    Tweens::Kill(held->GetTransform());
                    break;
                }
            }
        } else if (held && f.set) {
            // Keeps the z the pieces are built with, so carrying does not change a piece's depth
            // in later casts. No grab offset is kept, so the piece's origin jumps to the finger.
            held->GetTransform().SetPosition({world.x, world.y, -0.5f});
        } else if (held && f.Up()) {
            Tweens::PunchScale(held->GetTransform(), {0.15f, 0.15f, 0}, 0.4f, 6, 1);
            held = nullptr;
        }
    }

private:
    std::vector<const Finger*> fingers;
    // Room for the nearest 16 hits, reused from press to press; a piece behind more colliders than
    // that would not be found.
    std::array<RaycastHit2D, 16> hits;
    GameObject* held = nullptr;
};

// The position is an anchored one, so it counts from the child's anchors, which keep their
// defaults here.
GameObject* Ui(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = parent.CreateChild(name);
    auto& rect = RectTransform::Of(*o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return o;
}

// Answers the text component, not the object, so callers can go on to set its colour or alignment.
Text* Label(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, int fontSize) {
    GameObject* o = Ui(parent, name, at, size);
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    return t;
}

void BuildBoard(World& world) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5);
    GameObject* board = world.CreateObject("Board");
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 4; ++col) {
            GameObject* tile = world.CreateObject("Tile", board);
            // Odd rows move right by half a column step so the diamonds interlock: row 0 starts at
            // x -2.85, and row 1 at -1.9 and 0.55 higher.
            const float x = -2.85f + col * 1.9f + (row % 2 ? 0.95f : 0), y = -2.2f + row * 0.55f;
            // Each row lies 0.01 farther from the camera than the one below it, from z -1 to
            // -0.92.
            tile->GetTransform().SetPosition({x, y, row * 0.01f - 1});
            auto* r = tile->AddComponent<SpriteRenderer>();
            // Grass runs in diagonals: columns 0 and 3 of row 0, column 2 of row 1.
            r->SetSprite((row + col) % 3 == 0 ? "Tile_Grass" : "Tile_Land");
            r->SetSortingLayerName("Tile");
        }
    }
    const char* pieces[] = {"Plant_1_2", "Plant_1_3", "Build_3_1", "Res_Wood_3", "Key_2_2", "Gold_3", "Diamond_2", "Res_Stone_1"};
    for (int i = 0; i < 8; ++i) {
        GameObject* piece = world.CreateObject(pieces[i], board);
        piece->SetTag("Box");
        // Two rows of four: piece 5 is column 1 of the second row, at x -0.8 and y 0.4.
        piece->GetTransform().SetPosition({-2.4f + (i % 4) * 1.6f, -1.4f + (i / 4) * 1.8f, -0.5f});
        auto* r = piece->AddComponent<SpriteRenderer>();
        r->SetSprite(pieces[i]);
        r->SetSortingLayerName("Box");
        if (i == 7) r->GetMaterial().SetFloat("_GrayScale", 1);
        // The ray cast tests colliders, not sprites, so without this a piece could not be picked
        // up.
        piece->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    }
    GameObject* animal = world.CreateObject("Alpaca", board);
    animal->GetTransform().SetPosition({0, 2.6f, -0.5f});
    auto* skeleton = animal->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData("Alpaca", {{"idle", 1.2f}, {"happy", 0.6f}});
    skeleton->SetSortingLayerName("Box");
    skeleton->SetAnimation("idle", true);
    GameObject* sparkles = world.CreateObject("Sparkles", animal);
    // No Play call is needed, as the effect plays on awake and loops by default. Being a child of
    // the animal, it moves along with it.
    sparkles->AddComponent<ParticleSystem>()->SetSortingLayerName("Effect");
    // The drag works on the whole world, not just on the board's children; the board only gives it
    // an object to live on.
    board->AddComponent<DemoDrag>();
}

void BuildForm(World& world) {
    GameObject* formObject = world.CreateObject("DemoForm");
    auto* canvas = formObject->AddComponent<Canvas>();
    canvas->SetSortingOrder(100);
    formObject->AddComponent<CanvasScaler>();
    GameObject* banner = Ui(*formObject, "Banner", {0, 760}, {900, 200});
    banner->AddComponent<Image>()->SetSprite("UI_banner");
    Label(*banner, "Title", {0, 10}, {860, 150}, "Mossvale", 84)->SetColor(Color::White());
    GameObject* wallet = Ui(*formObject, "Wallet", {0, 560}, {1000, 120});
    const char* icons[] = {"UI_icon_gold", "UI_icon_Diamonds", "UI_icon_power"};
    const char* counts[] = {"1,250", "<color=#1565c0>48</color>", "95/100"};
    for (int i = 0; i < 3; ++i) {
        // The icons stand 330 apart, at x -380, -50 and 280. Each count is a child of its icon and
        // so follows it.
        GameObject* icon = Ui(*wallet, icons[i], {-380.0f + i * 330.0f, 0}, {96, 96});
        icon->AddComponent<Image>()->SetSprite(icons[i]);
        Label(*icon, "Count", {130, 0}, {180, 90}, counts[i], 48)->SetAlignment(TextAnchor::MiddleLeft);
    }
    GameObject* panel = Ui(*formObject, "Panel", {0, -560}, {960, 560});
    panel->AddComponent<Image>()->SetSprite("Panel_Bg");
    Label(*panel, "Latin", {0, 190}, {900, 80}, "Merge three to grow!", 52);
    Label(*panel, "Chinese", {0, 110}, {900, 80}, "合成三个来成长！", 52);
    Label(*panel, "Japanese", {0, 30}, {900, 80}, "三つ合わせて育てよう", 52);
    Label(*panel, "Korean", {0, -50}, {900, 80}, "세 개를 합쳐 키우세요", 52);
    GameObject* buttonObject = Ui(*panel, "Button", {0, -170}, {420, 140});
    buttonObject->AddComponent<Image>()->SetSprite("UI_Button_1");
    auto* button = buttonObject->AddComponent<Button>();
    Text* caption = Label(*buttonObject, "Text", {0, 0}, {400, 120}, "Tap me", 56);
    caption->SetColor(Color::White());
    // The count must outlive this function, so the listener shares ownership of it. It is raised
    // before it is shown, so the first tap reads "Tapped 1". The other two captures are plain
    // pointers to the button's own object and its child.
    auto clicks = std::make_shared<int>(0);
    button->OnClick().AddListener([caption, clicks, buttonObject] {
        caption->SetText("Tapped " + std::to_string(++*clicks));
        Tweens::PunchScale(buttonObject->GetTransform(), {0.1f, 0.1f, 0}, 0.3f, 6, 1);
    });
    GameObject* barBg = Ui(*formObject, "Progress", {0, 420}, {700, 44});
    barBg->AddComponent<Image>()->SetSprite("Bar_Bg");
    // 10 units smaller than the bar both ways, which leaves an edge of 5 all round when centred.
    GameObject* fill = Ui(*barBg, "Fill", {0, 0}, {690, 34});
    auto* image = fill->AddComponent<Image>();
    image->SetSprite("Bar_Fill");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.2f);
    Tweens::FillAmount(*image, 1, 3)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
}

}  // namespace

void PresentationDemo::Build(World& world) {
    BuildBoard(world);
    BuildForm(world);
}

}  // namespace Engine
