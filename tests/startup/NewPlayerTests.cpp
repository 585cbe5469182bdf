// A new player's first start: the fresh wallet, and the island written as
// finished-tutorial state, so the next launch builds the board from the save.
#include "StartupFixture.h"
#include "board/pieces/BoxInfo.h"
#include "board/grid/MapManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using NewPlayerTest = StartupFixture;

TEST_F(NewPlayerTest, TheFirstStartEndsWithTheIslandSavedAsFinishedTutorial) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    ASSERT_TRUE(Script("wait 0.5\nexpect form-open 103 == false"));

    const Mossvale::UserData& user = Mossvale::UserInfo::CurUser();
    EXPECT_EQ(user.GuideStep, Mossvale::IGuideManager::DoneStep);
    EXPECT_EQ(user.Gold, 100);
    EXPECT_EQ(user.Diamond, 10);
    EXPECT_EQ(user.Energy, 80);
    EXPECT_EQ(user.Level, 1);

    // What is on disk now is what the next launch reads.
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    auto saved = disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GuideStep, Mossvale::IGuideManager::DoneStep);
    auto board = disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(board);
    ASSERT_NE(Mossvale::Mossvale::MapManager, nullptr);
    EXPECT_FALSE(board->Boxs.empty());
    EXPECT_EQ(board->Boxs.size(), Mossvale::Mossvale::MapManager->BoxDatas().size());
}

}  // namespace
