// The highlight under a dragged piece: it arrives see-through under the
// piece, takes the allowed or refused colour as the piece passes over tiles,
// starts a fade only when its look changes, and goes at the release, even a
// release that comes before it has arrived.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TweenManager.h"
#include "frame/kits/EntityExtension.h"

namespace {

using Mossvale::MoveEntity;

// Each test starts with a single piece, 1401 at (6, 6), and drives the highlight through the input
// as a drag would.
class DragHighlight : public EffectTest::EffectFixture {
protected:
    void SetUp() override {
        Build({{6, 6, 1401, 0, 0, 0}});
        piece = PieceAt(6, 6);
        ASSERT_NE(piece, nullptr);
    }
    // Picks the piece up and waits for its highlight.
    MoveEntity* PickUp() {
        input->SetMoveBox(piece);
        // The highlight is shown as an entity of its own and is not there at once, so a few frames
        // must pass before it can be asked for.
        Frames(2);
        return piece->MoveBg();
    }
    size_t Tweens() { return Engine::TweenManager::Of(World()).ActiveCount(); }
    // Alpha is left out because the running fade changes it from frame to frame.
    static void ExpectRgb(Engine::Color got, Engine::Color want) {
        EXPECT_FLOAT_EQ(got.r, want.r);
        EXPECT_FLOAT_EQ(got.g, want.g);
        EXPECT_FLOAT_EQ(got.b, want.b);
    }

    Mossvale::BoxEntity* piece = nullptr;
};

TEST_F(DragHighlight, AShownHighlightSitsUnderThePieceAndIsSeeThroughUntilJudged) {
    MoveEntity* highlight = PickUp();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(OnlyOne<MoveEntity>("MoveBg"), highlight);
    EXPECT_EQ(ParentPiece(*highlight), piece);
    EXPECT_EQ(highlight->GetMoveData()->BoxId(), piece->Id());
    const Engine::Vec3 local = highlight->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0);
    EXPECT_FLOAT_EQ(local.y, 0);
    EXPECT_FLOAT_EQ(local.z, 0);
    Engine::SpriteRenderer* sprite = highlight->Renderer();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite(), "Move_bg");
    // Waiting this long shows that no fade starts by itself: the highlight must still be fully
    // transparent afterwards.
    Frames(60);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
    ExpectRgb(sprite->GetColor(), {1, 0.92f, 0.016f, 1});

    highlight->ShowCan();
    Frames(15);
    EXPECT_GT(sprite->Alpha(), 0.2f);
}

TEST_F(DragHighlight, OnlyAChangeOfLookStartsAFade) {
    MoveEntity* highlight = PickUp();
    ASSERT_NE(highlight, nullptr);
    // Counts are taken relative to this number, so tweens that other objects run do not matter.
    const size_t before = Tweens();
    struct Step {
        bool can;
        size_t fades;  // started so far
        Engine::Color rgb;
    };
    const Engine::Color yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};
    // Judgements true, true, false, false, true change the look at the first, third and fifth
    // step, giving 1, 1, 2, 2 and 3 fades. A repeated judgement adds none.
    for (Step step : {Step{true, 1, yellow}, Step{true, 1, yellow}, Step{false, 2, red}, Step{false, 2, red},
                      Step{true, 3, yellow}}) {
        SCOPED_TRACE(step.fades);
        piece->ShowCan(step.can);
        EXPECT_EQ(highlight->IsCan(), step.can);
        EXPECT_EQ(highlight->IsNotCan(), !step.can);
        EXPECT_EQ(Tweens() - before, step.fades);
        ExpectRgb(highlight->Renderer()->GetColor(), step.rgb);
        Frames(5);
    }
    // The fades breathe for ever, and stop with the highlight.
    Frames(120);
    // Earlier fades are not replaced by later ones, so all three are still counted after 120
    // frames.
    EXPECT_EQ(Tweens() - before, 3u);
    piece->HideMoveBg();
    EXPECT_EQ(Tweens(), before);
    EXPECT_EQ(piece->MoveBg(), nullptr);
}

TEST_F(DragHighlight, TheHighlightFollowsTheDragAndGoesAtTheRelease) {
    ASSERT_NE(PickUp(), nullptr);
    input->SetCurTouchPos(Tile(8, 8)->Pos);
    ASSERT_NE(piece->MoveBg(), nullptr);
    EXPECT_TRUE(piece->MoveBg()->IsCan()) << "open land takes the piece";
    // The tile must become water before the touch moves there, since the judgement is checked
    // right after the move.
    Tile(10, 10)->TileType = 0;
    input->SetCurTouchPos(Tile(10, 10)->Pos);
    EXPECT_TRUE(piece->MoveBg()->IsNotCan()) << "water does not";
    // The piece glides to the touch point instead of jumping, so the highlight is compared after
    // it has had time to move.
    Frames(40);
    // It rides along under the gliding piece.
    const Engine::Vec3 under = piece->MoveBg()->GetTransform().Position(), at = piece->GetTransform().Position();
    EXPECT_FLOAT_EQ(under.x, at.x);
    EXPECT_FLOAT_EQ(under.y, at.y);

    input->UpDoneBox(1);
    // No frame passes between the release and this check: the highlight has to go within the call.
    EXPECT_EQ(piece->MoveBg(), nullptr);
    EXPECT_EQ(entities->GetEntityGroup("MoveBg")->EntityCount(), 0);
}

TEST_F(DragHighlight, AReleaseBeforeTheHighlightArrivesStillTakesItAway) {
    input->SetMoveBox(piece);
    // No frames run after the pick-up, so the highlight has been asked for but is not there yet.
    input->UpDoneBox(0.1f);
    // Gives a late highlight time to turn up; without these frames the test would pass even if the
    // request were still pending.
    Frames(5);
    EXPECT_EQ(piece->MoveBg(), nullptr);
    EXPECT_EQ(entities->GetEntityGroup("MoveBg")->EntityCount(), 0);
}

TEST_F(DragHighlight, APieceOnATwoByTwoPlaceGetsNoHighlight) {
    auto data = board->CreateBoxData(1402, 12, 12, Mossvale::BoxData::ShowOnTile, false, 0);
    // Shows the piece through a factory so that a FourPiece is attached, and the board is set on
    // it before the entity is used.
    Mossvale::EntityExtension::ShowEntity(
        *entities,
        [this](Engine::GameObject& root) -> TovFramework::EntityLogic* {
            auto* four = root.AddComponent<MergeTest::FourPiece>();
            four->SetBoard(board.get());
            return four;
        },
        "Box", 50, data);
    AwaitEntity(data->Id());
    auto* four = dynamic_cast<Mossvale::BoxEntity*>(entities->GetEntity(data->Id()));
    // Also covers the case where the cast found no piece, before the pointer is used below.
    ASSERT_TRUE(four && four->IsFour());
    input->SetMoveBox(four);
    // Longer than PickUp waits, so a highlight that was wrongly requested would have arrived by
    // now.
    Frames(5);
    EXPECT_EQ(four->MoveBg(), nullptr);
    EXPECT_EQ(entities->GetEntityGroup("MoveBg")->EntityCount(), 0);
}

}  // namespace
