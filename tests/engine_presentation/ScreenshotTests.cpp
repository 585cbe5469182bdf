// A headless screenshot of a small scene is written and is not blank; a
// font that cannot be opened gives way to the next one.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <set>

#include "PresentationFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

// Runs the SDL drawing path without a window, from scene objects to a PNG on disk, and the font
// fallback beside it. The screenshot test hands the backend a writer, builds a world scene with a
// canvas over it, asks for a capture and runs the frame that produces it. It then loads the file
// back and counts distinct colours, so it tells a drawn picture from a blank one without comparing
// it to a stored image.
class ScreenshotTest : public PresentationFixture {};

TEST_F(ScreenshotTest, ASmallSceneRendersToANonBlankPng) {
    // The backend passes on the frame's draw list and size, and this writer turns them into
    // pixels, so it has to be in place before the captured frame runs.
    backend->SetFrameWriter([](const DrawList& frame, Vec2 size, const std::filesystem::path& file) {
        return Sdl::WriteFramePng(frame, static_cast<int>(size.x), static_cast<int>(size.y), file);
    });
    MakeCamera({0, 0, -10}, 5);
    for (int i = 0; i < 3; ++i) {
        GameObject* tile = World().CreateObject("Tile" + std::to_string(i));
        tile->GetTransform().SetPosition({-1.9f + 1.9f * static_cast<float>(i), 0, 0});
        tile->AddComponent<SpriteRenderer>()->SetSprite("Tile_Land");
        GameObject* piece = World().CreateObject("Piece" + std::to_string(i));
        piece->GetTransform().SetPosition({-1.9f + 1.9f * static_cast<float>(i), 0.3f, -0.5f});
        piece->AddComponent<SpriteRenderer>()->SetSprite("Box_" + std::to_string(1101 + i));
    }
    Canvas* canvas = MakeCanvas("Form");
    canvas->GetGameObject().AddComponent<CanvasScaler>();
    GameObject* button = canvas->GetGameObject().CreateChild("Button");
    // These are reference units: at the scaler's half scale the button is 200 x 70 pixels, centred
    // 250 pixels below the middle of the screen.
    Place(*button, {0, -500}, {400, 140});
    button->AddComponent<Image>()->SetSprite("Btn_Green");
    button->AddComponent<Button>();
    GameObject* label = button->CreateChild("Text");
    auto& rect = RectTransform::Of(*label);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    label->AddComponent<Text>()->SetText("Play 开始 시작");
    const auto file = folder / "scene.png";
    // The capture is a request for the next frame, so it comes before Frame(), and whether the
    // file was written can be asked only afterwards.
    ASSERT_TRUE(backend->CaptureNextFrame(file));
    Frame();
    ASSERT_TRUE(backend->LastCaptureWritten());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // A fixed 32-bit format lets the loop below read one Uint32 per pixel whatever format the file
    // was loaded in. The pitch is in bytes, hence the division by 4 there.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    for (int y = 0; y < image->h; y += 3) {
        for (int x = 0; x < image->w; x += 3) colours.insert(pixels[y * (image->pitch / 4) + x]);
    }
    EXPECT_EQ(image->w, 540);
    // A blank frame would give a single colour; more than 50 calls for sprites, shading or
    // smoothed text edges.
    EXPECT_GT(colours.size(), 50u);
    SDL_FreeSurface(image);
}

TEST_F(ScreenshotTest, AFontThatCannotBeOpenedFallsBackToTheNext) {
    Sdl::FontSet fonts({"/nonexistent/Missing.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                       {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
    EXPECT_NE(fonts.Get(false, 20), nullptr);
    EXPECT_NE(fonts.Get(false, 30), nullptr);
    // Two sizes were asked for, yet the font that cannot be opened is reported once, not once per
    // size.
    EXPECT_EQ(LogLines("font /nonexistent/Missing.ttf cannot be opened"), 1);
    EXPECT_TRUE(Sdl::FontSet::HasCjk("开始"));
    EXPECT_TRUE(Sdl::FontSet::HasCjk("시작"));
    EXPECT_FALSE(Sdl::FontSet::HasCjk("Play"));
}
