// The shop window: opened on the tab its opener names with that tab's look
// and page, the information button hidden, closed by a tap beside its
// panel, and each tab drawn with readable prices (written under the build's
// screenshots folder for a look).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "startup/FrameCapture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "store/ShopManager.h"
#include "store/shop/ShopTab.h"
#include "tov/ui/UITabContext.h"
#include "ShopFixture.h"

namespace {

class ShopWindow : public ShopFixture {
protected:
    // A frame written to the build's screenshots folder and read back, or none.
    SDL_Surface* Capture(const std::string& name) {
        return CaptureFrame(*backend, name, [this] { Frames(1); });
    }
    // The colour near the lower right corner of a UI object, clear of its texts.
    std::array<int, 3> ColourAt(SDL_Surface* image, const std::string& path) const {
        Engine::GameObject* object =
            app->GetWorld().Find("UI Form Instances/UI Group - Default/ShopForm/Panel/Bg/" + path);
        Engine::Canvas* canvas = nullptr;
        for (Engine::GameObject* o = object; o && !canvas; o = o->Parent()) canvas = o->GetComponent<Engine::Canvas>();
        if (!object || !canvas) return {-1, -1, -1};
        Engine::Vec3 corners[4];
        Engine::RectTransform::Of(*object).GetWorldCorners(corners);
        const Engine::Vec3 at = corners[3] + (corners[1] - corners[3]) * 0.2f;
        const Engine::Vec2 screen = canvas->WorldToScreen(at);
        const int x = static_cast<int>(screen.x), y = image->h - 1 - static_cast<int>(screen.y);
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(ShopWindow, OpensOnTheTabItsOpenerNamesWithOnlyThatPageShown) {
    ASSERT_NO_FATAL_FAILURE(BootShop());
    // Nothing free waits: the next free chest is four hours away and the day's free energies are taken.
    Mossvale::Mossvale::ShopManager->GetFreeBox();
    Mossvale::UserInfo::CurUser().FreeEnergyNum = 3;
    Mossvale::Mossvale::ShopManager->CheckFreeEnergy();
    for (int tab = 0; tab < Mossvale::ShopForm::TabNum; ++tab) {
        Mossvale::ShopForm* shop = OpenShop(tab);
        ASSERT_NE(shop, nullptr) << tab;
        EXPECT_EQ(CurTab(), tab);
        for (int other = 0; other < Mossvale::ShopForm::TabNum; ++other) {
            EXPECT_EQ(shop->Tabs()[static_cast<std::size_t>(other)]->IsSelected(), other == tab) << tab << " " << other;
            EXPECT_FALSE(shop->Tabs()[static_cast<std::size_t>(other)]->TipShown()) << "nothing free waits: tab " << other;
            EXPECT_EQ(shop->TabManager()->GetContext(other)->GetGameObject().ActiveSelf(), other == tab);
        }
        EXPECT_TRUE(Script("expect object-active " + Path("InfoBtn") + " == false\nexpect object-active " +
                           Path("InfoPanel") + " == false"));
        // A tap beside the panel closes the window.
        ASSERT_TRUE(Script("tap screen 4 4\nwait 0.5\nexpect form-open 110 == false"));
    }
    EXPECT_EQ(Tracked("page_show").size(), 5u);
}

TEST_F(ShopWindow, EachTabIsDrawnWithItsCellsAndPrices) {
    ASSERT_NO_FATAL_FAILURE(BootShop(500, 100));
    Mossvale::UserInfo::CurMapInfo().UnlockAnim = 4;
    const char* pages[] = {"Res/Scroll/Content/Box0/Btns/Gold", "Food/Scroll/Content/Food0/Btns/Gold",
                           "Energy/Rect/TimeEnergy/Btns/Gold", "Gold/Gold0/Btns/Diamond", "Diamond/Diamond0"};
    for (int tab = 0; tab < Mossvale::ShopForm::TabNum; ++tab) {
        ASSERT_NE(OpenShop(tab), nullptr);
        SDL_Surface* image = Capture("shop-tab-" + std::to_string(tab));
        ASSERT_NE(image, nullptr);
        const auto button = ColourAt(image, std::string("Pages/") + pages[tab]);
        if (tab == 3) {
            EXPECT_GT(button[2], button[0] + 40) << "the blue diamond button";
        } else if (tab < 3) {
            EXPECT_GT(button[0], button[2] + 60) << "the yellow gold button of tab " << tab;
        }
        SDL_FreeSurface(image);
        ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.5\nexpect form-open 110 == false"));
    }
}

}  // namespace
