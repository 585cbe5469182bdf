// The sell panel drawn over the shipped art through the board camera,
// rendered to PNG (kept under the build's screenshots folder for a look):
// the card with its gold icon and price, and the sell button, above the tree.
#include "KindsFixture.h"
#include "board/panels/RemovePanel.h"
#include "board/pieces/TreeBoxEntity.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "startup/FrameCapture.h"

namespace KindsTest {
namespace {

struct Rgb {
    int r, g, b;
};

class SellPanelScreenshotTest : public KindsFixture {
protected:
    SellPanelScreenshotTest() {
        Engine::Presentation::Of(World())->Art() = Engine::ArtLibrary(Engine::AssetPaths().DataRoot() / "Art");
        auto* object = World().CreateObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(3);
    }
    Rgb PixelAt(SDL_Surface* image, Engine::Vec3 world) const {
        const Engine::Vec2 screen = camera->WorldToScreenPoint(world).XY();
        const int x = static_cast<int>(screen.x), y = image->h - 1 - static_cast<int>(screen.y);
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    SDL_Surface* Capture(const std::string& name) {
        return CaptureFrame(*backend, name, [this] { Frame(); });
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(SellPanelScreenshotTest, TheSellPanelShowsItsPriceAndButtonAboveTheTree) {
    Saved(24003, 26, 9);
    Build();
    auto* tree = At<Mossvale::TreeBoxEntity>(26, 9);
    ASSERT_NE(tree, nullptr);
    const Engine::Vec3 at = tree->GetTransform().Position();
    camera->GetTransform().SetPosition({at.x, at.y + 0.6f, -10});
    wui->SetCamera();
    tree->Click();
    Run(1);

    SDL_Surface* image = Capture("sell-panel");
    ASSERT_NE(image, nullptr);
    const float unit = Mossvale::WuiManager::CanvasUnit;
    const Engine::Vec3 panel = at + Engine::Vec3{0, 1, 0};
    // The card's pale face inside its inner rim, clear of its icon and text.
    const Rgb card = PixelAt(image, panel + Engine::Vec3{-76 * unit, 50 * unit, 0});
    EXPECT_GT(card.r, 200);
    EXPECT_GT(card.g, 190);
    // The sell button's green, left of its label.
    const Rgb button = PixelAt(image, panel + Engine::Vec3{-70 * unit, -30 * unit, 0});
    EXPECT_GT(button.g, 150);
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_LT(button.b, 130);
    // The gold coin beside the price.
    const Rgb coin = PixelAt(image, panel + Engine::Vec3{-34 * unit, 36 * unit + 12 * unit, 0});
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 150);
    EXPECT_LT(coin.b, 120);
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace KindsTest
