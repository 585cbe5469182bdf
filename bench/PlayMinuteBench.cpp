// A minute of headless play on the island at 60 frames a second with a
// finger dragging a piece back and forth the whole time: a drag of almost
// 2 s between two tiles, the drop, and the next drag back. The speed-up is
// game seconds over the real seconds the minute took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "BenchIsland.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"

namespace {

void BM_PlayMinuteDragging(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "mossvale-play-minute-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A returning player past the tutorial, with a hut and the camera over it.
    BenchIsland::Save save;
    save.pieces = {{16, 6, 1301, 0, 0, 0}};
    BenchIsland::WriteSave(folder, save);
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    Engine::HeadlessBackend* backend = headless.get();
    auto app = BenchIsland::BootToIsland(folder, std::move(headless));
    if (!app) return state.SkipWithError("the game did not reach the island");
    BenchIsland::ShuttleDrag drag(BenchIsland::ScreenOf(*app, 16, 6), BenchIsland::ScreenOf(*app, 20, 6));
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < BenchIsland::FramesPerMinute; ++frame) {
            if (auto touch = drag.At(frame)) backend->Inject(*touch);
            app->RunFrame(app->FixedFrameSeconds());
        }
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["speedup"] = BenchIsland::FramesPerMinute / 60.0 / realSeconds;
    app.reset();
    BenchIsland::ForgetSave();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayMinuteDragging)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
