// The three offers drawn by the shipped game, rendered to PNG (kept under the
// build's screenshots folder for a look): each price shows its white digits
// on its button, and the speed-up form's time its dark digits on the panel.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "startup/FrameCapture.h"
#include "OfferFormsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "store/SpeedForm.h"

namespace {

using Mossvale::UIFormId;

// Opens the three offers one after another in one game, captures a frame of each and counts pixels
// of the expected colour around the centre of each price or time text. Capture renders the frame
// and Count maps a UI object to image pixels, with White or Dark deciding which samples match.
// Each form is captured only after it has had time to open, and the first two are closed before
// the next one opens so that they don't cover it. The saved pieces and store products have to be
// in place before BootOffers.
class OfferScreenshotTest : public OfferFormsFixture {
protected:
    // The callback advances the game by one frame for the capture. The caller owns the returned
    // surface and frees it; null means that the capture failed.
    SDL_Surface* Capture(const std::string& name) {
        return CaptureFrame(*backend, name, [this] { Frames(1); });
    }
    // How many sampled pixels around the centre of the UI object at `path`
    // pass `test`.
    template <class Test>
    int Count(SDL_Surface* image, const std::string& path, Test test) const {
        Engine::GameObject* object = app->GetWorld().Find(path);
        // A missing object, canvas or rect gives -1 instead of 0, and either fails the callers'
        // greater-than checks without a crash.
        if (!object) return -1;
        Engine::Canvas* canvas = nullptr;
        // Climbs from the object itself to its nearest ancestor with a Canvas, whose mapping turns
        // the world position into screen pixels.
        for (Engine::GameObject* o = object; o && !canvas; o = o->Parent()) canvas = o->GetComponent<Engine::Canvas>();
        auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!canvas || !rect) return -1;
        const Engine::Vec2 at = canvas->WorldToScreen(rect->WorldCenter());
        int found = 0;
        // Every second pixel from -30 to 30 across and -10 to 10 down gives 31 * 11 = 341 samples
        // at most; those outside the image are skipped.
        for (int dx = -30; dx <= 30; dx += 2) {
            for (int dy = -10; dy <= 10; dy += 2) {
                // Screen y grows upwards and image rows grow downwards, so y is flipped: in an
                // image 100 rows high, screen y 0 is row 99.
                const int x = static_cast<int>(at.x) + dx, y = image->h - 1 - (static_cast<int>(at.y) + dy);
                if (x < 0 || y < 0 || x >= image->w || y >= image->h) continue;
                // Rows are stepped by pitch because a surface may pad them, and pixels by 4 bytes,
                // with red, green and blue read from the first three.
                const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
                found += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return found;
    }
    static bool White(int r, int g, int b) { return r > 235 && g > 235 && b > 235; }
    static bool Dark(int r, int g, int b) { return r < 110 && g < 90 && b < 70; }
    std::string Part(const std::string& form, const std::string& part) const {
        return "UI Form Instances/UI Group - Default/" + form + "/Panel/Bg/" + part;
    }
};

TEST_F(OfferScreenshotTest, EachOfferShowsItsPricesAndTheSpeedUpItsTime) {
    // The last argument is a moment 1500 * 1000 ms, or 25 minutes, after the start clock, which
    // leaves the speed-up form a time to show.
    Put(6309, 25, 7, 1, 0, StartClockMs + 1500 * 1000LL);
    LookAt(25, 7);
    store->products = {TestStoreService::Product("quill_one_work", "$4.99", 4.99)};
    ASSERT_NO_FATAL_FAILURE(BootOffers());

    ASSERT_TRUE(Script("tap " + TileOf(25, 7) + "\nwait 0.5"));
    ASSERT_TRUE(IsOpen(UIFormId::SpeedForm));
    SDL_Surface* speed = Capture("speed-form");
    ASSERT_NE(speed, nullptr);
    EXPECT_GT(Count(speed, Part("SpeedForm", "DiamondBtn/DiamondText"), White), 8);
    EXPECT_GT(Count(speed, Part("SpeedForm", "AdsBtn/AdsText"), White), 8);
    EXPECT_GT(Count(speed, Part("SpeedForm", "StopBtn/StopText"), White), 8);
    EXPECT_GT(Count(speed, Part("SpeedForm", "TimeText"), Dark), 8);
    SDL_FreeSurface(speed);
    Form<Mossvale::SpeedForm>(UIFormId::SpeedForm)->Close();
    Settle();

    Wallet().OpenAddWorkForm();
    ASSERT_TRUE(Script("wait 0.5"));
    SDL_Surface* work = Capture("add-work-form");
    ASSERT_NE(work, nullptr);
    for (const char* price : {"DiamondBtn/TextDiamond", "OneDay/OneDayBtn/TextDiamondOne", "AllDay/AllDayBtn/TextPrice",
                              "AdsBtn/AdsText"}) {
        EXPECT_GT(Count(work, Part("AddWorkForm", price), White), 8) << price;
    }
    SDL_FreeSurface(work);
    Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, UIFormId::AddWorkForm)->Close();
    Settle();

    Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, UIFormId::BuyFoodForm,
                                      std::any(std::vector<Mossvale::FoodAttr>{{1601, 2}, {1602, 4}}));
    ASSERT_TRUE(Script("wait 0.5"));
    SDL_Surface* food = Capture("buy-food-form");
    ASSERT_NE(food, nullptr);
    EXPECT_GT(Count(food, Part("BuyFoodForm", "BuyBtn/DiamondText"), White), 8);
    // The first cell shows the single digit 2, which covers fewer samples than a price, so more
    // than 4 dark ones are enough here.
    EXPECT_GT(Count(food, Part("BuyFoodForm", "Foods/0/FoodNum"), Dark), 4);
    SDL_FreeSurface(food);
}

}  // namespace
