// What pieces show of their own: the gather effect while a subscriber's long
// press builds up (never on a locked piece), the landing ring when a glide
// ends, and the burst where a merge's first new piece appears.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "board/pieces/EffectMergeEntity.h"
#include "engine/core/GameObject.h"

namespace {

using Mossvale::ApertureEntity;
using Mossvale::EffectGatherEntity;
using Mossvale::EffectMergeEntity;

class PieceEffects : public EffectTest::EffectFixture {};

TEST_F(PieceEffects, ALongPressGathersInFrontOfThePieceUntilTheFingerStrays) {
    Subscribe();
    Build({{6, 6, 1302, 0, 0, 0}});
    Mossvale::BoxEntity* piece = PieceAt(6, 6);
    input->SetMoveBox(piece);
    Frames(15);  // 0.25 s: not started yet
    EXPECT_TRUE(InGroup<EffectGatherEntity>("Effect").empty());
    Frames(9);
    EffectGatherEntity* gather = OnlyOne<EffectGatherEntity>("Effect");
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(piece->GatherEntity(), gather);
    EXPECT_EQ(ParentPiece(*gather), piece);
    const Engine::Vec3 local = gather->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0);
    EXPECT_FLOAT_EQ(local.y, 0);
    EXPECT_FLOAT_EQ(local.z, -0.009f);

    const Engine::Vec3 centre = Tile(6, 6)->Pos;
    input->SetCurTouchPos({centre.x + 0.3f, centre.y, centre.z});
    EXPECT_EQ(piece->GatherEntity(), nullptr);
    EXPECT_TRUE(InGroup<EffectGatherEntity>("Effect").empty());
}

TEST_F(PieceEffects, APressCancelledWhileItsEffectLoadsLeavesNoEffect) {
    Subscribe();
    Build({{6, 6, 1302, 0, 0, 0}});
    Mossvale::BoxEntity* piece = PieceAt(6, 6);
    piece->LongPressStart();
    piece->LongPressCancel();  // the same frame: the effect has not arrived yet
    Frames(10);
    EXPECT_TRUE(InGroup<EffectGatherEntity>("Effect").empty());
    EXPECT_EQ(piece->GatherEntity(), nullptr);
}

TEST_F(PieceEffects, ALongPressOnALockedPieceShowsNoGatherEffect) {
    Subscribe();
    Build({{6, 6, 1302, 0, 0, 0}});
    Mossvale::BoxEntity* piece = PieceAt(6, 6);
    piece->Data()->SetTime(Mossvale::BoxData::AroundTime);
    input->SetMoveBox(piece);
    Frames(60);  // past both the start and the fire of the press
    EXPECT_TRUE(InGroup<EffectGatherEntity>("Effect").empty());
    EXPECT_EQ(piece->GatherEntity(), nullptr);
}

TEST_F(PieceEffects, AGlidingPieceShowsItsLandingRingWhenItArrives) {
    Build({});
    const Engine::Vec3 from = Tile(20, 20)->Pos;
    board->ShowBox(1401, 8, 8, from, true);
    Frames(12);  // shown and gliding
    Mossvale::BoxEntity* piece = PieceAt(8, 8);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(piece->IsMoving());
    EXPECT_TRUE(InGroup<ApertureEntity>("Effect").empty());
    Frames(30);
    ApertureEntity* ring = OnlyOne<ApertureEntity>("Effect");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ParentPiece(*ring), piece);
}

TEST_F(PieceEffects, AMergeBurstsOnItsFirstNewPieceWhenTheNewPiecesAppear) {
    Build({{4, 5, 1401, 0, 0, 0}, {5, 5, 1401, 0, 0, 0}, {10, 10, 1401, 0, 0, 0}});
    Drag({10, 10}, {{4, 5}});
    Frames(20);  // the pieces are still flying
    EXPECT_TRUE(InGroup<EffectMergeEntity>("Effect").empty());
    Frames(20);
    ASSERT_NE(PieceAt(4, 5), nullptr);
    EXPECT_EQ(PieceAt(4, 5)->BoxId(), 1402);
    EffectMergeEntity* burst = OnlyOne<EffectMergeEntity>("Effect");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(entities->GetParentEntity(burst->Id()), nullptr);
    const Engine::Vec3 at = burst->GetTransform().Position(), target = Tile(4, 5)->Pos;
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.y, target.y);
}

}  // namespace
