// The largest shipped explore map (level 102) on screen in the real game,
// with every area open: its Load (the model, the orders and tasks, and the
// show requests) up to the frame where every entity of the map stands, and
// one whole frame of the explore scene with all of them shown, headless and
// as a window runs it (with the frame's draw list).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchIsland.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "explore/ExploreManager.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;
namespace fs = std::filesystem;

constexpr int LargestLevel = 102;

template <class Done>
bool RunUntil(Engine::Application& app, Done done, int frames = 900) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        app.RunFrame(app.FixedFrameSeconds());
    }
    return done();
}

// The game in level 102 with every area open, all of it shown.
struct LateExplore {
    fs::path folder = fs::temp_directory_path() / "mossvale-explore-scene-bench";
    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend = nullptr;
    Mossvale::ExploreManager* explore = nullptr;

    LateExplore() {
        Engine::Log::SetQuiet(true);
        fs::remove_all(folder);
        fs::create_directories(folder);
        BenchIsland::WriteSave(folder, BenchIsland::Save{});
        auto headless = std::make_unique<Engine::HeadlessBackend>();
        backend = headless.get();
        app = BenchIsland::BootToIsland(folder, std::move(headless));
        if (!app) return;
        explore = Mossvale::Mossvale::Explore;
        if (!explore->SetCurLevel(LargestLevel)) {
            fail();
            return;
        }
        Game::Procedure->GetProcedure<Mossvale::ProcedureMain>()->GoExplore(LargestLevel);
        if (!RunUntil(*app, [] { return Game::Procedure->IsCurrent<Mossvale::ProcedureExplore>(); })) {
            fail();
            return;
        }
        while (!explore->UnlockAll()) explore->UnlockNextMap();
        // Shown again as a map with every area open is entered.
        explore->Unload();
        explore->Load();
        Settle();
    }
    ~LateExplore() {
        app.reset();
        BenchIsland::ForgetSave();
        fs::remove_all(folder);
    }
    void fail() { app.reset(); }

    // Entities of the map: ground, obstacles, boxes, decorations, clouds and the monster.
    int MapEntities() const {
        int count = 0;
        for (const char* group : {"Tile", "Obs", "Box", "Dec", "Cloud", "Witch"}) {
            count += Game::Entity->GetEntityGroup(group)->EntityCount();
        }
        return count;
    }
    // Frames until the entities stop changing.
    void Settle() {
        int still = 0, frames = 0, shown = -1;
        while (still < 3 && frames < 600) {
            app->RunFrame(app->FixedFrameSeconds());
            ++frames;
            const int now = MapEntities();
            still = now == shown ? still + 1 : 0;
            shown = now;
        }
    }
};

LateExplore& Late() {
    static LateExplore late;
    return late;
}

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
