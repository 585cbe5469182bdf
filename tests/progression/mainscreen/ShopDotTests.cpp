// The shop button's red dot in play: it follows the shop's free chest and
// free energy from the first start-up on.
#include "progression/mainscreen/MainScreenFixture.h"
#include "frame/kits/CountDown.h"
#include "store/ShopManager.h"

namespace {

constexpr const char* DotPath = "Bottom/ShopBtn/TipRoot/Tip";

class ShopButtonDot : public MainScreenFixture {
protected:
    Mossvale::ShopManager& Shop() const { return *Mossvale::Mossvale::ShopManager; }
};

// A first start-up whose day's free energies are already taken: the dot
// waits for the first free chest, two minutes into play.
TEST_F(ShopButtonDot, AFirstStartUpShowsTheDotWithTheFirstChestAfterTwoMinutes) {
    editUser = [](Mossvale::UserData& user) {
        user.Level = 4;  // the shop button is open
        user.LoginTime = StartClockMs;
        user.FreeEnergyNum = 3;
    };
    BootSaved();
    ASSERT_FALSE(Shop().HasFreeEnergy());
    ASSERT_NE(Shop().FreeBoxCountDown(), nullptr);
    const int left = Shop().FreeBoxCountDown()->LeftTime();
    EXPECT_GT(left, 110);
    EXPECT_LE(left, 120);
    EXPECT_FALSE(Shown(DotPath));
    Idle(left - 2);
    EXPECT_FALSE(Shown(DotPath));
    Idle(3);
    EXPECT_TRUE(Shop().HasFreeBox());
    EXPECT_TRUE(Shown(DotPath));
}

// At the start of a day the free energy waits at once, and so does the dot.
TEST_F(ShopButtonDot, TheDaysFreeEnergyShowsTheDotAtOnce) {
    editUser = [](Mossvale::UserData& user) { user.Level = 4; };
    BootSaved();
    EXPECT_TRUE(Shop().HasFreeEnergy());
    EXPECT_FALSE(Shop().HasFreeBox());
    EXPECT_TRUE(Shown(DotPath));
    EXPECT_TRUE(Shown("Top/EnergyBar/Tip"));
}

}  // namespace
