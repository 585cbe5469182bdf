// Hits on the witch: what is left of her hit points, the damage a beating
// hit carries over to the next witch, the area that opens, and her flight on.
#include "WitchFixture.h"
#include "board/witch/AttackData.h"
#include "board/witch/AttackEntity.h"
#include "board/witch/CloudRemoveEntity.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"

namespace WitchTest {
namespace {

using Mossvale::WitchState;

// `hp` is what the save gives the stage 2 witch before the hit, and `nextHp` becomes the table's
// maximum for stage 3, the witch who follows if she is beaten.
struct HitCase {
    int hp;
    int damage;
    int nextHp;
    bool beaten;
    int left;  // hit points after the hit, of her or of the next witch
};

class WitchHitTest : public WitchFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(WitchHitTest, LeavesTheHitPointsTheRuleGivesAndSavesThem) {
    const HitCase hit = GetParam();
    stages[3].hp = hit.nextHp;
    Returning(2, hit.hp);
    Mossvale::WitchEntity& witch = Build();

    // No frames run between the hit and the checks, so the hit points, the opened area and the
    // save must all be settled inside Attacked() itself, before any animation or flight.
    witch.Attacked(hit.damage);

    const int unlockTile = hit.beaten ? 3 : 2;
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, hit.left);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, unlockTile);
    EXPECT_EQ(SavedMap().WitchHp, hit.left);
    EXPECT_EQ(SavedMap().UnlockTile, unlockTile);
    EXPECT_EQ(witch.State(), WitchState::Attacked);
    EXPECT_TRUE(tasks.Has("Main 5 5 1"));
}

// The last three rows beat a witch with 30 left. 30 damage leaves nothing over, so the next one
// starts at 500; 45 leaves 15, giving 500 - 15 = 485; 40 leaves 10, which would take a maximum of
// 10 down to 0 and is stopped at 1.
INSTANTIATE_TEST_SUITE_P(Hits, WitchHitTest,
                         ::testing::Values(HitCase{30, 10, 500, false, 20},  // hurt, not beaten
                                           HitCase{30, 29, 500, false, 1},
                                           HitCase{30, 30, 500, true, 500},  // beaten, not left at 0
                                           HitCase{30, 45, 500, true, 485},  // the rest hurts the next one
                                           HitCase{30, 40, 10, true, 1}));   // never 0 for the next one

TEST_F(WitchFixture, AHitThatDoesNotBeatHerShowsItAndSheStandsAgain) {
    Returning(2, 30);
    Mossvale::WitchEntity& witch = Build();

    witch.Attacked(10);
    EXPECT_EQ(wui->panel->HpShown(), "20/30");
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Attacked");
    EXPECT_TRUE(witch.AttackedEffectObject()->ActiveSelf());
    EXPECT_EQ(sounds.played, (std::vector<int>{Mossvale::SoundID::WitchAttacked, Mossvale::SoundID::WitchShock}));
    // By 42 frames after the hit she must be back on guard. The badge and the upload belong to a
    // beaten witch, so both stay untouched here.
    Run(0.7);

    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_FALSE(witch.AttackedEffectObject()->ActiveSelf());
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Stand");
    EXPECT_TRUE(badges.done.empty());
    EXPECT_EQ(network.uploads, 0);
}

