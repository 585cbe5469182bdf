// The island as the board camera draws it: ground behind the pieces, clouds
// in front of them, each at its tile; the look of each area's clouds after
// the build; and clouds that leave the island's lists when they go.
#include <algorithm>
#include <map>
#include <set>

#include "IslandFixture.h"
#include "board/pieces/BoxEntity.h"
#include "board/witch/CloudEntity.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using IslandTest::IslandFixture;
using Mossvale::IslandView;

// Checks work on the draw commands of the last frame: a command's index is its depth, since a
// later one is painted over an earlier one. Objects are found by their scene path.
class IslandDrawTest : public IslandFixture {
protected:
    // Draw position of each object path in this frame.
    std::map<std::string, size_t> Order() {
        std::map<std::string, size_t> at;
        const auto& commands = Drawn().commands;
        // emplace keeps the first entry, so an object that draws more than once counts at its
        // rearmost command.
        for (size_t i = 0; i < commands.size(); ++i) at.emplace(commands[i].source, i);
        return at;
    }
    static Engine::Vec2 Centre(const Engine::DrawCommand& c) {
        return {c.screenRect.x + c.screenRect.width / 2, c.screenRect.y + c.screenRect.height / 2};
    }
    // Compares centres with half a pixel of tolerance, because both sides come from float
    // arithmetic.
    void ExpectAt(const Engine::DrawCommand& c, int row, int col) {
        const Engine::Vec2 want = ScreenOf(row, col), got = Centre(c);
        EXPECT_NEAR(got.x, want.x, 0.5f) << c.source;
        EXPECT_NEAR(got.y, want.y, 0.5f) << c.source;
    }
};

TEST_F(IslandDrawTest, GroundPiecesAndCloudsDrawAtTheirTilesFromBackToFront) {
    guide.step = 0;  // a new player: area 1 open with its layout pieces, clouds beyond
    IslandView& view = Build(BandedIsland());
    const auto at = Order();
    const auto& commands = Drawn().commands;
    // The minima start past the end and the maxima at 0, so the first object found replaces them.
    size_t lastGround = 0, firstPiece = commands.size(), lastPiece = 0, firstCloud = commands.size();
    std::set<std::string> cloudSprites;
    for (int r = FirstRow; r <= LastRow; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) {
            auto tile = at.find("Island/Tile " + std::to_string(r) + "," + std::to_string(c));
            ASSERT_NE(tile, at.end()) << r << "," << c;
            const auto& ground = commands[tile->second];
            ExpectAt(ground, r, c);
            EXPECT_EQ(ground.sprite, IslandView::GroundSprite(BandArea(r), r));
            lastGround = std::max(lastGround, tile->second);
            if (Mossvale::BoxEntity* piece = board->TileByRC(r, c)->Box) {
                // at() throws if the piece was not drawn, which fails the test.
                const size_t i = at.at(piece->GetGameObject().Path());
                ExpectAt(commands[i], r, c);
                firstPiece = std::min(firstPiece, i), lastPiece = std::max(lastPiece, i);
            }
        }
    }
    // Two pieces drawn one after the other differ by 1. A single piece would give 0, and none at
    // all would wrap round to a huge unsigned number.
    EXPECT_EQ(lastPiece - firstPiece, 1u) << "both layout pieces of area 1 are drawn";
    // Takes the open area, the two next to it, the last numbered one and both lands. Area 1 is
    // open and has no clouds; the others have two rows of six.
    for (int area : {1, 2, 3, 9, 90, 91}) {
        const auto& clouds = view.CloudsOf(area);
        EXPECT_EQ(clouds.size(), area == 1 ? 0u : 12u) << area;
        for (const Mossvale::CloudEntity* cloud : clouds) {
            EXPECT_EQ(BandArea(cloud->Row()), area);
            const size_t i = at.at(cloud->GetGameObject().Path());
            ExpectAt(commands[i], cloud->Row(), cloud->Col());
            firstCloud = std::min(firstCloud, i);
            cloudSprites.insert(commands[i].sprite);
        }
    }
    // The rearmost piece lies in front of the foremost ground tile, and the rearmost cloud in
    // front of the foremost piece.
    EXPECT_LT(lastGround, firstPiece);
    EXPECT_LT(lastPiece, firstCloud);
    EXPECT_EQ(cloudSprites, (std::set<std::string>{"Cloud_1", "Cloud_2", "Cloud_3"}));
    // The coast: sand under the land's outer tiles, shallows on the sea beside it.
    EXPECT_TRUE(at.contains("Island/Shore 24,7"));
    // Columns 7 to 12 are land, so 30,9 is inland and gets no sand, while 30,6 and 23,9 are sea
    // cells that touch the land and get shallows.
    EXPECT_FALSE(at.contains("Island/Shore 30,9"));
    EXPECT_TRUE(at.contains("Island/Shallow 30,6"));
    EXPECT_TRUE(at.contains("Island/Shallow 23,9"));
    EXPECT_FALSE(at.contains("Island/Tile 30,6"));
    // Along the coast the order from back to front is shallows, sand, ground tile.
    EXPECT_LT(at.at("Island/Shallow 30,6"), at.at("Island/Shore 30,7"));
    EXPECT_LT(at.at("Island/Shore 30,7"), at.at("Island/Tile 30,7"));
}

