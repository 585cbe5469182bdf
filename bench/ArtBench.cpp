// The shipped art: what it costs to know it and to draw it.
//
//   ArtLibraryLoad           reading data/Art (the recipes and the list of
//                            files) and resolving every file's name, which
//                            reads each file once
//   DrawEveryPiece           drawing every file of data/Art/pieces at a
//                            board size (110 px) through SDL_image, as the
//                            first frames of a session do once per sprite
//   LateIslandSoftwareZoom   one frame of the late-game island in a real
//                            window drawn by SDL's software renderer while
//                            the camera zooms in and out across two
//                            doublings, every frame a new size
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "BenchIsland.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SvgRasteriser.h"

namespace {

const std::filesystem::path kArt = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data" / "Art";

void BM_ArtLibraryLoad(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    size_t files = 0;
    for (auto _ : state) {
        Engine::ArtLibrary library(kArt);
        for (const auto& [name, file] : library.ArtFiles()) benchmark::DoNotOptimize(library.KeyOf(name));
        files = library.ArtFiles().size();
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_ArtLibraryLoad)->Unit(benchmark::kMillisecond);

void BM_DrawEveryPiece(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(kArt / "pieces")) {
        if (auto text = Engine::Files::ReadAll(entry.path())) texts.push_back(std::move(*text));
    }
    Engine::Sdl::SvgRasteriser rasteriser;
    for (auto _ : state) {
        for (const auto& text : texts) benchmark::DoNotOptimize(rasteriser.Rasterise(text, 110, 110));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_DrawEveryPiece)->Unit(benchmark::kMillisecond);

void BM_LateIslandSoftwareZoom(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    const auto folder = std::filesystem::temp_directory_path() / "mossvale-art-zoom-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto layout = BenchIsland::ShippedLayout();
    if (!layout) return state.SkipWithError("the shipped layout does not load");
    BenchIsland::Save save;
    save.unlockTile = 35;
    save.unlockLand = 6;
    save.witchHp = 7300;
    save.pieces = BenchIsland::LateGamePieces(*layout, 600);
    BenchIsland::WriteSave(folder, save);
    auto window = Engine::Sdl::SdlBackend::Open(540, 960, "Mossvale bench");
    if (!window) return state.SkipWithError("no window could be opened");
    auto app = BenchIsland::BootToIsland(folder, std::move(window));
    if (!app) return state.SkipWithError("the game did not reach the island");
    Engine::Camera* camera = Engine::Camera::Main(app->GetWorld());
    if (!camera) return state.SkipWithError("no main camera");
    const float start = camera->OrthographicSize();
    int frame = 0;
    for (auto _ : state) {
        // Two seconds from the start size to four times it and back.
        const float phase = static_cast<float>(frame++ % 120) / 120;
        camera->SetOrthographicSize(start * std::exp2(2 * (1 - std::abs(2 * phase - 1))));
        app->RunFrame(app->FixedFrameSeconds());
    }
    app.reset();
    BenchIsland::ForgetSave();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LateIslandSoftwareZoom)->Unit(benchmark::kMillisecond);

}  // namespace
