// The shipped game: a returning player's tap on a gold piece pays it into
// the wallet, and a tree's sell panel sells it.
#include "board/BoxEntity.h"
#include "board/MapManager.h"
#include "board/InputManager.h"
#include "board/MapInfo.h"
#include "board/MapTile.h"
#include "frame/Mossvale.h"
#include "frame/SaveKeys.h"
#include "frame/TovSettingHelper.h"
#include "frame/UserData.h"
#include "frame/UserInfo.h"
#include "progression/IGuideManager.h"
#include "startup/StartupFixture.h"

namespace {

class ShippedKinds : public StartupFixture {
protected:
    // A returning player with two areas open and `gold` in the wallet.
    void BootReturning(int gold) {
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::UserData user;
        user.GuideStep = Mossvale::IGuideManager::DoneStep;
        user.Gold = gold;
        Mossvale::MapInfo map;
        map.UnlockTile = 2;
        map.WitchHp = 20;
        disk.SetObject(Mossvale::SaveKeys::User, user);
        disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
        ASSERT_TRUE(disk.Save());
        Boot();
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2"));
    }
    // A piece of `id` on an empty tile of the first area, in view.
    Mossvale::MapTile* PlaceInView(int id) {
        auto* board = Mossvale::Mossvale::MapManager;
        Mossvale::MapTile* ground = nullptr;
        for (int r = 0; r < board->Rows() && !ground; ++r) {
            for (int c = 0; c < board->Cols() && !ground; ++c) {
                Mossvale::MapTile* t = board->TileByRC(r, c);
                if (t->TileType == 1 && t->IsEmpty()) ground = t;
            }
        }
        if (!ground) return nullptr;
        board->ShowBox(id, ground->Row, ground->Col, 0);
        Mossvale::Mossvale::InputManager->SetCameraPos(ground->Pos.x, ground->Pos.y);
        return ground;
    }
    std::string TapTile(const Mossvale::MapTile& tile) {
        return "tap tile " + std::to_string(tile.Row) + " " + std::to_string(tile.Col) + "\n";
    }
};

TEST_F(ShippedKinds, ATapOnAGoldPiecePaysItsAmount) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(40));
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

TEST_F(ShippedKinds, ATreesSellPanelSellsIt) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(0));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::MapTile* ground = PlaceInView(24002);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));

    ASSERT_TRUE(Script(TapTile(*ground) + "wait 0.3\n"
                       "expect text GameManagers/WCanvas/RemovePanel/NumText == 10\n"
                       "tap ui GameManagers/WCanvas/RemovePanel/SellObject\nwait 0.5"));

    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 10);
    EXPECT_EQ(board->TileByRC(ground->Row, ground->Col)->Box, nullptr);
}

}  // namespace
