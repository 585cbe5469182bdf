// The whole frame of the shipped game on the late-game island: all 35 areas
// open, 600 pieces with their panels, and the witch of the last stage.
//
//   EmptyFrameLoop      one frame of an application with nothing in it: the
//                       machine's yardstick for the figures below
//   LateIslandMinute    a headless game minute, idle and with a finger
//                       dragging a piece back and forth; speedup is game
//                       seconds over real seconds
//   LateIslandDrawList  building one frame's draw list
//   LateIslandWindowFrame  one frame as a window runs it (the objects'
//                       update and the draw list), without drawing
//   LateIslandSoftwareWindow  one frame in a real window drawn by SDL's
//                       software renderer, on the dummy video driver
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BenchIsland.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "engine/sdl/SdlBackend.h"

namespace {

constexpr size_t Pieces = 600;

// The late game's save, with the camera over a piece made by play that has
// free land four rows below it, where the finger drags it.
struct LateGame {
    BenchIsland::Save save;
    int dragRow = 0, dragCol = 0;
    bool ok = false;

    LateGame() {
        auto layout = BenchIsland::ShippedLayout();
        if (!layout) return;
        save.unlockTile = 35;
        save.unlockLand = 6;
        save.witchHp = 7300;
        save.pieces = BenchIsland::LateGamePieces(*layout, Pieces);
        auto taken = [&](int r, int c) {
            for (const auto& p : save.pieces) {
                if (p.Row == r && p.Col == c) return true;
            }
            return false;
        };
        for (const auto& p : save.pieces) {
            const int below = p.Row + 4;
            if (p.BoxId != 1201 || below >= 71) continue;
            const auto& cell = layout->Levels[p.Col + below * 30];
            if (cell.TileType <= 0 || cell.TileType > 35 || taken(below, p.Col)) continue;
            save.cameraRow = p.Row + 2;
            save.cameraCol = p.Col;
            dragRow = p.Row;
            dragCol = p.Col;
            ok = save.pieces.size() == Pieces;
            return;
        }
    }
};

const LateGame& Late() {
    static LateGame late;
    return late;
}

// A data folder with the late game's save, removed afterwards.
struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* name) : path(std::filesystem::temp_directory_path() / name) {
        Engine::Log::SetQuiet(true);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        BenchIsland::WriteSave(path, Late().save);
    }
    ~Folder() {
        BenchIsland::ForgetSave();
        std::filesystem::remove_all(path);
    }
};

void BM_EmptyFrameLoop(benchmark::State& state) {
    Engine::ApplicationOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "mossvale-empty-loop-bench";
    Engine::Application app(std::make_unique<Engine::HeadlessBackend>(), options,
                            std::make_unique<Engine::ManualWallClock>(0));
    for (auto _ : state) app.RunFrame(app.FixedFrameSeconds());
}
BENCHMARK(BM_EmptyFrameLoop)->Unit(benchmark::kMicrosecond);

void LateIslandMinute(benchmark::State& state, bool dragging) {
    if (!Late().ok) return state.SkipWithError("the late-game save could not be made");
    Folder folder(dragging ? "mossvale-late-drag-bench" : "mossvale-late-idle-bench");
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    Engine::HeadlessBackend* backend = headless.get();
    auto app = BenchIsland::BootToIsland(folder.path, std::move(headless));
    if (!app) return state.SkipWithError("the game did not reach the island");
    const int r = Late().dragRow, c = Late().dragCol;
    BenchIsland::ShuttleDrag drag(BenchIsland::ScreenOf(*app, r, c), BenchIsland::ScreenOf(*app, r + 4, c));
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < BenchIsland::FramesPerMinute; ++frame) {
            if (dragging) {
                if (auto touch = drag.At(frame)) backend->Inject(*touch);
            }
            app->RunFrame(app->FixedFrameSeconds());
        }
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["speedup"] = BenchIsland::FramesPerMinute / 60.0 / realSeconds;
    state.counters["frame_us"] = realSeconds / BenchIsland::FramesPerMinute * 1e6;
}

void BM_LateIslandMinuteIdle(benchmark::State& state) { LateIslandMinute(state, false); }
BENCHMARK(BM_LateIslandMinuteIdle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LateIslandMinuteDragging(benchmark::State& state) { LateIslandMinute(state, true); }
BENCHMARK(BM_LateIslandMinuteDragging)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LateIslandDrawList(benchmark::State& state) {
    if (!Late().ok) return state.SkipWithError("the late-game save could not be made");
    Folder folder("mossvale-late-draw-bench");
    auto app = BenchIsland::BootToIsland(folder.path, std::make_unique<Engine::HeadlessBackend>());
    if (!app) return state.SkipWithError("the game did not reach the island");
    Engine::Presentation& hub = *Engine::Presentation::Of(app->GetWorld());
    Engine::DrawList frame;
    for (auto _ : state) {
        frame.Clear();
        hub.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.commands.data());
    }
    state.counters["commands"] = static_cast<double>(frame.commands.size());
    state.counters["components"] = static_cast<double>(app->GetWorld().ComponentCount());
}
BENCHMARK(BM_LateIslandDrawList)->Unit(benchmark::kMicrosecond);

void BM_LateIslandWindowFrame(benchmark::State& state) {
    if (!Late().ok) return state.SkipWithError("the late-game save could not be made");
    Folder folder("mossvale-late-window-bench");
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    Engine::HeadlessBackend* backend = headless.get();
    auto app = BenchIsland::BootToIsland(folder.path, std::move(headless));
    if (!app) return state.SkipWithError("the game did not reach the island");
    size_t commands = 0;
    for (auto _ : state) {
        app->RunFrame(app->FixedFrameSeconds());
        // A window presents every frame: the frame's draw list is built each time.
        commands = backend->LastFrame().commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_LateIslandWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_LateIslandSoftwareWindow(benchmark::State& state) {
    if (!Late().ok) return state.SkipWithError("the late-game save could not be made");
    // A window with no GPU: SDL's dummy video driver (a framebuffer in memory) and its software renderer.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    Folder folder("mossvale-late-software-bench");
    auto window = Engine::Sdl::SdlBackend::Open(540, 960, "Mossvale bench");
    if (!window) return state.SkipWithError("no window could be opened");
    auto app = BenchIsland::BootToIsland(folder.path, std::move(window));
    if (!app) return state.SkipWithError("the game did not reach the island");
    for (auto _ : state) app->RunFrame(app->FixedFrameSeconds());
}
BENCHMARK(BM_LateIslandSoftwareWindow)->Unit(benchmark::kMillisecond);

}  // namespace
