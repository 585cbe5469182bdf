// The order form drawn by the shipped game over the island, rendered to PNG
// (kept under the build's screenshots folder for a look): the panel's face,
// the animal's head in its cell and in the order panel, the food it wants
// with its count, and the green start button.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/AnimalOrdersFixture.h"

namespace {

constexpr const char* Form = "UI Form Instances/UI Group - Default/OrderForm/Panel/Bg/";

using OrderFormScreenshot = AnimalOrdersFixture;

TEST_F(OrderFormScreenshot, TheOrderFormShowsTheAnimalItsFoodAgainstTheStockAndTheStartButton) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Look(19, 3);
    ASSERT_TRUE(Script(TapTile(19, 3) + "wait 0.8\nexpect form-open 109"));
    auto* need = app->GetWorld().Find(std::string(Form) + "OrderView/Foods/0/NumText");
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->GetComponent<Engine::Text>()->GetText(), "5/3");  // hay in store against the order

    SDL_Surface* image = Capture("order-form");
    ASSERT_NE(image, nullptr);
    const auto face = ScreenOf(std::string(Form) + "OrderView/Card");
    const auto start = ScreenOf(std::string(Form) + "OrderView/RewardBg/ButtonStart");
    const auto head = ScreenOf(std::string(Form) + "Animals/0/AnimIcon");
    const auto locked = ScreenOf(std::string(Form) + "Animals/5/BgImage");
    ASSERT_TRUE(face && start && head && locked);
    // The panel's pale card, clear of its pictures.
    const Rgb card = PixelAt(image, *face, {0, -40});
    EXPECT_GT(card.r, 200);
    EXPECT_GT(card.g, 190);
    // The start button's green, left of its label.
    const Rgb button = PixelAt(image, *start, {-55, 0});
    EXPECT_GT(button.g, 150);
    EXPECT_GT(button.g, button.r + 40);
    // The alpaca's head in its cell is the alpaca's pale fleece, not the frame.
    const Rgb fleece = PixelAt(image, *head, {-18, -12});
    EXPECT_GT(fleece.r, 200);
    EXPECT_GT(fleece.r, fleece.b + 20);
    // A cell of an animal not yet freed shows the grey locked frame.
    const Rgb frame = PixelAt(image, *locked, {-50, 0});
    EXPECT_LT(std::abs(frame.r - frame.g), 20);
    EXPECT_LT(std::abs(frame.g - frame.b), 25);
    SDL_FreeSurface(image);
}

}  // namespace
