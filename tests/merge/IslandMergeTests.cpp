// The real game headless: a returning player drags a piece onto two equal
// pieces with scripted touches, finds the next level on the target, and
// finds it there again after a restart.
#include <gtest/gtest.h>

#include "board/grid/MapGrid.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "startup/SeededIslandFixture.h"
#include "tov/platform/SettingComponent.h"

namespace {

class IslandMerge : public SeededIslandFixture {
protected:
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
