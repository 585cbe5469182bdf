// Taps on the witch and her idle lines: she answers only while on guard,
// her first answers run through lines 16 to 18, and a hit cuts an answer short.
#include "WitchFixture.h"
#include "engine/render/SkeletonAnimation.h"
#include "frame/kits/SoundID.h"

#include <set>

namespace WitchTest {
namespace {

using Mossvale::WitchState;

class WitchTapTest : public WitchFixture {
protected:
    // One tap through the board, answered and over.
    std::string TapAndListen() {
        // Waits until just after the answer appears, reads it, then waits its full showing time.
        // The extra 0.1 second carries over, so she is back on guard when this returns and the
        // next tap counts.
        board->ClickWitch();
        Run(Mossvale::WitchEntity::ClickBackSeconds + 0.1);
        std::string line = PanelLine();
        Run(Mossvale::WitchEntity::ClickDialogSeconds);
        return line;
    }
};

TEST_F(WitchTapTest, ATapIsAnsweredWithLineSixteenAndSheStandsAgain) {
    Returning(3, 50);
    Mossvale::WitchEntity& witch = Build();

    board->ClickWitch();
    EXPECT_EQ(witch.State(), WitchState::Click);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "fly2");
    EXPECT_EQ(sounds.played, (std::vector<int>{Mossvale::SoundID::WitchAttack}));
    // The answer has to appear between 1.7 and 1.9 seconds after the tap. Her clip returns to
    // "Stand" by then, but her state stays Click until the line is hidden, which keeps further
    // taps out.
    Run(1.7);
    EXPECT_EQ(PanelLine(), "");
    Run(0.2);
    EXPECT_EQ(PanelLine(), "witch_dialog_16");
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Stand");
    EXPECT_EQ(witch.State(), WitchState::Click);
    Run(3);

    EXPECT_EQ(PanelLine(), "");
    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_EQ(witch.ClickTime(), 1);
}

TEST_F(WitchTapTest, TheFirstThreeAnswersRunInTurnAndLaterOnesDrawFromTheSameThree) {
    Returning(3, 50);
    Build();

    EXPECT_EQ(TapAndListen(), "witch_dialog_16");
    EXPECT_EQ(TapAndListen(), "witch_dialog_17");
    EXPECT_EQ(TapAndListen(), "witch_dialog_18");
    std::set<std::string> later;
    // If the three lines are equally likely, twelve draws all come out the same about once in
    // 177,147 runs (3 to the 11th power), so the size check below should hardly ever fail by
    // chance.
    for (int i = 0; i < 12; ++i) later.insert(TapAndListen());
    EXPECT_TRUE(std::all_of(later.begin(), later.end(), [](const std::string& line) {
        return line == "witch_dialog_16" || line == "witch_dialog_17" || line == "witch_dialog_18";
    })) << *later.begin();
    EXPECT_GT(later.size(), 1u) << "later answers are drawn, not repeated";
}

// An accepted tap plays WitchAttack once, so a count of 1 at the end shows that just the first tap
// after the lock was answered. During the flight her state is still Attacked, which is what
// refuses the last tap.
TEST_F(WitchTapTest, ATapWhileLockedHitAnsweringOrFlyingDoesNothing) {
    guide.step = 0;
    Mossvale::WitchEntity& witch = Build();
    board->ClickWitch();
    EXPECT_EQ(witch.State(), WitchState::Lock);

    witch.SetCanDialog(true);
    board->ClickWitch();
    Run(0.5);
    board->ClickWitch();  // answering
    witch.Attacked(1);
    board->ClickWitch();  // hit
    Run(0.7);
    witch.Attacked(100);
    Run(0.8);
    board->ClickWitch();  // flying

    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), Mossvale::SoundID::WitchAttack), 1);
    EXPECT_EQ(witch.State(), WitchState::Attacked);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "fly");
}

TEST_F(WitchTapTest, AHitDuringAnAnswerCancelsItAndItsHiding) {
    Returning(3, 50);
    Mossvale::WitchEntity& witch = Build();

    board->ClickWitch();
    Run(1);
    witch.Attacked(5);
    Run(0.7);
    EXPECT_EQ(witch.State(), WitchState::Stand);
    Run(2);
    EXPECT_EQ(PanelLine(), "") << "the answer was cancelled";
    EXPECT_EQ(witch.ClickTime(), 0);

    board->ClickWitch();
    Run(2);
    ASSERT_EQ(PanelLine(), "witch_dialog_16");
    witch.Attacked(5);
    EXPECT_EQ(PanelLine(), "") << "the hit hides the answer";
    Run(0.7);
    board->ClickWitch();
    EXPECT_EQ(witch.State(), WitchState::Click) << "back on guard, she answers again";
}

TEST_F(WitchTapTest, WithoutAPanelATapStandsHerUpAgainSoLaterTapsStillCount) {
    // Without a panel there is nowhere to show the answer. She must still leave the Click state,
    // or every later tap would be refused.
    wui->givePanel = false;
    Returning(3, 50);
    Mossvale::WitchEntity& witch = Build();

    board->ClickWitch();
    Run(2);
    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_EQ(witch.ClickTime(), 0) << "no line was said";
    board->ClickWitch();
    EXPECT_EQ(witch.State(), WitchState::Click);
}

TEST_F(WitchTapTest, OnGuardSheSaysAnIdleLineWhenItIsDueAndHidesItFiveSecondsLater) {
    Returning(3, 50);
    Mossvale::WitchEntity& witch = Build();
    const int due = witch.NextDialogTime();
    ASSERT_GE(due, 15);
    ASSERT_LE(due, 39);

    // Build() has already run three frames, 0.05 seconds, so the checks leave 0.2 seconds on
    // either side of the due time. The hiding is bracketed the same way, at about 4.7 and 5.3
    // seconds after the line.
    Run(due - 0.2);
    EXPECT_EQ(PanelLine(), "");
    Run(0.4);
    const std::string line = PanelLine();
    ASSERT_EQ(line.rfind("witch_dialog_", 0), 0u);
    // The prefix is 13 characters long, so the number starts at index 13; the ASSERT above keeps
    // stoi from throwing on an empty line. Idle lines run from 1 to 15, apart from the answers 16
    // to 18.
    const int number = std::stoi(line.substr(13));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 15);
    EXPECT_TRUE(witch.IsShowedDialog());
    Run(4.5);
    EXPECT_EQ(PanelLine(), line);
    Run(0.6);
    EXPECT_EQ(PanelLine(), "");
    EXPECT_FALSE(witch.IsShowedDialog());
}

}  // namespace
}  // namespace WitchTest
