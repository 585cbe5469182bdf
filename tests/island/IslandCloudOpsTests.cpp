// The board lifting and tinting the island's live clouds as areas open.
#include <gtest/gtest.h>

#include <tuple>

#include "IslandFixture.h"
#include "board/witch/CloudData.h"
#include "board/witch/CloudEntity.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using IslandTest::IslandFixture;
using Mossvale::IslandView;
using Mossvale::UserInfo;

// Each test builds the banded island with a chosen number of open areas, changes the save or the
// board, and then reads the clouds back through the view.
class IslandCloudOpsTest : public IslandFixture {
protected:
    // The finished guide step matters: during the tutorial the saved number of areas is ignored.
    // Both values must be set before Build, which reads them.
    IslandView& Open(int unlockTile) {
        guide.step = IslandTest::Guide::DoneStep;
        UserInfo::CurMapInfo().UnlockTile = unlockTile;
        return Build(BandedIsland());
    }
    static float Alpha(const Mossvale::CloudEntity& cloud) { return cloud.Renderer()->GetColor().a; }
};

TEST_F(IslandCloudOpsTest, HideCloudTakesTheAreasCloudsOffAndOpensItsTiles) {
    IslandView& view = Open(2);
    // Two rows of six columns make 12 clouds for an area.
    ASSERT_EQ(view.CloudsOf(3).size(), 12u);
    board->HideCloud(3);
    // Gives the hidden clouds time to leave before the lists are read.
    Frames(2);
    EXPECT_TRUE(view.CloudsOf(3).empty());
    EXPECT_EQ(view.CloudsOf(4).size(), 12u);
    for (int r = FirstRow; r <= LastRow; ++r) {
        const int area = BandArea(r);
        if (area == 3 || area == 4) {
            // Area 4 must stay locked, so the call may not open more than the area it was given.
            EXPECT_EQ(board->TileByRC(r, FirstCol)->isLock, area == 4) << r;
        }
    }
}

TEST_F(IslandCloudOpsTest, TouCloudsTurnsTheNextAreaSeeThrough) {
    IslandView& view = Open(2);  // area 4 starts opaque
    for (const auto* cloud : view.CloudsOf(4)) ASSERT_EQ(Alpha(*cloud), 1.0f);
    // Changed after the build, so nothing but TouClouds can turn area 4, now the next one,
    // see-through.
    UserInfo::CurMapInfo().UnlockTile = 3;
    board->TouClouds();
    for (const auto* cloud : view.CloudsOf(4)) EXPECT_LT(Alpha(*cloud), 1.0f);
    for (const auto* cloud : view.CloudsOf(5)) EXPECT_EQ(Alpha(*cloud), 1.0f);
}

// Land 90 goes on sale at five open areas, so the island is built with four. Land 91 must stay
// opaque.
TEST_F(IslandCloudOpsTest, ALandForSaleTurnsPurpleWhenItsNumberOfAreasIsOpen) {
    IslandView& view = Open(4);
    // A copy, so it keeps the old colour when the renderer changes.
    const Engine::Color before = view.CloudsOf(90).front()->Renderer()->GetColor();
    UserInfo::CurMapInfo().UnlockTile = 5;
    board->ShowLockLand();
    for (const auto* cloud : view.CloudsOf(90)) {
        const Engine::Color got = cloud->Renderer()->GetColor();
        EXPECT_NE(std::tie(got.r, got.g, got.b, got.a), std::tie(before.r, before.g, before.b, before.a));
        EXPECT_LT(got.a, 1.0f);
    }
    for (const auto* cloud : view.CloudsOf(91)) EXPECT_EQ(Alpha(*cloud), 1.0f);
}

TEST_F(IslandCloudOpsTest, WithTheViewGoneTheCloudOperationsOnlyChangeTheBoard) {
    IslandView& view = Open(2);
    World().Destroy(&view.GetGameObject());
    // The destroyed view goes away during this frame; the reference must not be used after it.
    Frames(1);
    board->TouClouds();
    board->HideCloud(3);
    EXPECT_FALSE(board->Clouds().contains(3));
    // With no view to choose from, the first sprite name is the answer.
    EXPECT_EQ(board->RandomCloud(), IslandView::CloudSprites[0]);
}

}  // namespace
