// The real game headless draws nothing while nobody looks: playing on the
// island builds no draw list, and a screenshot asked in the middle of play
// builds one, of the island as it is at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Camera.h"
#include "frame/startup/Mossvale.h"
#include "startup/SeededIslandFixture.h"

namespace {

class HeadlessFrame : public SeededIslandFixture {
protected:
    void SetUp() override {
        SeedSave();
        Boot();
        app->AddDrawPass([this](Engine::DrawList&) { ++builds; });
        backend->SetFrameWriter([this](const Engine::DrawList& frame, Engine::Vec2, const std::filesystem::path&) {
            shot = frame;
            return true;
        });
        PassGate();
    }
    // The command drawing the piece on a tile in the last screenshot, if any.
    const Engine::DrawCommand* PieceIn(int row, int col) const {
        const Mossvale::BoxEntity* piece = Mossvale::Mossvale::MapManager->TileByRC(row, col)->Box;
        if (!piece || !shot) return nullptr;
        auto it = std::find_if(shot->commands.begin(), shot->commands.end(), [&](const Engine::DrawCommand& c) {
            return c.source == piece->GetGameObject().Path();
        });
        return it == shot->commands.end() ? nullptr : &*it;
    }
    Engine::Vec2 ScreenOf(int row, int col) const {
        return Engine::Camera::Main(app->GetWorld())
            ->WorldToScreenPoint(Mossvale::Mossvale::MapManager->TileByRC(row, col)->Pos)
            .XY();
    }

    int builds = 0;
    std::optional<Engine::DrawList> shot;
};

TEST_F(HeadlessFrame, PlayBuildsNoDrawListAndAScreenshotShowsItsMoment) {
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nwait-until touch-on within 2\nwait 1"));
    EXPECT_EQ(builds, 0) << "nobody looked at a frame";

    ASSERT_TRUE(Script("screenshot before.png"));
    EXPECT_EQ(builds, 1);
    const Engine::DrawCommand* hut = PieceIn(18, 9);
    ASSERT_NE(hut, nullptr) << "the hut on 18,9 is drawn";
    const std::string hutSprite = hut->sprite;

    // The third hut joins the two on 16,6 and 17,6: they merge into one on 16,6.
    ASSERT_TRUE(Script("drag tile 18 9 to tile 16 6\nwait 1\nexpect tile-box 16 6 == 1302"));
    EXPECT_EQ(builds, 1) << "the drag and the merge were played without drawing";

    ASSERT_TRUE(Script("screenshot after.png"));
    EXPECT_EQ(builds, 2);
    const Engine::DrawCommand* merged = PieceIn(16, 6);
    ASSERT_NE(merged, nullptr) << "the merged piece is drawn";
    const Engine::Vec2 at = ScreenOf(16, 6);
    EXPECT_NEAR(merged->screenRect.x + merged->screenRect.width / 2, at.x, 1);
    EXPECT_NEAR(merged->screenRect.y + merged->screenRect.height / 2, at.y, 1);
    EXPECT_EQ(Mossvale::Mossvale::MapManager->TileByRC(18, 9)->Box, nullptr);
    EXPECT_EQ(std::count_if(shot->commands.begin(), shot->commands.end(),
                            [&](const Engine::DrawCommand& c) { return c.sprite == hutSprite; }),
              0)
        << "no hut of the first level is left in the picture";

    ASSERT_TRUE(Script("wait 1"));
    EXPECT_EQ(builds, 2);
}

}  // namespace
