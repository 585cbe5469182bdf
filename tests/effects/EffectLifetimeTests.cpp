// How long each effect stands: the timed kinds hide themselves after their
// time, the merge burst only once more than a second has passed, and the
// glows stay with their piece until it hides them or goes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "EffectFixture.h"
#include "board/pieces/EffectMergeEntity.h"
#include "board/pieces/EffectMineEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"
#include "frame/kits/EntityExtension.h"

namespace {

using Mossvale::EntityExtension;
using Mossvale::EntityTypeId;

// Every test here starts from one real piece of kind 1401 on tile (6, 6). The effects are attached
// to it by its entity id, not by pointer, so the piece must be a shown entity before any of them
// is asked for.
class EffectLifetime : public EffectTest::EffectFixture {
protected:
    // Waiting and counting both run in quarter seconds, so a stand time of 1.5 is reached after
    // exactly six steps. A step such as 0.1 would leave rounding in the sum and could move the
    // hiding by a whole frame.
    static constexpr float Step = 0.25f;  // exact in binary, so the sums are too

    void SetUp() override {
        Build({{6, 6, 1401, 0, 0, 0}});
        piece = PieceAt(6, 6);
        ASSERT_NE(piece, nullptr);
        // The tests hand this id to the effect data as the parent, so a piece without one would
        // make them fail later and less clearly.
        ASSERT_NE(piece->Id(), 0);
    }
    // Steps the clock until the entity goes; answers the seconds it had
    // counted in its last shown frame.
    template <class T>
    float LastShownSeconds(int id) {
        // Stays -1 when the entity was already gone on entry, which no expected time matches. T
        // must be a type the entity really has, because the result of the cast is used directly.
        float last = -1;
        // At most 100 steps, or 25 s, so an effect that never hides ends in a failure below and
        // not in an endless loop.
        for (int i = 0; i < 100 && entities->HasEntity(id); ++i) {
            // Read before the frame is turned, because the frame may hide the entity. The value
            // kept is therefore the count from the last frame the entity survived.
            last = dynamic_cast<T*>(entities->GetEntity(id))->ShownSeconds();
            Frame(Step);
        }
        EXPECT_FALSE(entities->HasEntity(id)) << "entity " << id << " never went";
        return last;
    }

    Mossvale::BoxEntity* piece = nullptr;
};

// One row of the table: the name used in failure messages, the seconds the effect should stand,
// and a call that shows it under the given piece and answers the new entity's id.
struct TimedKind {
    const char* name;
    float standTime;
    std::function<int(TovFramework::EntityManager&, int pieceId)> show;
};

// Builds the data for one kind of effect under a piece and passes it to the Show function given as
// a template argument, so one helper serves all the attached kinds. The entity may still be
// loading on return, so callers wait for the returned id.
template <class TData, auto Show>
int ShowKind(TovFramework::EntityManager& manager, int typeId, int pieceId) {
    auto data = std::make_shared<TData>(EntityExtension::GenerateSerialId(), typeId, pieceId);
    // Taken before the move below, which leaves the pointer empty.
    const int id = data->Id();
    Show(manager, std::move(data));
    return id;
}

TEST_F(EffectLifetime, TimedEffectsHideThemselvesOnceTheirTimeIsUp) {
    const TimedKind kinds[] = {
        {"gather", 1.5f,
         [](auto& m, int p) {
             return ShowKind<Mossvale::EffectGatherData, EntityExtension::ShowEffectGather<>>(m, EntityTypeId::EffectGather, p);
         }},
        {"landing ring", 2.0f,
         [](auto& m, int p) {
             return ShowKind<Mossvale::ApertureData, EntityExtension::ShowAperture<>>(m, EntityTypeId::Aperture, p);
         }},
        {"trail", 2.0f,
         [](auto& m, int p) {
             return ShowKind<Mossvale::EffectTrailData, EntityExtension::ShowEffectTrail<>>(m, EntityTypeId::EffectTrail, p);
         }},
        {"level up", 2.0f,
         [](auto& m, int p) {
             return ShowKind<Mossvale::EffectUpData, EntityExtension::ShowEffectUp<>>(m, EntityTypeId::EffectUp, p);
         }},
    };
    // The kinds take turns on the same piece. Each has gone before the next is shown, because
    // LastShownSeconds turns frames until then.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const int id = kind.show(*entities, piece->Id());
        // Waits in the same quarter-second steps, so any time the effect counts on arrival is
        // still a whole number of steps.
        AwaitEntity(id, Step);
        EXPECT_EQ(entities->GetParentEntity(id), piece) << "attached under its piece";
        // Hidden in the frame its count reaches the stand time, not one later.
        EXPECT_FLOAT_EQ(LastShownSeconds<Mossvale::EffectEntity>(id), kind.standTime - Step);
    }
}

// Tells "more than one second" apart from "one second or more". In steps of 0.25 the burst is seen
// at 1.0 and goes when its count would be 1.25; hiding on reaching 1.0 would make 0.75 the last
// value seen.
TEST_F(EffectLifetime, TheMergeBurstGoesInTheFirstUpdateAfterOneSecond) {
    auto data = std::make_shared<Mossvale::EffectMergeData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMerge);
    data->SetPosition({3, -2, -1});
    EntityExtension::ShowEffectMerge(*entities, data);
    AwaitEntity(data->Id(), Step);
    auto* burst = entities->GetEntity(data->Id());
    EXPECT_EQ(entities->GetParentEntity(data->Id()), nullptr) << "it follows no piece";
    // Copied now, because the burst is gone once LastShownSeconds returns.
    const Engine::Vec3 at = burst->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, -2);
    // Still there with exactly 1 s counted; gone at the next update.
    EXPECT_FLOAT_EQ(LastShownSeconds<Mossvale::EffectMergeEntity>(data->Id()), 1.0f);
}

