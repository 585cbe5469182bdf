// The shipped game: a returning player's tap on a gold piece pays it into
// the wallet and flies its coins, whose landing tells the counters; a tree's
// sell panel sells it.
#include "board/pieces/BoxEntity.h"
#include "board/grid/MapManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapTile.h"
#include "frame/startup/Mossvale.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "progression/IGuideManager.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "startup/ReturningPlayerFixture.h"

namespace {

using ShippedKinds = ReturningPlayerFixture;

// The second boot value is the starting gold, here 40. The piece 22003 pays 9, so the purse reads
// 49 after the tap.
TEST_F(ShippedKinds, ATapOnAGoldPiecePaysItsAmount) {
    // A fatal assertion inside a helper returns only from that helper. The wrapper ends the test
    // as well, so nothing below runs on a half-booted game.
    ASSERT_NO_FATAL_FAILURE(BootReturning(20, 40));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::MapTile* ground = PlaceInView(22003);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));
    ASSERT_NE(ground->Box, nullptr);
    ASSERT_EQ(ground->Box->BoxId(), 22003);

    ASSERT_TRUE(Script(TapTile(*ground) + "wait 0.5"));

    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 49);
    EXPECT_EQ(board->TileByRC(ground->Row, ground->Col)->Box, nullptr);
}

TEST_F(ShippedKinds, TheCoinsOfATappedGoldPieceTellTheCountersOnlyWhenTheyLand) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(20, 40));
    Mossvale::MapTile* ground = PlaceInView(22003);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));
    // Collects the amount carried by each event: 9, the sum paid, and not the new total of 49.
    std::vector<int> landed;
    TovFramework::Game::Event->Subscribe<Mossvale::GoldChangeEventArgs>(
        std::function<void(const void*, Mossvale::GoldChangeEventArgs&)>(
            [&landed](const void*, Mossvale::GoldChangeEventArgs& e) { landed.push_back(e.Gold); }));

    // The two waits bracket the landing. Nothing is announced 1.2 s after the tap, and one event
    // has come 0.15 s later, so a change to the flight time must move both waits.
    ASSERT_TRUE(Script(TapTile(*ground) + "wait 1.2"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 49) << "paid at the tap";
    EXPECT_TRUE(landed.empty()) << "the counters still show the old total";
    ASSERT_TRUE(Script("wait 0.15"));
    EXPECT_EQ(landed, std::vector<int>{9});
    // A further second would bring out a second event, such as one per coin.
    ASSERT_TRUE(Script("wait 1"));
    EXPECT_EQ(landed.size(), 1u);
}

// Starts from no gold, so the final 10 is the sale price alone.
TEST_F(ShippedKinds, ATreesSellPanelSellsIt) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(20, 0));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::MapTile* ground = PlaceInView(24002);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));

    // One script taps the tree, gives the panel time to open, checks the price it shows and then
    // presses its sell button. The 10 shown must equal the 10 paid below.
    ASSERT_TRUE(Script(TapTile(*ground) + "wait 0.3\n"
                       "expect text GameManagers/WCanvas/RemovePanel/NumText == 10\n"
                       "tap ui GameManagers/WCanvas/RemovePanel/SellObject\nwait 0.5"));

    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 10);
    EXPECT_EQ(board->TileByRC(ground->Row, ground->Col)->Box, nullptr);
}

}  // namespace
