// A headless cold start of the real game, from building the application to
// the main procedure with all 50 start-up loads, the first scene, the main
// screen and the main scene, beside just reading the same files from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/AssetUtility.h"

namespace {

using TovFramework::AssetUtility;
using TovFramework::Game;

// Times a headless cold start up to the main procedure and, beside it, the bare reading of the
// start-up files, so that the disk's share can be set against the whole. The read benchmark
// resolves this list of assets to files and reads them one after another. The cold start runs the
// real procedures and does not use the list, so the entries written by hand here must be kept in
// step when the loading changes; the table, atlas and material names come from the preload
// procedure itself.
std::vector<std::string> StartupAssets() {
    std::vector<std::string> assets = {
        AssetUtility::GetSceneAsset("Launcher"),
        "Assets/GameMain/Configs/BuildInfo.txt",
        "Assets/GameMain/Configs/DefaultDictionary.xml",
        AssetUtility::GetConfigAsset("DefaultConfig", false),
        AssetUtility::GetDictionaryAsset("English", "Default", false),
        Mossvale::GameConstant::GetLevelAsset(),
        Mossvale::GameConstant::GetColliderAsset(),
        AssetUtility::GetUIFormAsset("MainForm"),
        AssetUtility::GetUIFormAsset("NewbieForm"),
        AssetUtility::GetPrefabsAsset("Start"),
        AssetUtility::GetSceneAsset("Main"),
    };
    using Preload = Mossvale::ProcedurePreload;
    for (const char* name : Preload::DataTableNames) assets.push_back(AssetUtility::GetDataTableAsset(name, true));
    for (const char* name : Preload::AtlasNames) assets.push_back(AssetUtility::GetAtlasAsset(name));
    for (const char* name : Preload::MatNames) assets.push_back(AssetUtility::GetMaterialAsset(name));
    for (auto name : Mossvale::GameConstant::AnimalNames) {
        assets.push_back("Assets/GameMain/Animal/" + std::string(name) + std::string(AssetUtility::TemplateExtension));
    }
    for (int id : Preload::ActivityAnimalIds) assets.push_back(Mossvale::GameConstant::GetAnimalData(id));
    for (const char* portal : {"ZonesPortal_1", "ZonesPortal_2"}) {
        assets.push_back(Mossvale::GameConstant::GetPrefabs(portal));
    }
    return assets;
}

void BM_ReadStartupFiles(benchmark::State& state) {
    // Paths are resolved before the loop, so looking the files up is not part of the read time.
    const Engine::AssetPaths paths;
    std::vector<std::filesystem::path> files;
    for (const auto& asset : StartupAssets()) {
        // An asset that does not resolve to a file is left out, so the files counter can be lower
        // than the length of the list.
        if (auto file = paths.Resolve(asset)) files.push_back(*file);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The sum restarts on each pass, so the KiB counter reports one reading of the set,
        // however many iterations ran.
        bytes = 0;
        for (const auto& file : files) bytes += Engine::Files::ReadAll(file)->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ReadStartupFiles)->Unit(benchmark::kMillisecond);

// A returning player: the privacy box was ticked, so the start button's
// press is the only wait, answered as soon as the splash asks.
void BM_ColdStartToMain(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "mossvale-startup-bench";
    // Declared outside the loop so that the counter at the end can report how many frames the last
    // start took.
    int frames = 0;
    // Clears what an earlier run may have left, so the first start finds the same empty state as
    // the later ones.
    std::filesystem::remove_all(folder);
    for (auto _ : state) {
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        // The manual clock gives every start the same wall time, so the real date does not change
        // what is measured.
        auto app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                         std::make_unique<Engine::ManualWallClock>(1767225600000));
        Engine::Presentation::Install(*app);
        if (!Mossvale::GameEntry::Start(*app)) {
            state.SkipWithError("the first scene did not start");
            return;
        }
        frames = 0;
        bool gatePassed = false;
        // Game::Procedure is tested before it is used because it can still be null in the first
        // frames. The cap of 600 frames ends the loop when start-up stalls, for example on a load
        // that does not finish.
        while (!(Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedureMain>()) && frames < 600) {
            app->RunFrame(app->FixedFrameSeconds());
            ++frames;
            // The preload procedure stays current for many frames while this loop polls it, so the
            // flag makes sure the gate is answered once per start.
            if (!gatePassed && Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedurePreload>()) {
                Game::Procedure->GetProcedure<Mossvale::ProcedurePreload>()->RealNameDone();
                gatePassed = true;
            }
        }
        if (frames >= 600) {
            state.SkipWithError("start-up did not reach the main procedure");
            return;
        }
        // Tearing the game down is not part of a start, so the clock stops for it. The application
        // goes before its data folder, so nothing it writes on the way out is left for the next
        // start to find.
        state.PauseTiming();
        app.reset();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToMain)->Unit(benchmark::kMillisecond);

}  // namespace
