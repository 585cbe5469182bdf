// The main screen of a mid-game save drawn by the shipped game, rendered to
// PNG (kept under the build's screenshots folder for a look): every counter
// shows its value on its bar, the feature buttons stand along the edges and
// the island's centre stays clear of them.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "progression/MainTaskType.h"
#include "progression/TaskInfo.h"
#include "progression/mainscreen/MainScreenFixture.h"

namespace {

using MainScreenScreenshot = MainScreenFixture;

TEST_F(MainScreenScreenshot, AMidGameSaveShowsEveryCounterWithItsValueAndTheButtonsAroundTheIsland) {
    {
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::TaskInfo tasks;
        tasks.DayTime = StartClockMs;
        tasks.BuildTask = {static_cast<int>(Mossvale::MainTaskType::Build), 1302, 2, 5};
        tasks.KeyTask = {static_cast<int>(Mossvale::MainTaskType::Key), 2502, 1, 4};
        disk.SetObject(Mossvale::SaveKeys::TaskInfo, tasks);
        ASSERT_TRUE(disk.Save());
    }
    ASSERT_NO_FATAL_FAILURE(BootPlayer(12, 40, 8765, 63));
    Frames(5);
    EXPECT_EQ(TextOf("Top/GoldBar/GoldText"), "8765");
    EXPECT_EQ(TextOf("Top/DiamondBar/DiamondText"), "50");
    EXPECT_EQ(TextOf("Top/EnergyBar/EnergyText"), "63/80");
    EXPECT_EQ(TextOf("Top/LevelBar/Star/LevelText"), "12");
    EXPECT_EQ(TextOf("Top/WorkBar/Count/WorkText"), "2/2");
    EXPECT_EQ(TextOf("Top/EnergyBar/EnergyCountText").size(), 5u);  // "mm:ss"

    SDL_Surface* image = Capture("main-screen");
    ASSERT_NE(image, nullptr);
    const std::string root = Root;
    // Each counter's white digits over its bar: the text's middle holds bright
    // pixels, and the bar beside the digits is not the island behind.
    for (const char* text : {"Top/GoldBar/GoldText", "Top/DiamondBar/DiamondText", "Top/EnergyBar/EnergyText",
                             "Top/WorkBar/Count/WorkText"}) {
        SCOPED_TRACE(text);
        const auto at = ScreenOf(root + text);
        ASSERT_TRUE(at);
        int bright = 0;
        for (int dx = -60; dx <= 60; dx += 2) {
            for (int dy = -12; dy <= 12; dy += 3) {
                const Rgb p = PixelAt(image, *at, {static_cast<float>(dx), static_cast<float>(dy)});
                bright += p.r > 235 && p.g > 235 && p.b > 235 ? 1 : 0;
            }
        }
        EXPECT_GT(bright, 8) << "no digits drawn";
    }
    // The level star is gold.
    const auto star = ScreenOf(root + "Top/LevelBar/Star");
    ASSERT_TRUE(star);
    int golden = 0;
    for (int dx = -20; dx <= 20; dx += 2) {
        for (int dy = -20; dy <= 20; dy += 2) {
            const Rgb p = PixelAt(image, *star, {static_cast<float>(dx), static_cast<float>(dy)});
            golden += p.r > 200 && p.g > 150 && p.b < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(golden, 40);
    // The sign-in button's red dot.
    const auto dot = ScreenOf(root + "LeftSide/SignBtn/Tip");
    ASSERT_TRUE(dot);
    const Rgb red = PixelAt(image, *dot);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 120);
    SDL_FreeSurface(image);

    // No button covers the middle of the screen, where the island is played.
    ASSERT_NE(Screen(), nullptr);
    Engine::GameObject* form = &Screen()->GetGameObject();
    std::vector<Engine::Button*> buttons;
    form->GetComponentsInChildren(buttons, false);
    const Engine::Vec2 size = backend->ScreenSize();
    for (Engine::Button* button : buttons) {
        auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
        const auto centre = ScreenOf(root + PathUnder(*form, button->GetGameObject()));
        ASSERT_TRUE(rect && centre);
        const bool middle = std::abs(centre->x - size.x / 2) < size.x * 0.2f && std::abs(centre->y - size.y / 2) < size.y * 0.2f;
        EXPECT_FALSE(middle) << button->GetGameObject().Name();
    }
}

}  // namespace
