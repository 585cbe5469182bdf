// The real game binary shows the demo scene headless: a scripted session
// taps its button and drags a piece by the ui and world locators, and
// --screenshot writes a frame that is not blank.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>

#include "PresentationFixture.h"

class DemoRunTest : public PresentationFixture {
protected:
    // Returns the raw status of std::system, where 0 means the game ran and exited with 0. The
    // variables stand before the program name and so apply to that process alone. The paths are
    // quoted in case they hold spaces, and the output goes to a file in the test's folder.
    int Run(const std::string& arguments) {
        const std::string command = "MOSSVALE_DEMO=1 MOSSVALE_QUIET=1 \"" + std::string(MOSSVALE_GAME_BINARY) +
                                    "\" --headless --data-dir \"" + (folder / "run").string() + "\" " + arguments +
                                    " > \"" + (folder / "out.txt").string() + "\" 2>&1";
        return std::system(command.c_str());
    }
};

TEST_F(DemoRunTest, AScriptTapsTheFormAndDragsAPieceThenTheShotIsWritten) {
    const auto script = folder / "demo.script";
    {
        // The inner block ends the stream's life, which flushes and closes the script before the
        // game opens it.
        std::ofstream out(script);
        out << "# The demo's button takes a tap and a piece follows a drag.\n"
               "wait 0.2\n"
               "expect object-active DemoForm/Panel/Button\n"
               "tap ui DemoForm/Panel/Button\n"
               "expect text DemoForm/Panel/Button/Text == \"Tapped 1\"\n"
               "drag world -2.4 -1.4 to world 0 0 over 0.3\n"
               "wait 0.5\n"
               "expect position Board/Plant_1_2 == 0.00,0.00\n"
               "expect sprite Board/Plant_1_2 == Plant_1_2\n";
    }
    const auto shot = folder / "demo.png";
    ASSERT_EQ(Run("--script \"" + script.string() + "\" --screenshot \"" + shot.string() + "\""), 0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // After the conversion a pixel is four bytes whatever format the PNG was loaded in, so it can
    // be read as one Uint32. The result is a new surface, so the loaded one can be freed at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    for (int y = 0; y < image->h; y += 4) {
        // The pitch is a row's length in bytes and may include padding; divided by 4 it gives the
        // step between rows in pixels. Taking every fourth column and row looks at one pixel in
        // sixteen.
        for (int x = 0; x < image->w; x += 4) colours.insert(pixels[y * (image->pitch / 4) + x]);
    }
    // A blank frame would give a single colour.
    EXPECT_GT(colours.size(), 100u);
    SDL_FreeSurface(image);
}

TEST_F(DemoRunTest, ALocatorThatFindsNothingFailsTheScript) {
    const auto script = folder / "bad.script";
    {
        std::ofstream out(script);
        out << "tap ui DemoForm/NoSuchButton\n";
    }
    EXPECT_NE(Run("--script \"" + script.string() + "\""), 0);
}
