// Vector art: what the loader's subset accepts, the size steps pictures are
// drawn at, SDL_image drawing a file into pixels, the library finding a
// name's file, and a zoom drawing a sprite from a few pictures only.
#include <SDL.h>

#include "PresentationFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/ArtPicture.h"
#include "engine/render/VectorArt.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SvgRasteriser.h"

using namespace Engine;

namespace {

// The left half is red through a fill attribute and the right half blue through a style property,
// so one picture covers both spellings. A pixel sampled from each side then shows whether the
// drawing was stretched, cut or shifted. Size and box are both 2:1, so only an asked size of
// another shape distorts it.
const std::string kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 2 1">
  <rect x="0" y="0" width="1" height="1" fill="#ff0000"/>
  <rect x="1" y="0" width="1" height="1" style="fill:#0000ff"/>
</svg>
)";

struct Pixel {
    int r, g, b, a;
};
// Reads one pixel from tightly packed rows of four bytes: in a picture 40 wide, (35, 5) starts at
// byte (5 * 40 + 35) * 4 = 940. There is no range check, so callers compare width and height
// first.
Pixel At(const ArtImage& image, int x, int y) {
    const auto* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Creates the parent folders, so a test can name a deep path directly. Binary mode keeps line ends
// as given, and the temporary stream closes at the end of its statement, so the file is complete
// on return.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

// The cases fix an order of choice: a root size in plain numbers or px wins, and a percentage
// falls back to the view box. From the box only the last two numbers count, so "-5 -5 30 40" gives
// 30 by 40 whatever its origin. The svgx case makes sure a tag that merely begins with svg is not
// taken for the root.
TEST(VectorArtTest, ANativeSizeComesFromTheRootsSizeElseItsViewBox) {
    const struct {
        const char* svg;
        std::optional<Vec2> size;
    } cases[] = {
        {R"(<svg width="120" height="80" viewBox="0 0 12 8"/>)", Vec2{120, 80}},
        {R"(<svg width="120px" height="80px">)", Vec2{120, 80}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 190 110">)", Vec2{190, 110}},
        {R"(<svg width="50%" height="80" viewBox="-5 -5 30 40">)", Vec2{30, 40}},
        {R"(<svgx width="1" height="1"><svg width="7" height="9">)", Vec2{7, 9}},
        {R"(<svg>)", std::nullopt},
        {R"(<rect width="10" height="10"/>)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        const auto size = VectorArt::NativeSize(c.svg);
        // Both sides must agree on having a size before either is dereferenced below, hence an
        // assertion that ends the test.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

TEST(VectorArtTest, TheCheckNamesWhatTheLoaderDoesNotDraw) {
    // The root is sound in itself: it has a view box and declares the inkscape prefix, so a
    // complaint can only come from the body placed inside it.
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" viewBox="0 0 10 10">)";
    const struct {
        std::string body;
        const char* problem;  // empty: sound
    } cases[] = {
        {R"~(<title>Hut</title><g inkscape:label="roof" transform="translate(1 1)"><path d="M0,0 L5,5" stroke="#3b2a1e" stroke-width="2" fill="none"/></g>)~", ""},
        {R"~(<defs><linearGradient id="sky"><stop offset="0" stop-color="#8fd3f4"/></linearGradient></defs><rect width="5" height="5" fill="url(#sky)"/>)~", ""},
        {R"~(<circle r="3" style="fill:rgb(10,20,30);stroke:none;opacity:0.5"/><ellipse rx="2" ry="1" fill="gold"/>)~", ""},
        {R"~(<text x="1" y="5">Hut</text>)~", "<text> is not drawn by the game's loader"},
        {R"~(<image href="hut.png"/>)~", "<image> is not drawn"},
        {R"~(<rect width="5" height="5" filter="url(#blur)"/>)~", "attribute 'filter' is not drawn"},
        {R"~(<rect width="5" height="5" style="mix-blend-mode:multiply"/>)~", "style property 'mix-blend-mode' is not drawn"},
        {R"~(<rect width="5" height="5" fill="url(#none)"/>)~", "fill 'url(#none)' names no gradient of this file"},
        {R"~(<rect width="5" height="5" fill="#12345"/>)~", "fill '#12345' is not a colour the loader reads"},
        {R"~(<rect width="5" height="5">)~", "not XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto problems = VectorArt::Problems(head + c.body + "</svg>");
        // An empty text expects an empty list. The streamed front() is evaluated only when the
        // expectation fails, so it does not touch an empty list.
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_FALSE(problems.empty());
            // Only the first problem is compared, and only as a part of its text, so wording
            // around the expected phrase may change.
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
    // These three concern the root itself: no box to scale from, a size in a unit other than
    // pixels, and a root of another element.
    EXPECT_NE(VectorArt::Problems("<svg/>").front().find("no viewBox"), std::string::npos);
    EXPECT_NE(VectorArt::Problems(R"(<svg viewBox="0 0 1 1" width="2cm"/>)").front().find("not in pixels"), std::string::npos);
    EXPECT_NE(VectorArt::Problems("<g/>").front().find("not <svg>"), std::string::npos);
}

// The asked 30 by 10 is 3:1 while the box is 2:1. Without preserveAspectRatio="none" the drawing
// would keep its shape and cover only 20 of the 30 columns.
TEST(VectorArtTest, ASizedDrawingFillsExactlyTheAskedPixels) {
    const std::string sized = VectorArt::Sized(kHalves, 30, 10);
    EXPECT_NE(sized.find(R"(width="30" height="10" preserveAspectRatio="none")"), std::string::npos) << sized;
    EXPECT_NE(sized.find(R"(viewBox="0 0 2 1")"), std::string::npos);
    // The old width has to be replaced and not joined by a second one, since XML does not allow an
    // attribute twice on one tag.
    EXPECT_EQ(sized.find(R"(width="64")"), std::string::npos);
    // Without a viewBox its own size becomes the box, so it scales instead of being cut.
    const std::string boxed = VectorArt::Sized(R"(<svg width="8" height="4"><rect width="8" height="4"/></svg>)", 16, 8);
    EXPECT_NE(boxed.find(R"(viewBox="0 0 8)"), std::string::npos) << boxed;
}

// Walks every whole size up to 1024 and holds StepUp to two rules: the result is never smaller
// than asked, so pictures are not enlarged when drawn, and it never falls as the size grows.
TEST(VectorArtTest, PicturesComeInAFewStepsPerDoubling) {
    int last = 0, steps = 0;
    for (int pixels = 1; pixels <= 1024; ++pixels) {
        const int side = ArtPicture::StepUp(static_cast<float>(pixels));
        EXPECT_GE(side, pixels);
        EXPECT_GE(side, last);
        // Counts the different sizes met between 101 and 200, one doubling. The range may begin in
        // the middle of a step, which is why the limit below allows one more than
        // StepsPerDoubling.
        if (pixels > 100 && pixels <= 200 && side != last) ++steps;
        last = side;
    }
    EXPECT_LE(steps, ArtPicture::StepsPerDoubling + 1);
    EXPECT_LE(ArtPicture::StepUp(100.5f), 120);  // never far above what is drawn
    // Past the largest step the result is capped, so here the picture is smaller than the size
    // asked for.
    EXPECT_EQ(ArtPicture::StepUp(5000), ArtPicture::Largest);
}

TEST(VectorArtTest, SdlImageDrawsAFileStretchedToTheAskedSize) {
    Sdl::SvgRasteriser rasteriser;
    const ArtImage image = rasteriser.Rasterise(kHalves, 40, 10);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 10);
    // The colours meet at x = 20, and both samples lie 15 or more pixels from there, clear of
    // blended edges. Had the drawing kept its 2:1 shape it would be 20 pixels wide, and at least
    // one sample would miss it.
    const Pixel left = At(image, 5, 5), right = At(image, 35, 5);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 20);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 20);
    EXPECT_EQ(left.a, 255);
    // Text that is no drawing gives an empty image, which callers can test for, instead of an
    // exception.
    EXPECT_TRUE(rasteriser.Rasterise("not a drawing", 10, 10).Empty());

    ArtRecipe recipe;
    recipe.svg = std::make_shared<const std::string>(kHalves);
    const ArtImage gray = ArtPicture::Draw(recipe, 40, 10, true, &rasteriser);
    const Pixel g = At(gray, 5, 5);
    // Equal channels on what was a pure red pixel show that the gray flag passed as true also
    // reaches art drawn from a file.
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // Art that does not draw paints its recipe instead, and says so.
    recipe.svg = std::make_shared<const std::string>("<svg");
    // Starts false, so the check after the call proves that Draw itself set it.
    bool failed = false;
    const ArtImage painted = ArtPicture::Draw(recipe, 32, 32, false, &rasteriser, &failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(painted.AnyVisible());
}

// GoogleTest wants one fixture class for all tests of a suite, so the tests that need the
// temporary folder and the log get a suite of their own beside VectorArtTest.
class ArtFileTest : public PresentationFixture {};

// The files are all in place before the library is built over the folder. They cover a plain name,
// a deeper folder, a duplicate name and a file without a size.
TEST_F(ArtFileTest, ANamesFileIsFoundInAnyFolderAndAPictureDrawsItsPiece) {
    const auto art = folder / "art";
    Write(art / "pieces" / "Hut_1.svg", kHalves);
    Write(art / "animals" / "deep" / "Alpaca.svg", kHalves);
    Write(art / "zz" / "Hut_1.svg", kHalves);                   // a second file of one name
    Write(art / "pieces" / "Broken_1.svg", "<svg><rect/></svg>");  // no size
    Write(art / "recipes.json", R"({"recipes": {"Broken_1": {"shape": "coin", "colors": ["#ff0000", "#800000"], "size": [64, 64]}}})");
    const ArtLibrary library(art);
    // Four drawings but three names: the second Hut_1 adds no entry, and recipes.json is not art.
    // The file in pieces wins over the one in zz, and the clash is logged once.
    EXPECT_EQ(library.ArtFiles().size(), 3u);
    EXPECT_EQ(library.ArtFile("Hut_1"), art / "pieces" / "Hut_1.svg");
    EXPECT_EQ(LogLines("names the sprite of"), 1);
    // A picture name leads to its piece once the UI_pic_ prefix and the _Head ending are gone. The
    // _1 of Hut_1 belongs to the piece's name and has to stay.
    EXPECT_EQ(library.ArtFile("UI_pic_Alpaca_Head"), art / "animals" / "deep" / "Alpaca.svg");
    EXPECT_EQ(library.ArtFile("UI_pic_Hut_1"), art / "pieces" / "Hut_1.svg");
    // The bare prefix leaves no name to look for, and Hut_2 must not settle for the file of Hut_1.
    EXPECT_FALSE(library.ArtFile("UI_pic_"));
    EXPECT_FALSE(library.ArtFile("Hut_2"));

    const ArtRecipe hut = library.Resolve("Hut_1");
    ASSERT_TRUE(hut.svg);
    EXPECT_FLOAT_EQ(hut.size.x, 64);
    EXPECT_FLOAT_EQ(hut.size.y, 32);
    // A file without a size draws its recipe, said once.
    const ArtRecipe broken = library.Resolve("Broken_1");
    EXPECT_FALSE(broken.svg);
    EXPECT_EQ(broken.shape, ArtShape::Coin);
    // Resolved again only for the log: the count below covers both calls and must still be one.
    library.Resolve("Broken_1");
    EXPECT_EQ(LogLines("Broken_1.svg has no <svg> root with a size"), 1);
}

TEST(VectorArtTest, AZoomDrawsASpriteFromAFewPicturesOnly) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto art = std::filesystem::temp_directory_path() / ("mossvale-zoom-" + std::to_string(::getpid()));
    Write(art / "Hut_1.svg", kHalves);
    const ArtLibrary library(art);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        // Lives in an inner block so that it is destroyed before the SDL renderer it draws with,
        // which is destroyed right after the block.
        Sdl::SdlRenderer renderer(software);
        DrawList frame;
        frame.art = &library;
        DrawCommand sprite;
        sprite.sprite = "Hut_1";
        sprite.color = Color::White();
        frame.commands.push_back(sprite);
        // Sixty frames of a pinch from 100 to 200 pixels, upright and turned.
        for (int i = 0; i < 60; ++i) {
            // Runs from exactly 100 at i = 0 to 200 at i = 59, so the width passes through one
            // doubling while the height passes through its own, from 50 to 100.
            const float side = 100 + i * 100.0f / 59;
            frame.commands[0].screenRect = {10, 10, side, side / 2};
            // Odd frames are upright and even ones turned by 15 degrees. Rotation must not call
            // for pictures of its own, or the count would go past the limit.
            frame.commands[0].rotation = i % 2 ? 0 : 15;
            renderer.Draw(frame, 400);
        }
        // Width and height step apart: at most a step of each per doubling, never one a frame.
        EXPECT_LE(renderer.PicturesDrawn(), static_cast<size_t>(2 * (ArtPicture::StepsPerDoubling + 1)));
        // The lower limit rules out one picture being stretched across the whole zoom.
        EXPECT_GE(renderer.PicturesDrawn(), 2u);
    }
    // The software renderer draws into the surface, so the surface is freed after it.
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(art);
}
