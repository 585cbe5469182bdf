// A minute of headless play on the island at 60 frames a second with a
// finger dragging a piece back and forth the whole time: a drag of almost
// 2 s between two tiles, the drop, and the next drag back. The speed-up is
// game seconds over the real seconds the minute took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "board/grid/MapManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "ShippedIsland.h"
#include "frame/startup/Mossvale.h"

namespace {

constexpr int FramesPerMinute = 3600;
constexpr int DragFrames = 110;
constexpr int CycleFrames = 120;

Engine::Vec2 ScreenOf(Engine::Application& app, int row, int col) {
    const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
    const Engine::Vec3 s = camera->WorldToScreenPoint(Mossvale::Mossvale::MapManager->TilePos(row, col));
    return {s.x, s.y};
}

void BM_PlayMinuteDragging(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "mossvale-play-minute-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ShippedIsland::SeedSave(folder);
    Engine::HeadlessBackend* backend = nullptr;
    auto app = ShippedIsland::Boot(folder, backend);
    if (!app) return state.SkipWithError("the game did not reach the island");
    Engine::Vec2 from = ScreenOf(*app, 16, 6);
    Engine::Vec2 to = ScreenOf(*app, 20, 6);
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FramesPerMinute; ++frame) {
            const int step = frame % CycleFrames;
            if (step == 0) {
                backend->Inject(Engine::TouchEvent{0, from, Engine::TouchPhase::Began});
            } else if (step <= DragFrames) {
                const Engine::Vec2 at = from + (to - from) * (static_cast<float>(step) / DragFrames);
                backend->Inject(Engine::TouchEvent{0, at, Engine::TouchPhase::Moved});
            } else if (step == DragFrames + 1) {
                backend->Inject(Engine::TouchEvent{0, to, Engine::TouchPhase::Ended});
                std::swap(from, to);
            }
            app->RunFrame(app->FixedFrameSeconds());
        }
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["speedup"] = 60.0 / realSeconds;
    app.reset();
    ShippedIsland::Forget();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayMinuteDragging)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
