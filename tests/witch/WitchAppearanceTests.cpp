// Where the board build puts the witch and how she first shows: a new
// player's at the tutorial's point, whole and without a panel; a returning
// player's at the open areas' point, on guard, her panel under her.
#include "WitchFixture.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace WitchTest {
namespace {

using Mossvale::WitchState;

// The fixture's Witch table has no row 0, and the expected 10 equals the hit points of stage 1.
// SavedMap() reads the settings file again, so the test also fails if the value reaches memory but
// not the disk.
TEST_F(WitchFixture, ANewPlayersWitchWaitsLockedAtPointZeroWithFullHitPointsSaved) {
    guide.step = 0;
    Mossvale::WitchEntity& witch = Build();

    EXPECT_EQ(witch.GetTransform().Position(), Point(0));
    EXPECT_EQ(witch.Level(), 0);
    EXPECT_EQ(witch.State(), WitchState::Lock);
    EXPECT_EQ(wui->asked, 0) << "the tutorial's witch has no panel";
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 10);
    EXPECT_EQ(SavedMap().WitchHp, 10);
    EXPECT_EQ(witch.GetGameObject().Tag(), "Witch");
    EXPECT_FALSE(witch.FlyEffectObject()->ActiveSelf());
    EXPECT_FALSE(witch.AttackedEffectObject()->ActiveSelf());
}

// Her maximum comes from stage 3 of the table (50) and her current value from the save (37); the
// panel joins them as 37/50. Its place is measured from Point(3), which is (3, 1.75), lowered by
// PanelDrop.
TEST_F(WitchFixture, AReturningPlayersWitchStandsAtTheOpenAreasPointWithHerHitPointsShown) {
    Returning(3, 37);
    Mossvale::WitchEntity& witch = Build();

    EXPECT_EQ(witch.GetTransform().Position(), Point(3));
    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_EQ(witch.MaxHp(), 50);
    ASSERT_NE(wui->panel, nullptr);
    EXPECT_EQ(wui->panel->HpShown(), "37/50");
    const Engine::Vec3 at = wui->panel->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, Point(3).x);
    EXPECT_FLOAT_EQ(at.y, Point(3).y - Mossvale::WitchEntity::PanelDrop);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Stand");
}

// A saved 0 is replaced by the maximum of the open stage, here 50, in memory, on disk and on the
// panel alike.
TEST_F(WitchFixture, ASavedWitchWithNoHitPointsLeftStartsWholeAndIsSavedSo) {
    Returning(3, 0);
    Build();

    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 50);
    EXPECT_EQ(SavedMap().WitchHp, 50);
    EXPECT_EQ(wui->panel->HpShown(), "50/50");
}

TEST_F(WitchFixture, AReturningPlayersWitchIsOnGuardFromTheFirstStage) {
    Returning(1, 10);
    Mossvale::WitchEntity& witch = Build();

    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_EQ(wui->panel->HpShown(), "10/10");
}

TEST_F(WitchFixture, TheTutorialsEndPutsHerOnGuard) {
    guide.step = 0;
    Mossvale::WitchEntity& witch = Build();
    ASSERT_EQ(witch.State(), WitchState::Lock);

    witch.SetCanDialog(false);
    EXPECT_EQ(witch.State(), WitchState::Stand) << "the flag is not consulted";
}

TEST_F(WitchFixture, ThePanelIsAskedForOnceWhileItsTemplateLoads) {
    // Set before Build(), because she asks for her panel during the frames it runs. The recorder
    // then counts the request without calling SetPanel, so Reflash() and ShowPanel() both meet a
    // witch who has asked but still has no panel.
    wui->givePanel = false;
    Returning(3, 50);
    Mossvale::WitchEntity& witch = Build();
    witch.Reflash();
    witch.ShowPanel();

    EXPECT_EQ(wui->asked, 1);
}

TEST_F(WitchFixture, TheTutorialsFlightTakesHerToTheFirstPointAndBringsInTheSecondArea) {
    guide.step = 0;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 1;
    // Row 28, column 9 gets a piece because the fixture's own layout has none in area 2. It must
    // be there before Build() hands the layout to the board.
    layout.Levels[9 + 28 * 30] = {2, 1202, 0};
    Mossvale::WitchEntity& witch = Build();
    // Area 2 covers rows 28 and 29 over columns 7 to 12, hence 12 clouds. The ASSERT also keeps
    // front() below from running on an empty list.
    ASSERT_EQ(view->CloudsOf(2).size(), 2u * 6);
    EXPECT_EQ(view->CloudsOf(2).front()->Renderer()->GetColor().a, 1.0f) << "the second area starts opaque";

    board->MoveWitch();
    EXPECT_EQ(witch.Armature()->CurrentClip(), "fly");
    EXPECT_TRUE(witch.FlyEffectObject()->ActiveSelf());
    // Run() turns 1.1 seconds into 66 frames, enough for the flight to end and for her first panel
    // request, which is not made at the tutorial's point.
    Run(1.1);

    EXPECT_EQ(witch.GetTransform().Position(), Point(1));
    EXPECT_EQ(guide.witchMoves, 1);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Stand");
    EXPECT_FALSE(witch.FlyEffectObject()->ActiveSelf());
    EXPECT_EQ(wui->asked, 1);
    ASSERT_NE(PieceAt(28, 9), nullptr);
    EXPECT_EQ(PieceAt(28, 9)->Time(), -2) << "the second area's pieces come in under their clouds";
    EXPECT_FLOAT_EQ(view->CloudsOf(2).front()->Renderer()->GetColor().a, 0.7f);
}

}  // namespace
}  // namespace WitchTest