TEST_F(WitchFixture, BeatingHerOpensTheNextAreaAndSheFliesToItsPoint) {
    Returning(2, 30);
    Mossvale::WitchEntity& witch = Build();
    // Makes the later check for an empty list mean something: area 3 had clouds before the hit, so
    // finding none shows that they were removed.
    ASSERT_FALSE(view->CloudsOf(3).empty());

    witch.Attacked(30);
    // The pieces are looked at a few frames after the hit, once the opened area has had time to
    // update. Their times then tell the states apart: 0 is free, -1 is grey and -2 is under
    // clouds.
    Frames(3);

    EXPECT_TRUE(board->TileByRC(30, 9)->Box != nullptr);
    EXPECT_EQ(PieceAt(30, 9)->Time(), 0) << "beside open land: free";
    EXPECT_EQ(PieceAt(30, 10)->Time(), 0);
    EXPECT_EQ(PieceAt(31, 10)->Time(), -1) << "touching only pebbles and clouds: grey";
    EXPECT_EQ(PieceAt(32, 9)->Time(), -2) << "the area after it comes in under clouds";
    EXPECT_FALSE(board->TileByRC(30, 9)->isLock);
    EXPECT_TRUE(view->CloudsOf(3).empty());
    EXPECT_EQ(badges.done, (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(network.uploads, 1);
    EXPECT_EQ(analytics.opened, (std::vector<int>{3}));
    EXPECT_EQ(wui->hiddenMarkers, (std::vector<int>{4}));
    EXPECT_FALSE(wui->panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(sounds.played, (std::vector<int>{Mossvale::SoundID::WitchShock, Mossvale::SoundID::WitchDead}));
    auto bursts = entities->GetAllLoadedEntities();
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(),
                            [](auto* e) { return dynamic_cast<Mossvale::CloudRemoveEntity*>(e) != nullptr; }));

    // 39 frames after the hit she is already flying although her dialogue has not been closed, so
    // the flight does not wait for it.
    Run(0.6);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "fly");
    EXPECT_TRUE(witch.FlyEffectObject()->ActiveSelf());
    EXPECT_FALSE(witch.AttackedEffectObject()->ActiveSelf());
    // CloseTalk() takes the last waiting end action, so a dialogue must have been opened by now;
    // stage 2 has talk 1100021 for this.
    dialogs.CloseTalk();
    Run(1.1);

    EXPECT_EQ(witch.GetTransform().Position(), Point(3));
    EXPECT_EQ(witch.State(), WitchState::Stand);
    EXPECT_EQ(witch.Armature()->CurrentClip(), "Stand");
    EXPECT_TRUE(wui->panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(wui->panel->HpShown(), "50/50");
    EXPECT_FLOAT_EQ(view->CloudsOf(4).front()->Renderer()->GetColor().a, 0.7f) << "the next area is tinted";
    // The list is fetched again because the earlier one was a snapshot. By now 105 frames, or 1.75
    // seconds, have passed since the hit.
    bursts = entities->GetAllLoadedEntities();
    EXPECT_FALSE(std::any_of(bursts.begin(), bursts.end(),
                             [](auto* e) { return dynamic_cast<Mossvale::CloudRemoveEntity*>(e) != nullptr; }))
        << "the burst takes itself away after a second";
}

// Piece 2501 stands on open land in area 1 as the pointer's target. The order under test is: the
// task is added within the hit, the dialogue opens and holds the task forms within 0.7 seconds,
// and closing it shows the task and the pointer.
TEST_F(WitchFixture, BeatingTheThirdWitchStartsTheKeyChainAndPointsAtTheFirstKeyAfterHerDialogue) {
    Returning(3, 50, {{25, 9, 2501, 0, 0, 0}});
    Mossvale::WitchEntity& witch = Build();

    witch.Attacked(50);
    EXPECT_TRUE(tasks.Has("New 2 2502 4 1"));
    Run(0.7);
    // The talk id comes from stage 3, the witch just beaten, not from stage 4, which opens.
    ASSERT_EQ(dialogs.talks, (std::vector<int>{1100031}));
    EXPECT_TRUE(tasks.Has("Hold"));
    EXPECT_TRUE(wui->arrows.empty()) << "the pointer waits for the dialogue";

    dialogs.CloseTalk();
    EXPECT_TRUE(tasks.Has("Show 2"));
    EXPECT_EQ(wui->arrows, (std::vector<std::pair<int, float>>{{2501, 4.0f}}));
}

// The same path one stage earlier: piece 1701 is the target, the pointer's time is -1 instead of 4
// seconds, and no key task is added.
TEST_F(WitchFixture, BeatingTheSecondWitchPointsAtTheGreyPalaceAfterHerDialogue) {
    Returning(2, 30, {{25, 9, 1701, 0, 0, 0}});
    Mossvale::WitchEntity& witch = Build();

    witch.Attacked(30);
    Run(0.7);
    dialogs.CloseTalk();

    EXPECT_FALSE(tasks.Has("New 2 2502 4 1"));
    EXPECT_EQ(wui->arrows, (std::vector<std::pair<int, float>>{{1701, -1.0f}}));
}

TEST_F(WitchFixture, AWitchWithoutADialogueHoldsNoTaskFormsAndPointsAtNothing) {
    // Talk 0 in the table means no dialogue. Piece 2501 is still placed, so the missing pointer
    // cannot be put down to a missing target.
    stages[3].talk = 0;
    Returning(3, 50, {{25, 9, 2501, 0, 0, 0}});
    Mossvale::WitchEntity& witch = Build();
    witch.Attacked(60);
    Run(2);

    EXPECT_TRUE(dialogs.talks.empty());
    EXPECT_FALSE(tasks.Has("Hold"));
    EXPECT_FALSE(tasks.Has("Show 2"));
    EXPECT_TRUE(wui->arrows.empty());
    EXPECT_TRUE(tasks.Has("New 2 2502 4 1")) << "the key chain starts all the same";
}

TEST_F(WitchFixture, AThrownAttackFliesToHerAndHitsOnArrival) {
    Returning(2, 30);
    Mossvale::WitchEntity& witch = Build();
    auto* object = World().CreateObject("attack");
    object->GetTransform().SetPosition({-3, -3, -1});
    auto* attack = object->AddComponent<Mossvale::AttackEntity>();
    attack->SetBoard(board.get());
    // The object was created directly in the world, so the test calls OnShow() itself with the
    // argument wrapped in std::any. The board is set beforehand, since the attack needs it to
    // reach the witch. The 12 is the damage, which takes her from 30 to 18.
    attack->OnShow(std::any(Mossvale::Entity::ShowArgument(
        std::make_shared<Mossvale::AttackData>(Mossvale::EntityExtension::GenerateSerialId(), 0, 12))));
    // The two waits bracket the arrival: no damage after 0.5 seconds, all of it by 1.1.
    Run(0.5);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 30) << "still in the air";
    Run(0.6);

    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 18);
    EXPECT_EQ(object->GetTransform().Position(), witch.GetTransform().Position());
}

}  // namespace
}  // namespace WitchTest

namespace WitchTest {
namespace {

TEST_F(WitchFixture, OnceEveryAreaIsOpenAHitOnlyHurtsHerAndOpensNothing) {
    // The fixture's table stops at stage 6, so stage 35 needs a row of its own; Point(35) is the
    // last point in the layout. A hit of 100 on 40 hit points has no next witch to carry over to
    // and leaves her at 1.
    stages[35] = {5000, 0};
    Returning(35, 40);
    Mossvale::WitchEntity& witch = Build();

    witch.Attacked(100);
    // Two seconds would be enough for a flight to begin and end, so finding her still at Point(35)
    // shows that none took place.
    Run(2);

    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockTile, 35);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().WitchHp, 1);
    EXPECT_EQ(witch.GetTransform().Position(), Point(35));
    EXPECT_EQ(witch.State(), Mossvale::WitchState::Stand);
    EXPECT_EQ(network.uploads, 0);
}

}  // namespace
}  // namespace WitchTest