// What one area should look like after the build. The colour is not read when the state is -1, as
// there is no cloud to compare.
struct AreaLook {
    int area;
    int state;  // -1: the area has no clouds
    Engine::Color colour;
};

// A save and the areas to look at under it; areas that are not listed are not checked. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct CloudCase {
    const char* name;
    int guideStep;
    int unlockTile;
    int unlockLand;
    std::vector<AreaLook> looks;
};

constexpr Engine::Color Opaque{1, 1, 1, 1};
// The same white tint as Opaque; only the alpha differs.
constexpr Engine::Color SeeThrough{1, 1, 1, 0.7f};
constexpr Engine::Color ForSale{0.85f, 0.4f, 1, 0.7f};

// State 1 is the next area to open, 2 a land for sale, and 0 a closed area further off. State 1
// alone does not fix the look: it is opaque during the tutorial and see-through after it. The
// second case saves four open areas but expects the look of one, because the guide step is 0. Land
// 90 is for sale at five open areas; once it is bought, with UnlockLand at 2, land 91 is for sale
// at eight.
const CloudCase cloudCases[] = {
    {"NewPlayer", 0, 1, 0, {{1, -1, {}}, {2, 1, Opaque}, {3, 0, Opaque}, {90, 0, Opaque}, {91, 0, Opaque}}},
    {"TutorialIgnoresTheSavedAreas", 0, 4, 0, {{1, -1, {}}, {2, 1, Opaque}, {4, 0, Opaque}}},
    {"SecondAreaOpen", IslandTest::Guide::DoneStep, 2, 0, {{2, -1, {}}, {3, 1, SeeThrough}, {4, 0, Opaque}}},
    {"FifthAreaOpen", IslandTest::Guide::DoneStep, 5, 0, {{5, -1, {}}, {6, 1, SeeThrough}, {90, 2, ForSale}, {91, 0, Opaque}}},
    {"FirstLandBought", IslandTest::Guide::DoneStep, 8, 2, {{90, -1, {}}, {91, 2, ForSale}, {9, 1, SeeThrough}}},
    {"BothLandsBought", IslandTest::Guide::DoneStep, 9, 6, {{90, -1, {}}, {91, -1, {}}, {9, -1, {}}}},
};

class CloudStateTest : public IslandFixture, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudStateTest, EachAreaShowsTheCloudsOfItsState) {
    const CloudCase& c = GetParam();
    // The step and the save are set before Build, which derives the clouds from them. The fixture
    // clears the save beforehand and puts the old one back afterwards.
    guide.step = c.guideStep;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = c.unlockTile;
    Mossvale::UserInfo::CurMapInfo().UnlockLand = c.unlockLand;
    IslandView& view = Build(BandedIsland());
    for (const AreaLook& look : c.looks) {
        const auto& clouds = view.CloudsOf(look.area);
        EXPECT_EQ(clouds.size(), look.state < 0 ? 0u : 12u) << "area " << look.area;
        for (const Mossvale::CloudEntity* cloud : clouds) {
            EXPECT_EQ(cloud->GetCloudData()->State(), look.state) << "area " << look.area;
            const Engine::Color got = cloud->Renderer()->GetColor();
            // Compared exactly, so the colours must be set as given and not blended on the way.
            EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a),
                      std::tie(look.colour.r, look.colour.g, look.colour.b, look.colour.a))
                << "area " << look.area;
            EXPECT_TRUE(board->TileByRC(cloud->Row(), cloud->Col())->isLock);
        }
        for (int r = FirstRow; r <= LastRow; ++r) {
            if (BandArea(r) == look.area) {
                // The reverse of the check on the clouds: an area without clouds must have open
                // tiles, and one with clouds locked ones. The first column stands for the row.
                EXPECT_EQ(board->TileByRC(r, FirstCol)->isLock, look.state >= 0) << r;
            }
        }
    }
}

// Names each run after its case instead of a number, so a failure tells which save it was.
INSTANTIATE_TEST_SUITE_P(Saves, CloudStateTest, ::testing::ValuesIn(cloudCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IslandDrawTest, AHiddenCloudLeavesItsAreasList) {
    guide.step = 0;
    IslandView& view = Build(BandedIsland());
    ASSERT_EQ(view.CloudsOf(2).size(), 12u);
    // The id is copied before the hide, so the check below does not depend on the hidden cloud's
    // object.
    const int id = view.CloudsOf(2).front()->Id();
    ASSERT_TRUE(entities->HideEntity(id));
    // No frame runs in between: the cloud must leave the list at the moment it is hidden.
    EXPECT_EQ(view.CloudsOf(2).size(), 11u);
    for (const auto* cloud : view.CloudsOf(2)) EXPECT_NE(cloud->Id(), id);
}

}  // namespace
