// The panels drawn over the shipped art through the board camera, rendered
// to PNG (kept under the build's screenshots folder for a look): each panel
// shows its own colours where it stands above its piece.
#include "board/panels/PlantCutPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "startup/FrameCapture.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

struct Rgb {
    int r, g, b;
};

class PanelScreenshotTest : public WuiFixture {
protected:
    PanelScreenshotTest() {
        Engine::Presentation::Of(World())->Art() = Engine::ArtLibrary(Engine::AssetPaths().DataRoot() / "Art");
        auto* object = World().CreateObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(4);
    }
    Engine::Vec2 Screen(Engine::Vec3 world) const { return camera->WorldToScreenPoint(world).XY(); }
    static Rgb PixelAt(SDL_Surface* image, Engine::Vec2 screen) {
        const int x = static_cast<int>(screen.x), y = image->h - 1 - static_cast<int>(screen.y);
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Writes the next frame as screenshots/NAME.png and answers it as RGBA pixels.
    SDL_Surface* Capture(const std::string& name) {
        return CaptureFrame(*backend, name, [this] { Frame(); });
    }
    void LookAt(Engine::Vec3 centre) {
        camera->GetTransform().SetPosition({centre.x, centre.y, -10});
        wui->SetCamera();
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(PanelScreenshotTest, CountdownBubbleAndActionPanelShowOverTheirPieces) {
    Piece* working = Place(20, 10);
    Piece* ripe = Place(20, 11);
    Piece* unbuilt = Place(23, 10);
    LookAt((working->GetTransform().Position() + ripe->GetTransform().Position() + unbuilt->GetTransform().Position()) *
           (1.0f / 3));
    working->ShowCountPanel(100);
    ripe->ShowInfoPanel("UI_icon_food", 1, Mossvale::BoxStatus::ShowInfo);
    unbuilt->ShowPlantCutPanel(40, 5);
    Settle();

    SDL_Surface* image = Capture("world-panels");
    ASSERT_NE(image, nullptr);
    const float unit = Mossvale::WuiManager::CanvasUnit;
    // The count strip's dark slate, to the left of its time text.
    const Rgb strip = PixelAt(image, Screen(working->GetTransform().Position() + Engine::Vec3{-60 * unit, -62 * unit, 0}));
    EXPECT_LT(strip.g, 130);  // the sea behind is far lighter
    EXPECT_LT(strip.b, 150);
    // The bubble's pale inside beside its icon, above the fruit piece.
    const Rgb bubble = PixelAt(image, Screen(ripe->GetTransform().Position() + Engine::Vec3{-40 * unit, 1.5f, 0}));
    EXPECT_GT(bubble.r, 200);
    EXPECT_GT(bubble.g, 200);
    // The remove button's orange on the action card.
    const Rgb button = PixelAt(image, Screen(unbuilt->GetTransform().Position() + Engine::Vec3{-90 * unit, 1.3f - 32 * unit, 0}));
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 120);
    SDL_FreeSurface(image);
}

TEST_F(PanelScreenshotTest, AMarkerAndAnArrowShowOverTheBoard) {
    Mossvale::UserInfo::CurMapInfo().UnlockAnim = 0;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 1;
    layout.Witchs[3] = board->TileByRC(20, 10)->Pos;
    Build();
    Piece* piece = Place(22, 10);
    LookAt(piece->GetTransform().Position());
    wui->ShowArrowPanel(*piece, {0, 1, 0}, -1);
    Settle();
    SDL_Surface* image = Capture("world-marker-arrow");
    ASSERT_NE(image, nullptr);
    const float unit = Mossvale::WuiManager::CanvasUnit;
    // The cream pin of area 4's marker, under the animal's head.
    const Rgb pin = PixelAt(image, Screen(board->WitchPos(3) + Engine::Vec3{0, -48 * unit, 0}));
    EXPECT_GT(pin.r, 200);
    EXPECT_GT(pin.g, 200);
    // The warm arrow over the piece.
    const Rgb arrow = PixelAt(image, Screen(piece->GetTransform().Position() + Engine::Vec3{0, 1 + 20 * unit, 0}));
    EXPECT_GT(arrow.r, 200);
    EXPECT_LT(arrow.b, 120);
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace WuiTest
