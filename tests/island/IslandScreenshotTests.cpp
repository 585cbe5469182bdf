// The shipped island at the board camera's starting place, rendered to PNG
// (kept under the build's screenshots folder for a look): the sea, open
// ground and clouds each show their own colours where the board has them.
#include <SDL.h>
#include <SDL_image.h>

#include "IslandFixture.h"
#include "board/witch/CloudData.h"
#include "engine/sdl/SdlRenderer.h"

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
    backend->SetFrameWriter([](const Engine::DrawList& frame, Engine::Vec2 size, const std::filesystem::path& file) {
        return Engine::Sdl::WriteFramePng(frame, static_cast<int>(size.x), static_cast<int>(size.y), file);
    });
    auto layout = Mossvale::LevelInfo::Load(IslandTest::Shipped("Level/Tile.asset.json"));
    ASSERT_TRUE(layout);
    guide.step = shot.guideStep;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = shot.unlockTile;
    SaveOpenAreas(*layout, shot.unlockTile);
    Build(*layout);
    camera->GetTransform().SetPosition({shot.camera.x, shot.camera.y, -10});
    camera->SetOrthographicSize(shot.zoom);

    const auto folder = std::filesystem::path(MOSSVALE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / (std::string("island-") + shot.name + ".png");
    ASSERT_TRUE(backend->CaptureNextFrame(file));
    Frame();
    ASSERT_TRUE(backend->LastCaptureWritten());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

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

}  // namespace
