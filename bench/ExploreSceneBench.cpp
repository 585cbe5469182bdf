// The largest shipped explore map (level 102) on screen in the real game,
// with every area open: its Load (the model, the orders and tasks, and the
// show requests) up to the frame where every entity of the map stands, and
// one whole frame of the explore scene with all of them shown.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/grid/MapGrid.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "explore/ExploreManager.h"
#include "explore/MapData.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "progression/IGuideManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;
namespace fs = std::filesystem;

constexpr int LargestLevel = 102;

// A returning player past the tutorial.
void SeedSave(const fs::path& folder) {
    TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(folder));
    store.Load();
    Mossvale::UserInfo::Init(store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::UserInfo::SaveUser();
    const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(17, 7);
    Mossvale::UserInfo::CurMapInfo().CameraX = at.x;
    Mossvale::UserInfo::CurMapInfo().CameraY = at.y;
    Mossvale::UserInfo::SaveMap(true);
    store.Save();
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
}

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
    Mossvale::ExploreManager* explore = nullptr;

    LateExplore() {
        Engine::Log::SetQuiet(true);
        fs::remove_all(folder);
        fs::create_directories(folder);
        SeedSave(folder);
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                    std::make_unique<Engine::ManualWallClock>(1767225600000));
        Engine::Presentation::Install(*app);
        if (!Mossvale::GameEntry::Start(*app)) {
            fail();
            return;
        }
        bool gate = false;
        if (!RunUntil(*app, [&] {
                if (!gate && Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedurePreload>()) {
                    Game::Procedure->GetProcedure<Mossvale::ProcedurePreload>()->RealNameDone();
                    gate = true;
                }
                return Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedureMain>();
            })) {
            fail();
            return;
        }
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
        static TovFramework::SettingComponent nothing;
        Mossvale::UserInfo::Init(nothing);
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
    // Frames until the entities stop changing; answers the frames it took.
    int Settle() {
        int still = 0, frames = 0, shown = -1;
        while (still < 3 && frames < 600) {
            app->RunFrame(app->FixedFrameSeconds());
            ++frames;
            const int now = MapEntities();
            still = now == shown ? still + 1 : 0;
            shown = now;
        }
        return frames - 3;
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
BENCHMARK(BM_ExploreLoadLargestMapAllOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ExploreSceneFrameAllShown(benchmark::State& state) {
    LateExplore& late = Late();
    if (!late.app) return state.SkipWithError("the game did not reach level 102");
    auto& app = *late.app;
    for (auto _ : state) app.RunFrame(app.FixedFrameSeconds());
    state.counters["entities"] = late.MapEntities();
}
BENCHMARK(BM_ExploreSceneFrameAllShown)->Unit(benchmark::kMillisecond);

}  // namespace
