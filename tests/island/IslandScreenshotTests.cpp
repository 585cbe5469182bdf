// The shipped island at the board camera's starting place, rendered to PNG
// (kept under the build's screenshots folder for a look): the sea, open
// ground and clouds each show their own colours where the board has them,
// the first area's pieces show the colours of their drawings, and
// neighbouring areas show apart by the shade of their ground, on screen and
// in the ground art of all 35 areas.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "IslandFixture.h"
#include "board/pieces/BoxEntity.h"
#include "board/witch/CloudData.h"
#include "engine/core/Files.h"
#include "engine/render/ArtLibrary.h"
#include "engine/sdl/SvgRasteriser.h"
#include "startup/FrameCapture.h"

namespace {

using IslandTest::IslandFixture;

struct Shot {
    const char* name;
    int guideStep;
    int unlockTile;
    Engine::Vec2 camera;
    float zoom;
    bool sea, ground;  // whether the view holds them; clouds are always in it
};

constexpr int Done = IslandTest::Guide::DoneStep;
const Shot shots[] = {
    {"NewPlayer", 0, 1, {0, 0}, 8, false, false},
    {"FourAreasOpen", Done, 4, {0, 0}, 8, false, true},
    {"FirstAreasWestCoast", Done, 4, {-9, -8}, 8, true, true},
    {"WholeIsland", Done, 4, {9, 0}, 21, true, true},
};

struct Rgb {
    int r, g, b;
};

class IslandScreenshotTest : public IslandFixture, public ::testing::WithParamInterface<Shot> {
protected:
    // The save of a player with `open` areas: their layout pieces free, the next area's under clouds.
    static void SaveOpenAreas(const Mossvale::LevelInfo& layout, int open) {
        auto& boxes = Mossvale::UserInfo::CurBoxInfo().Boxs;
        for (int r = 0; r < 71; ++r) {
            for (int c = 0; c < 30; ++c) {
                const auto& cell = layout.Levels[c + r * 30];
                if (cell.BoxId <= 1000 || cell.TileType < 1 || cell.TileType > open + 1) continue;
                boxes.push_back({r, c, cell.BoxId, cell.CutTime, cell.CutTime, cell.TileType > open ? -2 : 0});
            }
        }
    }
    // Whether the tile and the eight round it all pass `test`: nothing of a neighbour covers its centre.
    template <class Test>
    bool Surrounded(int row, int col, Test&& test) {
        for (int dr = -2; dr <= 2; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = row + dr, c = col + dc;
                if (!board->Contains(r, c) || !test(*board->TileByRC(r, c))) return false;
            }
        }
        return true;
    }
    Rgb PixelAt(SDL_Surface* image, Engine::Vec2 screen) {
        const int x = static_cast<int>(screen.x), y = image->h - 1 - static_cast<int>(screen.y);
        const auto* pixels = static_cast<const Uint8*>(image->pixels);
        const Uint8* p = pixels + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_P(IslandScreenshotTest, SeaGroundAndCloudsShowTheirColours) {
    const Shot& shot = GetParam();
    auto layout = Mossvale::LevelInfo::Load(IslandTest::Shipped("Level/Tile.asset.json"));
    ASSERT_TRUE(layout);
    guide.step = shot.guideStep;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = shot.unlockTile;
    SaveOpenAreas(*layout, shot.unlockTile);
    Build(*layout);
    camera->GetTransform().SetPosition({shot.camera.x, shot.camera.y, -10});
    camera->SetOrthographicSize(shot.zoom);

    SDL_Surface* image = CaptureFrame(*backend, std::string("island-") + shot.name, [this] { Frame(); });
    ASSERT_NE(image, nullptr);

    int sea = 0, ground = 0, clouds = 0;
    for (int r = 0; r < board->Rows(); ++r) {
        for (int c = 0; c < board->Cols(); ++c) {
            const Engine::Vec2 at = ScreenOf(r, c);
            if (at.x < 4 || at.y < 4 || at.x > image->w - 4 || at.y > image->h - 4) continue;
            const Rgb p = PixelAt(image, at);
            const Mossvale::MapTile& tile = *board->TileByRC(r, c);
            if (Surrounded(r, c, [](const Mossvale::MapTile& t) { return t.TileType == 0; })) {
                EXPECT_TRUE(p.b > p.g && p.g > p.r) << "sea at " << r << "," << c;
                ++sea;
            } else if (!tile.Box && Surrounded(r, c, [](const Mossvale::MapTile& t) { return t.TileType > 0 && !t.isLock; })) {
                EXPECT_TRUE(p.g > p.r && p.g > p.b) << "ground at " << r << "," << c;
                ++ground;
            } else if (Surrounded(r, c, [](const Mossvale::MapTile& t) { return t.isLock; })) {
                EXPECT_TRUE(p.r > 200 && p.g > 200 && p.b > 200) << "cloud at " << r << "," << c;
                ++clouds;
            }
        }
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(sea > 0, shot.sea);
    EXPECT_EQ(ground > 0, shot.ground);
    EXPECT_GT(clouds, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, IslandScreenshotTest, ::testing::ValuesIn(shots),
                         [](const auto& info) { return std::string(info.param.name); });

class FirstAreaScreenshotTest : public IslandScreenshotTest {
protected:
    // The share of the pixels in a square round `centre` that pass `test`.
    template <class Test>
    static float Share(SDL_Surface* image, Engine::Vec2 centre, float half, Test&& test) {
        int passed = 0, all = 0;
        const int steps = 12;
        for (int j = 0; j <= steps; ++j) {
            for (int i = 0; i <= steps; ++i) {
                const int x = static_cast<int>(centre.x - half + 2 * half * i / steps);
                const int y = static_cast<int>(centre.y - half + 2 * half * j / steps);
                if (x < 0 || y < 0 || x >= image->w || y >= image->h) continue;
                const auto* p = static_cast<const Uint8*>(image->pixels) + (image->h - 1 - y) * image->pitch + x * 4;
                passed += test(Rgb{p[0], p[1], p[2]}) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<float>(passed) / all : 0;
    }
    SDL_Surface* Shoot(const std::string& name) {
        return CaptureFrame(*backend, "island-" + name, [this] { Frame(); });
    }
    // Opens `open` areas of the shipped island and frames every tile of the
    // areas up to `framed`; answers the screen pixels of a world unit.
    float ShowFirstAreas(int open, int framed) {
        auto layout = Mossvale::LevelInfo::Load(IslandTest::Shipped("Level/Tile.asset.json"));
        EXPECT_TRUE(layout);
        if (!layout) return 0;
        Mossvale::UserInfo::CurMapInfo().UnlockTile = open;
        SaveOpenAreas(*layout, open);
        Build(*layout);
        Engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (int r = 0; r < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) {
                const int area = board->TileByRC(r, c)->TileType;
                if (area < 1 || area > framed) continue;
                const Engine::Vec3 p = board->TilePos(r, c);
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
        }
        camera->GetTransform().SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, -10});
        const float aspect = 960.0f / 540.0f;
        const float size = std::max((high.y - low.y) / 2 + 1, ((high.x - low.x) / 2 + 1) * aspect);
        camera->SetOrthographicSize(size);
        return 960.0f / (2 * size);
    }
    // A free tile of `area` whose neighbours below (whose pieces would stand over it) are free too.
    bool OpenGround(int row, int col, int area) {
        const int left = row % 2 ? col : col - 1;  // the staggered row below starts half a tile left
        for (auto [r, c] : {std::pair{row, col}, {row + 1, left}, {row + 1, left + 1}, {row + 2, col}}) {
            if (!board->Contains(r, c)) return false;
            const Mossvale::MapTile& t = *board->TileByRC(r, c);
            if (t.TileType != area || t.Box || t.isLock) return false;
        }
        return true;
    }
};

bool Grey(const Rgb& p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 30 && p.r > 90 && p.r < 235;
}
bool Golden(const Rgb& p) { return p.r > 190 && p.g > 140 && p.b < 120 && p.r > p.b + 90; }
bool Bluish(const Rgb& p) { return p.b > p.r + 40 && p.b > 150; }
bool Leafy(const Rgb& p) { return p.g > p.r + 15 && p.g > p.b + 15; }

TEST_F(FirstAreaScreenshotTest, EachPieceOfTheFirstAreaShowsItsOwnColours) {
    const float unit = ShowFirstAreas(1, 1);
    ASSERT_GT(unit, 0);
    SDL_Surface* image = Shoot("FirstArea");
    ASSERT_NE(image, nullptr);
    // The first area's pieces by their drawings: grey pebbles, a golden hay bale and coin, a
    // blue magic ball, the old tree's leaves; each where it stands.
    const struct {
        int id;
        bool (*colour)(const Rgb&);
        float share;
    } looks[] = {{1401, Grey, 0.1f}, {1601, Golden, 0.08f}, {22001, Golden, 0.2f}, {23001, Bluish, 0.2f},
                 {24001, Leafy, 0.2f}};
    std::set<int> seen;
    for (int r = 0; r < board->Rows(); ++r) {
        for (int c = 0; c < board->Cols(); ++c) {
            const Mossvale::MapTile& tile = *board->TileByRC(r, c);
            if (tile.TileType != 1 || !tile.Box || !tile.Box->Data()) continue;
            for (const auto& look : looks) {
                if (tile.Box->Data()->BoxId() != look.id) continue;
                // The drawing's middle, a little above the tile's: pieces stand on their tile.
                const Engine::Vec2 at = ScreenOf(r, c) + Engine::Vec2{0, 0.15f * unit};
                EXPECT_GT(Share(image, at, 0.3f * unit, look.colour), look.share) << "piece " << look.id << " at " << r << "," << c;
                seen.insert(look.id);
            }
        }
    }
    EXPECT_EQ(seen.size(), std::size(looks));
    // The open ground between them is grass.
    int grass = 0;
    for (int r = 0; r < board->Rows(); ++r) {
        for (int c = 0; c < board->Cols(); ++c) {
            if (!OpenGround(r, c, 1)) continue;
            EXPECT_GT(Share(image, ScreenOf(r, c), 0.15f * unit, Leafy), 0.9f) << "grass at " << r << "," << c;
            ++grass;
        }
    }
    EXPECT_GT(grass, 0);
    SDL_FreeSurface(image);
}

TEST_F(FirstAreaScreenshotTest, NeighbouringAreasShowApartByTheirGround) {
    ASSERT_GT(ShowFirstAreas(4, 4), 0);
    SDL_Surface* image = Shoot("FirstAreasGround");
    ASSERT_NE(image, nullptr);
    // The mean colour of each open area's free ground, at tile centres.
    std::map<int, std::array<long, 4>> sums;
    for (int r = 0; r < board->Rows(); ++r) {
        for (int c = 0; c < board->Cols(); ++c) {
            const int area = board->TileByRC(r, c)->TileType;
            if (area < 1 || area > 4 || !OpenGround(r, c, area)) continue;
            const Engine::Vec2 at = ScreenOf(r, c);
            if (at.x < 4 || at.y < 4 || at.x > image->w - 4 || at.y > image->h - 4) continue;
            const Rgb p = PixelAt(image, at);
            auto& sum = sums[area];
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, ++sum[3];
        }
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(sums.size(), 4u);
    for (auto a = sums.begin(); a != sums.end(); ++a) {
        for (auto b = std::next(a); b != sums.end(); ++b) {
            long apart = 0;
            for (int k = 0; k < 3; ++k) apart += std::abs(a->second[k] / a->second[3] - b->second[k] / b->second[3]);
            EXPECT_GT(apart, 12) << "areas " << a->first << " and " << b->first;
        }
    }
}

TEST(AreaGround, EveryAreaShowsApartFromTheAreasItTouches) {
    auto layout = Mossvale::LevelInfo::Load(IslandTest::Shipped("Level/Tile.asset.json"));
    ASSERT_TRUE(layout);
    const Engine::ArtLibrary art(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data" / "Art");
    Engine::Sdl::SvgRasteriser rasteriser;
    // Each area's grass as drawn: the mean of the middle of its light tile.
    std::map<int, std::array<int, 3>> shade;
    for (const auto& cell : layout->Levels) {
        const int area = cell.TileType;
        if (area < 1 || area > 35 || shade.contains(area)) continue;
        const std::string sprite = Mossvale::IslandView::GroundSprite(area, 0);
        const auto file = art.ArtFile(sprite);
        ASSERT_TRUE(file) << sprite;
        const auto text = Engine::Files::ReadAll(*file);
        ASSERT_TRUE(text) << *file;
        const Engine::ArtImage image = rasteriser.Rasterise(*text, 38, 22);
        ASSERT_FALSE(image.Empty()) << sprite;
        std::array<long, 3> sum{};
        long n = 0;
        for (int y = 7; y < 15; ++y) {
            for (int x = 12; x < 26; ++x, ++n) {
                for (int k = 0; k < 3; ++k) sum[k] += image.rgba[(static_cast<size_t>(y) * 38 + x) * 4 + k];
            }
        }
        shade[area] = {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    }
    EXPECT_EQ(shade.size(), 35u);
    // Areas touch where their tiles are neighbours: the staggered rows above and below, and the row two down.
    const auto area = [&](int r, int c) { return r < 0 || r >= 71 || c < 0 || c >= 30 ? 0 : layout->Levels[c + r * 30].TileType; };
    int pairs = 0;
    for (int r = 0; r < 71; ++r) {
        const int left = r % 2 ? 0 : -1;
        for (int c = 0; c < 30; ++c) {
            const int a = area(r, c);
            if (a < 1 || a > 35) continue;
            for (auto [dr, dc] : {std::pair{1, left}, {1, left + 1}, {2, 0}}) {
                const int b = area(r + dr, c + dc);
                if (b < 1 || b > 35 || b == a) continue;
                ++pairs;
                int apart = 0;
                for (int k = 0; k < 3; ++k) apart += std::abs(shade[a][k] - shade[b][k]);
                EXPECT_GT(apart, 20) << "areas " << a << " and " << b;
            }
        }
    }
    EXPECT_GT(pairs, 34);
}

}  // namespace
