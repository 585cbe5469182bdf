// A minute of headless play on the island at 60 frames a second with a
// finger dragging a piece back and forth the whole time: a drag of almost
// 2 s between two tiles, the drop, and the next drag back. The speed-up is
// game seconds over the real seconds the minute took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "board/grid/MapGrid.h"
#include "board/grid/MapManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Presentation.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;

constexpr int FramesPerMinute = 3600;
constexpr int DragFrames = 110;
constexpr int CycleFrames = 120;

// A returning player past the tutorial, with a hut and the camera over it.
void SeedSave(const std::filesystem::path& folder) {
    TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(folder));
    store.Load();
    Mossvale::UserInfo::Init(store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::UserInfo::SaveUser();
    const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(17, 7);
    Mossvale::UserInfo::CurMapInfo().CameraX = at.x;
    Mossvale::UserInfo::CurMapInfo().CameraY = at.y;
    Mossvale::UserInfo::SaveMap(true);
    Mossvale::UserInfo::CurBoxInfo().Boxs = {{16, 6, 1301, 0, 0, 0}};
    Mossvale::UserInfo::SaveBoxInfo();
    store.Save();
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
}

std::unique_ptr<Engine::Application> BootToIsland(const std::filesystem::path& folder,
                                                  Engine::HeadlessBackend*& backend) {
    Engine::ApplicationOptions options;
    options.dataFolder = folder;
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    backend = headless.get();
    auto app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                     std::make_unique<Engine::ManualWallClock>(1767225600000));
    Engine::Presentation::Install(*app);
    if (!Mossvale::GameEntry::Start(*app)) return nullptr;
    bool gatePassed = false;
    for (int frames = 0; frames < 900; ++frames) {
        if (Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedureMain>()) {
            for (int settle = 0; settle < 10; ++settle) app->RunFrame(app->FixedFrameSeconds());  // the camera starts
            return app;
        }
        if (!gatePassed && Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedurePreload>()) {
            Game::Procedure->GetProcedure<Mossvale::ProcedurePreload>()->RealNameDone();
            gatePassed = true;
        }
        app->RunFrame(app->FixedFrameSeconds());
    }
    return nullptr;
}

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
    SeedSave(folder);
    Engine::HeadlessBackend* backend = nullptr;
    auto app = BootToIsland(folder, backend);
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
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayMinuteDragging)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
