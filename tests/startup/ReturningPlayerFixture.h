// The real game for a returning player past the tutorial with two areas
// open at a level of the test's choice, and pieces put on an empty tile of
// the first area with the camera over them.
#pragma once
#include <string>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "progression/IGuideManager.h"
#include "startup/StartupFixture.h"
#include "frame/startup/Mossvale.h"

class ReturningPlayerFixture : public StartupFixture {
protected:
    void BootReturning(int witchHp, int gold = Mossvale::UserData().Gold, int level = 1) {
        SeedReturning(witchHp, gold, level);
        Boot();
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2"));
    }
    // The save alone, for a test that boots the game itself.
    void SeedReturning(int witchHp, int gold = Mossvale::UserData().Gold, int level = 1, int areas = 2) {
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::UserData user;
        user.GuideStep = Mossvale::IGuideManager::DoneStep;
        user.Gold = gold;
        user.Level = level;
        Mossvale::MapInfo map;
        map.UnlockTile = areas;
        map.WitchHp = witchHp;
        disk.SetObject(Mossvale::SaveKeys::User, user);
        disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
        ASSERT_TRUE(disk.Save());
    }
    // A piece of `id` on the first empty tile of the first area, in view; none without room.
    Mossvale::MapTile* PlaceInView(int id) {
        auto* board = Mossvale::Mossvale::MapManager;
        for (int r = 0; r < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) {
                Mossvale::MapTile* t = board->TileByRC(r, c);
                if (t->TileType != 1 || !t->IsEmpty()) continue;
                board->ShowBox(id, r, c, 0);
                Mossvale::Mossvale::InputManager->SetCameraPos(t->Pos.x, t->Pos.y);
                return t;
            }
        }
        return nullptr;
    }
    static std::string TapTile(const Mossvale::MapTile& tile) {
        return "tap tile " + std::to_string(tile.Row) + " " + std::to_string(tile.Col) + "\n";
    }
};
