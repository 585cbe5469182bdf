// The real game headless: a returning player drags a piece onto two equal
// pieces with scripted touches, finds the next level on the target, and
// finds it there again after a restart.
#include <gtest/gtest.h>

#include "board/MapGrid.h"
#include "frame/TovSettingHelper.h"
#include "frame/UserInfo.h"
#include "progression/IGuideManager.h"
#include "startup/StartupFixture.h"
#include "tov/SettingComponent.h"

namespace {

class IslandMerge : public StartupFixture {
protected:
    // The game's save store goes with the game; later tests must not write through it.
    void TearDown() override {
        runner.reset();
        app.reset();
        Mossvale::UserInfo::Init(Nothing());
    }
    static TovFramework::SettingComponent& Nothing() {
        static TovFramework::SettingComponent nothing;  // no file behind it
        return nothing;
    }
    // A save past the tutorial with three huts in the first area and the
    // camera over them.
    void SeedSave() {
        TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(root / "save"));
        store.Load();
        Mossvale::UserInfo::Init(store);
        Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
        Mossvale::UserInfo::SaveUser();
        Mossvale::MapGrid grid(71, 30, -19.0f, -19.25f);
        const Engine::Vec3 at = grid.GetPos(17, 7);
        auto& map = Mossvale::UserInfo::CurMapInfo();
        map.CameraX = at.x;
        map.CameraY = at.y;
        Mossvale::UserInfo::SaveMap(true);
        Mossvale::UserInfo::CurBoxInfo().Boxs = {{16, 6, 1301, 0, 0, 0}, {17, 6, 1301, 0, 0, 0}, {18, 9, 1301, 0, 0, 0}};
        Mossvale::UserInfo::SaveBoxInfo();
        store.Save();
        Mossvale::UserInfo::Init(Nothing());
    }
    void BootToIsland() {
        Boot();
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nwait-until touch-on within 2\nwait 0.1"));
    }
};

TEST_F(IslandMerge, DraggingOntoTwoEqualPiecesLeavesTheNextLevelOnTheTargetAcrossARestart) {
    SeedSave();
    BootToIsland();
    ASSERT_TRUE(Script("expect tile-box 16 6 == 1301\nexpect tile-box 18 9 == 1301"));
    ASSERT_TRUE(Script("drag tile 18 9 to tile 16 6 over 0.6\n"
                       "wait 1\n"
                       "expect tile-box 16 6 == 1302\n"
                       "expect tile-box 17 6 == 0\n"
                       "expect tile-box 18 9 == 0"));

    runner.reset();
    app.reset();
    BootToIsland();
    EXPECT_TRUE(Script("expect tile-box 16 6 == 1302\nexpect tile-box 17 6 == 0\nexpect tile-box 18 9 == 0"));
}

}  // namespace
