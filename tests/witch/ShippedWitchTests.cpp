// The shipped game: a returning player's witch stands at her stage's point
// under her hit-point panel, a finger put down on her reaches her as a tap,
// a tapped magic ball flies to her and hits, and a beaten witch with words
// to say says them in the dialogue form.
#include <cstdio>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/BoxInfo.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "frame/player/UserInfo.h"
#include "board/witch/WitchEntity.h"
#include "board/witch/WitchPanel.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "progression/GuideStep.h"
#include "progression/IGuideManager.h"
#include "TutorialScript.h"
#include "startup/ReturningPlayerFixture.h"
#include "frame/startup/Mossvale.h"
#include "frame/kits/UIExtension.h"
#include "progression/TalkForm.h"
#include "progression/TipItem.h"
#include "tov/core/Game.h"

namespace {

using ShippedWitch = ReturningPlayerFixture;

// The save leaves her 12 of her 30 hit points at stage 2, and the panel has to show both numbers.
// The tap goes in as a world position through the script, so it takes the way of a real finger
// instead of calling the witch directly.
TEST_F(ShippedWitch, AFingerOnHerIsATapSheAnswers) {
    // A fatal assertion inside a helper ends just the helper. The macro ends the test too, so
    // nothing below runs on a game that failed to boot.
    ASSERT_NO_FATAL_FAILURE(BootReturning(12));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::WitchEntity* witch = board->GetWitchEntity();
    ASSERT_NE(witch, nullptr);
    const Engine::Vec3 at = witch->GetTransform().Position();
    EXPECT_EQ(at, board->WitchPos(2));
    ASSERT_EQ(witch->State(), Mossvale::WitchState::Stand);
    // Waits at most 120 frames and stops as soon as the panel is there; the assertion after it
    // turns a panel that never came into a failure.
    for (int frame = 0; frame < 120 && !witch->Panel(); ++frame) Frames(1);  // its template loads meanwhile
    ASSERT_NE(witch->Panel(), nullptr);
    EXPECT_EQ(witch->Panel()->HpShown(), "12/30");

    // Look at her, clear of the main screen's bars.
    Mossvale::Mossvale::InputManager->SetCameraPos(at.x, at.y);
    // Gives the moved camera some frames before the world position is turned into a tap.
    ASSERT_TRUE(Script("wait 0.1"));

    char tap[64];
    std::snprintf(tap, sizeof tap, "tap world %.2f %.2f", at.x, at.y);
    ASSERT_TRUE(Script(tap));
    EXPECT_EQ(witch->State(), Mossvale::WitchState::Click);
}

// Ball 23001 takes 10, so 25 becomes 15.
TEST_F(ShippedWitch, ATappedMagicBallFliesToHerAndHits) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(25));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::MapTile* ground = PlaceInView(23001);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));
    // Makes sure the ball is on its tile before the tap. Without this, the empty tile at the end
    // could mean that it was never placed.
    ASSERT_EQ(board->TileByRC(ground->Row, ground->Col)->Box->BoxId(), 23001);

    // The tap and the wait form one script; 1.2 s leaves a little room after the one-second
    // flight.
    ASSERT_TRUE(Script(TapTile(*ground) + "wait 1.2"));
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 15);
    EXPECT_EQ(board->TileByRC(ground->Row, ground->Col)->Box, nullptr);
}

// Boots without a returning player's save and plays the tutorial up to the step that brings her.
// It then checks where she stands, the clouded second area and the save on disk.
TEST_F(ShippedWitch, ANewPlayersWitchFliesToTheFirstStageAndTheSecondAreaComesInUnderClouds) {
    Boot();
    // The tutorial's lesson that sends her: she has landed once her first words are said.
    const std::string lesson = TutorialScriptTo(static_cast<int>(Mossvale::GuideStep::AnimalThank));
    // An empty script would play nothing, and the checks below would then look at a board the
    // tutorial hasn't touched.
    ASSERT_FALSE(lesson.empty());
    ASSERT_TRUE(Script(lesson));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::WitchEntity* witch = board->GetWitchEntity();
    ASSERT_NE(witch, nullptr);

    const Engine::Vec3 first = board->WitchPos(1);
    // Compares x and y alone; her depth is left open.
    EXPECT_FLOAT_EQ(witch->GetTransform().Position().x, first.x);
    EXPECT_FLOAT_EQ(witch->GetTransform().Position().y, first.y);
    EXPECT_EQ(witch->State(), Mossvale::WitchState::Lock);  // taps wait for the tutorial's end
    const auto& secondArea = board->MapLevels().at(2);
    // With an empty area the count below would compare 0 with 0 and prove nothing.
    ASSERT_FALSE(secondArea.empty());
    int clouded = 0;
    // A time of -2 marks a box under clouds. The number of such boxes must equal the size of the
    // second area: each of its pieces is there and no other box is clouded.
    for (const auto& data : board->BoxDatas()) clouded += data->Time() == -2 ? 1 : 0;
    EXPECT_EQ(clouded, static_cast<int>(secondArea.size()));

    // A separate helper reads the save folder from scratch, so the comparison is with what was
    // written and not with the running game's memory.
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    auto saved = disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Boxs.size(), board->BoxDatas().size()) << "the second area's pieces are saved with the board";
}

// She has 10 hit points and the ball takes 10, so a single hit beats her exactly.
TEST_F(ShippedWitch, TheBeatenSecondWitchSaysHerLinesInTheDialogueForm) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(10));
    auto* board = Mossvale::Mossvale::MapManager;
    ASSERT_NE(board, nullptr);
    Mossvale::MapTile* ground = PlaceInView(23001);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Script("wait 0.2"));

    // 2.5 s cover the flight and then the time until the dialogue, form 124, is open.
    ASSERT_TRUE(Script(TapTile(*ground) + "wait 2.5\nexpect form-open 124"));
    auto* talk = dynamic_cast<Mossvale::TalkForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TalkForm));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->CurDir(), Mossvale::TalkForm::Dir::Left);
    EXPECT_EQ(talk->Left()->NameShown(), "Witch");
    EXPECT_EQ(talk->Left()->TipShown(), "Ouch! You were lucky, that's all.");
    // Two taps with a pause after each bring the dialogue to its end, and the script itself checks
    // that the form has closed. The next area counts as open by then.
    ASSERT_TRUE(Script("tap screen 270 600\nwait 0.4\ntap screen 270 600\nwait 0.4\nexpect form-open 124 == false"));
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, 3);
}

}  // namespace
