// Magic balls: a tapped ball flies to the witch in a second and hits her for
// its level's damage; the hit that beats her opens the next area.
#include "WitchFixture.h"
#include "board/witch/AttackBoxEntity.h"
#include "engine/core/Liveness.h"
#include "frame/kits/SoundID.h"

namespace WitchTest {
namespace {

class MagicBallTest : public WitchFixture {
protected:
    // Gives null for an empty tile and for a box of another kind. Tests look the ball up again
    // after frames have run, because a hit removes it.
    Mossvale::AttackBoxEntity* Ball(int row, int col) const {
        return dynamic_cast<Mossvale::AttackBoxEntity*>(board->TileByRC(row, col)->Box);
    }
};

// Damage 30 takes her from 100 to 70. The check at 0.5 s shows that the hit waits for the landing;
// 0.5 + 0.6 s is just past the one-second flight.
TEST_F(MagicBallTest, ATappedBallFliesToTheWitchAndHitsHerForItsLevelsDamage) {
    Returning(2, 100, {{25, 9, 23002, 0, 0, 0}});
    stages[2].hp = 100;
    Mossvale::WitchEntity& witch = Build();
    Mossvale::AttackBoxEntity* ball = Ball(25, 9);
    ASSERT_NE(ball, nullptr) << "magic balls are shown as their own kind";
    EXPECT_EQ(ball->Damage(), 30);

    ball->Click();
    ball->Click();  // in the air: a second tap throws nothing
    EXPECT_TRUE(ball->IsFlying());
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), Mossvale::SoundID::Magic), 1);
    Run(0.5);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 100);
    Run(0.6);

    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 70);
    EXPECT_EQ(witch.State(), Mossvale::WitchState::Attacked);
    // The ball has to leave both the tile and the board's list of box data.
    EXPECT_EQ(board->TileByRC(25, 9)->Box, nullptr);
    EXPECT_TRUE(std::none_of(board->BoxDatas().begin(), board->BoxDatas().end(),
                             [](const auto& d) { return d->BoxId() == 23002; }));
}

// The level 3 ball is named by its effect and takes 90: 300 becomes 210.
TEST_F(MagicBallTest, ABallGlowsWithItsLevelsEffectAndLosesItWhenItGoes) {
    Returning(2, 300, {{25, 9, 23003, 0, 0, 0}});
    stages[2].hp = 300;
    Build();
    Frames(2);
    Mossvale::AttackBoxEntity* ball = Ball(25, 9);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->Effect(), nullptr);
    EXPECT_EQ(ball->Effect()->Name(), "Magicball_3");
    EXPECT_EQ(ball->Effect()->GetTransform().Position(), ball->GetTransform().Position());

    // The liveness flag is taken before the tap because the effect is gone afterwards. Reading the
    // flag then is fine, while a pointer to the effect would dangle.
    const auto glowAlive = Engine::Liveness::Of(*ball->Effect());
    ball->Click();
    Run(1.1);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 210);
    EXPECT_FALSE(*glowAlive);
}

// 30 damage against 25 hit points beats her. Area 3 opens with its own 45 hit points, and the
// saved map already holds the new area.
TEST_F(MagicBallTest, ABallThatBeatsHerOpensTheNextArea) {
    Returning(2, 25, {{25, 9, 23002, 0, 0, 0}});
    Build();

    Ball(25, 9)->Click();
    Run(1.1);

    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, 3);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 45);
    EXPECT_EQ(SavedMap().UnlockTile, 3);
}

// The -1 in the last field makes the ball grey; the other tests pass 0 there. The ball must still
// be on its tile after the wait, since the check calls into it.
TEST_F(MagicBallTest, AGreyBallDoesNotFly) {
    Returning(2, 30, {{25, 9, 23001, 0, 0, -1}});
    Build();

    Ball(25, 9)->Click();
    Run(1.1);

    EXPECT_FALSE(Ball(25, 9)->IsFlying());
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 30);
}

// Her last 10 hit points at stage 34 are taken directly, without a ball. Both balls on the board
// then go within three frames. A ball placed after that still appears on its tile but ignores the
// tap.
TEST_F(MagicBallTest, OnceEveryAreaIsOpenTheBallsAreTakenAwayAndALateOneDoesNotFly) {
    // Both stages are set before Build, so the witch is made with them known.
    stages[35] = {900, 0};
    stages[34] = {800, 0};
    Returning(34, 10, {{25, 9, 23001, 0, 0, 0}, {25, 10, 23001, 0, 0, 0}});
    Mossvale::WitchEntity& witch = Build();

    witch.Attacked(10);
    Frames(3);
    EXPECT_EQ(Ball(25, 9), nullptr);
    EXPECT_EQ(Ball(25, 10), nullptr);

    board->ShowBox(23001, 25, 11, 0);
    Frames(3);
    ASSERT_NE(Ball(25, 11), nullptr);
    Ball(25, 11)->Click();
    EXPECT_FALSE(Ball(25, 11)->IsFlying());
}

}  // namespace
}  // namespace WitchTest
