// The largest shipped explore map (level 102) on screen in the real game,
// with every area open: its Load (the model, the orders and tasks, and the
// show requests) up to the frame where every entity of the map stands, and
// one whole frame of the explore scene with all of them shown, headless and
// as a window runs it (with the frame's draw list).
#include <benchmark/benchmark.h>

#include "BenchExplore.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "explore/ExploreManager.h"

namespace {

using BenchExplore::Late;
using BenchExplore::LateExplore;

void BM_ExploreLoadLargestMapAllOpen(benchmark::State& state) {
    LateExplore& late = Late();
    if (!late.app) return state.SkipWithError("the game did not reach level 102");
    auto& app = *late.app;
    const int shown = late.MapEntities();
    int frames = 0;
    int island = 0;
    for (auto _ : state) {
        state.PauseTiming();
        late.explore->Unload();
        app.RunFrame(app.FixedFrameSeconds());
        island = late.MapEntities();
        state.ResumeTiming();
        late.explore->Load();
        frames = 0;
        while (late.MapEntities() < shown && frames < 120) {
            app.RunFrame(app.FixedFrameSeconds());
            ++frames;
        }
    }
    state.counters["entities"] = late.MapEntities() - island;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ExploreLoadLargestMapAllOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Headless: the objects' update, no draw list.
void BM_ExploreSceneFrameAllShown(benchmark::State& state) {
    LateExplore& late = Late();
    if (!late.app) return state.SkipWithError("the game did not reach level 102");
    auto& app = *late.app;
    for (auto _ : state) app.RunFrame(app.FixedFrameSeconds());
    state.counters["entities"] = late.MapEntities();
}
BENCHMARK(BM_ExploreSceneFrameAllShown)->Unit(benchmark::kMicrosecond);

// As a window runs it: the objects' update and the frame's draw list.
void BM_ExploreSceneWindowFrameAllShown(benchmark::State& state) {
    LateExplore& late = Late();
    if (!late.app) return state.SkipWithError("the game did not reach level 102");
    auto& app = *late.app;
    size_t commands = 0;
    for (auto _ : state) {
        app.RunFrame(app.FixedFrameSeconds());
        commands = late.backend->LastFrame().commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_ExploreSceneWindowFrameAllShown)->Unit(benchmark::kMicrosecond);

}  // namespace