TEST_F(EffectLifetime, GlowsStayUntilTheirPieceHidesThem) {
    // These kinds have no stand time to compare, so the list holds just the calls that show them.
    // The trace below prints the index: 0 is the first entry, MaxPlant, and 4 the last,
    // EffectMine.
    const std::function<int(int)> glows[] = {
        [this](int p) {
            return ShowKind<Mossvale::EffectMaxPlantData, EntityExtension::ShowMaxPlant<>>(*entities, EntityTypeId::MaxPlant, p);
        },
        [this](int p) {
            return ShowKind<Mossvale::EffectMaxKeyData, EntityExtension::ShowEffectMaxKey<>>(*entities, EntityTypeId::EffectMaxKey, p);
        },
        [this](int p) {
            return ShowKind<Mossvale::EffectMagicData, EntityExtension::ShowEffectMagic<>>(*entities, EntityTypeId::EffectMagic, p);
        },
        [this](int p) {
            return ShowKind<Mossvale::EffectUpgradeData, EntityExtension::ShowEffectUpgrade<>>(*entities, EntityTypeId::EffectUpgrade, p);
        },
        [this](int p) {
            return ShowKind<Mossvale::EffectMineData, EntityExtension::ShowEffectMine<>>(*entities, EntityTypeId::EffectMine, p);
        },
    };
    for (size_t i = 0; i < std::size(glows); ++i) {
        SCOPED_TRACE(i);
        const int id = glows[i](piece->Id());
        AwaitEntity(id);
        // Far beyond the 2 s of the longest timed kind above, so a glow that had picked up a timer
        // would be gone by now.
        Frames(40, Step);  // ten seconds
        ASSERT_TRUE(entities->HasEntity(id));
        EXPECT_EQ(entities->GetParentEntity(id), piece);
        // No frame runs between the hide and the check, so hiding has to take effect within the
        // call.
        entities->HideEntity(id);
        EXPECT_FALSE(entities->HasEntity(id));
    }
}

TEST_F(EffectLifetime, AnAttachedEffectGoesWithItsPiece) {
    const int glow = ShowKind<Mossvale::EffectMaxKeyData, EntityExtension::ShowEffectMaxKey<>>(
        *entities, EntityTypeId::EffectMaxKey, piece->Id());
    AwaitEntity(glow);
    // The glow is checked straight after this call with no frame between, so removing the piece
    // must take its attached effects along at once.
    board->RemoveBox(piece);
    EXPECT_FALSE(entities->HasEntity(glow));
}

TEST_F(EffectLifetime, AnEffectWhosePieceWentWhileItLoadedGoesToo) {
    const int ring = ShowKind<Mossvale::ApertureData, EntityExtension::ShowAperture<>>(*entities, EntityTypeId::Aperture,
                                                                                      piece->Id());
    // No frame has run since the ring was asked for, so the piece goes before the ring can attach
    // to it.
    board->RemoveBox(piece);
    // Gives the load time to finish. AwaitEntity would not do here, as it fails when the entity
    // never arrives.
    Frames(4);
    EXPECT_FALSE(entities->HasEntity(ring));
    // An empty group also rules out a ring left standing without a parent.
    EXPECT_EQ(entities->GetEntityGroup("Effect")->EntityCount(), 0);
}

TEST_F(EffectLifetime, TheCuttingSparkleCirclesItsPieceOnceASecond) {
    auto data = std::make_shared<Mossvale::EffectMineData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMine,
                                                           piece->Id());
    EntityExtension::ShowEffectMine(*entities, data);
    AwaitEntity(data->Id());
    auto& spark = entities->GetEntity(data->Id())->GetTransform();
    // Starting the extremes at 0 fits a path that begins and ends at the piece's own place.
    float highest = 0, leftmost = 0, rightmost = 0;
    // Sixty frames of 1/60 s make one full round, which is why the position read after the loop
    // should be close to the start again.
    for (int i = 0; i < 60; ++i) {
        Frame();
        const Engine::Vec3 p = spark.LocalPosition();
        highest = std::max(highest, p.y);
        leftmost = std::min(leftmost, p.x);
        rightmost = std::max(rightmost, p.x);
    }
    // Through (0.5, 0.5), (0, 1) and (-0.5, 0.5) beside the piece, and back.
    EXPECT_NEAR(highest, 1.0f, 0.1f);
    // The path is sampled once a frame and can pass its widest point between two samples, hence
    // the loose tolerance.
    EXPECT_NEAR(rightmost, 0.5f, 0.1f);
    EXPECT_NEAR(leftmost, -0.5f, 0.1f);
    const Engine::Vec3 back = spark.LocalPosition();
    EXPECT_NEAR(back.x, 0, 0.15f);
    EXPECT_NEAR(back.y, 0, 0.15f);
    entities->HideEntity(data->Id());
    EXPECT_FALSE(Engine::Tweens::IsTweening(World(), &spark)) << "its path stops with it";
}

}  // namespace
