// The real game headless: a returning player's drag shows the highlight
// under the dragged piece, in the allowed colour over a tile that takes it,
// and the merge that follows bursts on the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/EffectMergeEntity.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapGrid.h"
#include "board/grid/MapManager.h"
#include "board/pieces/MoveEntity.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "startup/SeededIslandFixture.h"
#include "tov/ui/EntityManager.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace {

// Runs the booted game, so the helpers and tests reach the entity, input and map managers through
// the game's globals. Those are usable only after Boot.
class ShippedBoardEffects : public SeededIslandFixture {
protected:
    // The entities of a group that are of type T; others in the same group are skipped, so the
    // "Effect" group can hold several kinds at once.
    template <class T>
    std::vector<T*> InGroup(const std::string& group) {
        std::vector<T*> out;
        for (auto* logic : TovFramework::Game::Entity->GetEntityGroup(group)->Entities()) {
            if (auto* typed = dynamic_cast<T*>(logic)) out.push_back(typed);
        }
        return out;
    }
    // Index of the first command drawing `sprite`, or of the one from `source`.
    static size_t Find(const Engine::DrawList& frame, const std::string& sprite, const std::string& source = "") {
        // A given source wins and the sprite name is then ignored. Commands are in drawing order,
        // so a smaller index means drawn earlier and so further beneath.
        const auto& all = frame.commands;
        auto it = std::find_if(all.begin(), all.end(), [&](const Engine::DrawCommand& c) {
            return source.empty() ? c.sprite == sprite : c.source == source;
        });
        // Equals the number of commands when nothing matched. Callers must compare it with the
        // size before using it as an index.
        return static_cast<size_t>(it - all.begin());
    }
    // For a rectangle at (10, 20) that is 40 wide and 60 high this gives (30, 50). Comparing
    // centres lets the highlight and the piece differ in size.
    static Engine::Vec2 Centre(const Engine::DrawCommand& c) {
        return {c.screenRect.x + c.screenRect.width / 2, c.screenRect.y + c.screenRect.height / 2};
    }
};

TEST_F(ShippedBoardEffects, ADragShowsTheHighlightUnderThePieceAndTheMergeBursts) {
    // The save has to be in place before Boot, so that the game starts as it does for a returning
    // player.
    SeedSave();
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nwait-until touch-on within 2\nwait 0.1"));
    // The finger stays down at the end of this script. The drag is still going on during the
    // checks below, until the touch-up further down.
    ASSERT_TRUE(Script("touch-down tile 18 9\nwait 0.1\ntouch-move tile 16 6\nwait 0.7"));

    Mossvale::BoxEntity* dragged = Mossvale::Mossvale::InputManager->curBox;
    ASSERT_NE(dragged, nullptr);
    const auto highlights = InGroup<Mossvale::MoveEntity>("MoveBg");
    ASSERT_EQ(highlights.size(), 1u);
    Mossvale::MoveEntity* highlight = highlights.front();
    EXPECT_EQ(TovFramework::Game::Entity->GetParentEntity(highlight->Id()), dragged);
    EXPECT_TRUE(highlight->IsCan()) << "the huts' tile takes the piece";
    EXPECT_GT(highlight->Renderer()->Alpha(), 0);

    // Drawn right under the piece, at the piece's place on screen.
    const Engine::DrawList& frame = backend->LastFrame();
    // Both indices are looked up in the same frame, as no script runs in between; indices from
    // different frames could not be compared. The piece is found by its object path because its
    // sprite name could also be drawn by other pieces.
    const size_t under = Find(frame, "Move_bg"), piece = Find(frame, "", dragged->GetGameObject().Path());
    ASSERT_LT(under, frame.commands.size());
    ASSERT_LT(piece, frame.commands.size());
    EXPECT_LT(under, piece);
    const Engine::Vec2 a = Centre(frame.commands[under]), b = Centre(frame.commands[piece]);
    EXPECT_NEAR(a.x, b.x, 1);
    EXPECT_NEAR(a.y, b.y, 1);

    // Long enough after the release for the merged piece to stand on the tile, yet short enough
    // that the burst, which lasts just over a second, is still there.
    ASSERT_TRUE(Script("touch-up\nwait 0.6\nexpect tile-box 16 6 == 1302"));
    EXPECT_TRUE(InGroup<Mossvale::MoveEntity>("MoveBg").empty());
    const auto bursts = InGroup<Mossvale::EffectMergeEntity>("Effect");
    ASSERT_EQ(bursts.size(), 1u);
    // Asks for the last frame again, because the script has turned more frames since the first
    // look.
    const size_t spark = Find(backend->LastFrame(), "Effect_Burst");
    ASSERT_LT(spark, backend->LastFrame().commands.size()) << "the burst is drawn";
    // The burst and the tile go through the same camera, so they are compared in screen units and
    // their depths play no part.
    const Engine::Vec3 target = Engine::Camera::Main(app->GetWorld())->WorldToScreenPoint(bursts.front()->GetTransform().Position());
    const Engine::Vec3 tile = Engine::Camera::Main(app->GetWorld())->WorldToScreenPoint(
        Mossvale::Mossvale::MapManager->TileByRC(16, 6)->Pos);
    EXPECT_NEAR(target.x, tile.x, 1);
    EXPECT_NEAR(target.y, tile.y, 1);

    // With the time already waited, this takes the burst past its second, so it must have hidden
    // itself.
    ASSERT_TRUE(Script("wait 1"));
    EXPECT_TRUE(InGroup<Mossvale::EffectMergeEntity>("Effect").empty());
}

}  // namespace
