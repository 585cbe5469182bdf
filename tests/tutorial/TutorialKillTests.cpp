// A game killed at the tutorial's dangerous moments: between the end's
// write of the finished step and its write of the board, and during the
// witch's first flight. The next start finds a whole game either way.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "board/grid/LevelInfo.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxData.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "progression/IMainForm.h"
#include "tutorial/TutorialFixture.h"
#include "frame/startup/Mossvale.h"

namespace {

using Mossvale::GuideStep;
using Mossvale::UserInfo;

constexpr int Step(GuideStep step) { return static_cast<int>(step); }

// The main screen as the end finds it right after the finished step is on
// disk: bringing its bars back is where the game dies.
struct DiesWhenTheBarsComeBack final : Mossvale::IMainForm {
    void SetTopBottom(bool enable) override {
        if (enable) ::raise(SIGKILL);
    }
};

class TutorialKillTest : public TutorialFixture {
protected:
    // Runs `play` in a child that is killed inside it; answers whether it was.
    ::testing::AssertionResult KilledIn(const std::function<bool()>& play) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) return ::testing::AssertionFailure() << "fork failed";
        if (child == 0) {
            const bool played = play();
            ::_exit(played ? 3 : 4);  // not killed: the moment never came
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the game was not killed (exit " << WEXITSTATUS(status) << ")";
    }
    static int AreaOf(const Mossvale::BoxData& piece) {
        return Mossvale::Mossvale::MapManager->GetLevelAttr(piece.Row(), piece.Col()).TileType;
    }
};

TEST_F(TutorialKillTest, AKillBetweenTheEndsStepAndBoardWritesStartsAFinishedGameWithTheSecondArea) {
    DiesWhenTheBarsComeBack mainForm;
    ASSERT_TRUE(KilledIn([&] {
        if (!StartAndPlayTo(Step(GuideStep::HideTip4))) return false;
        Mossvale::Mossvale::GameManager->MainForm = &mainForm;
        return static_cast<bool>(Script("tap screen 270 480\nwait 0.1"));
    }));

    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    const auto user = disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User);
    ASSERT_TRUE(user);
    ASSERT_EQ(user->GuideStep, Mossvale::IGuideManager::DoneStep) << "the kill came before the step was written";

    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait 1.5\nexpect form-open 103 == false"));
    EXPECT_FALSE(Guide().IsGuide());
    int open = 0, clouded = 0;
    for (const auto& piece : Mossvale::Mossvale::MapManager->BoxDatas()) {
        const int area = AreaOf(*piece);
        if (area == 2) ++open;
        if (area == 3 && piece->Time() == -2) ++clouded;
    }
    EXPECT_GT(open, 0) << "the second area's pieces, which the witch's first flight brought, are lost";
    EXPECT_GT(clouded, 0) << "the third area's pieces are not waiting under their clouds";
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockTile, 2);
    EXPECT_TRUE(Script("expect tile-box 18 7 == 1204"));  // the plant the tutorial grew
}

TEST_F(TutorialKillTest, AKillDuringTheWitchsFirstFlightReplaysTheTutorialFromTheStory) {
    ASSERT_TRUE(KilledIn([&] {
        if (!StartAndPlayTo(Step(GuideStep::UnlockAnimalDone))) return false;
        if (!Script("tap screen 270 480\nwait 0.5\nexpect guide-step == 8")) return false;
        ::raise(SIGKILL);
        return true;
    }));

    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nexpect form-open 103\n"
                       "wait-until guide-step == 1 within 3\nexpect object-exists Start(Clone)"));
    const Mossvale::UserData& user = UserInfo::CurUser();
    EXPECT_EQ(user.GuideStep, 0);
    EXPECT_EQ(user.Gold, 100);
    EXPECT_EQ(user.Diamond, 10);
    EXPECT_EQ(user.Energy, 80);
    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockAnim, 0);
    // The board is the first area again, without the second area's clouded pieces.
    for (const auto& piece : Mossvale::Mossvale::MapManager->BoxDatas()) EXPECT_NE(AreaOf(*piece), 2);
}

}  // namespace
