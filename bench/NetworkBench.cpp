// The save server's work on the main thread with a late-game save (every
// record filled, 600 pieces on the board) in the shipped game on the island:
//
//   UploadMainThread   one UploadData up to its request being handed to the
//                      HTTP client: the file read, the request built, the
//                      certificate hook, the hand-over
//   CheckServerBody    the check a server's save passes before it may
//                      replace the device's (decode, player record)
//   TakeServerSave     that check and the durable write over the settings
//                      file, the restore's share before its restart
//
// The requests go to a closed local port and fail in the client's thread,
// outside the timed part.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "BenchIsland.h"
#include "LateGameSave.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "frame/player/UserInfo.h"
#include "services/NetworkManager.h"
#include "services/SaveServerProtocol.h"
#include "tov/core/Game.h"
#include "tov/core/WebRequestManager.h"
#include "frame/startup/Mossvale.h"

namespace {

namespace fs = std::filesystem;

struct LateGameOnIsland {
    fs::path folder = fs::temp_directory_path() / ("mossvale-network-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::Application> app;
    Mossvale::NetworkManager* network = nullptr;
    std::string bytes;

    LateGameOnIsland() {
        Engine::Log::SetQuiet(true);
        fs::remove_all(folder);
        auto layout = BenchIsland::ShippedLayout();
        if (!layout) return;
        BenchIsland::Save save;
        save.unlockTile = 35;
        save.unlockLand = 6;
        save.witchHp = 7300;
        save.pieces = BenchIsland::LateGamePieces(*layout, 600);
        BenchIsland::WriteSave(folder, save);
        app = BenchIsland::BootToIsland(folder, std::make_unique<Engine::HeadlessBackend>());
        if (!app) return;
        // Every record filled, written through the game's own store.
        Mossvale::AllData all = BenchSave::LateGame();
        all.Box->Boxs = save.pieces;
        Mossvale::UserInfo::SetData(all);
        network = Mossvale::Mossvale::NetworkManager;
        network->Configure({{"HOST", "https://127.0.0.1:1/"}});
        network->SetUserInfo("bench-user", "bench-token");
        bytes = Engine::Files::ReadAll(network->SettingFile()).value_or("");
    }
    ~LateGameOnIsland() {
        app.reset();
        fs::remove_all(folder);
    }
    // Frames until the client has answered every request.
    void Drain() {
        while (TovFramework::Game::WebRequest->WaitingCount() > 0) {
            app->RunFrame(app->FixedFrameSeconds());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        app->RunFrame(app->FixedFrameSeconds());
    }
};

void BM_UploadMainThread(benchmark::State& state) {
    LateGameOnIsland game;
    if (!game.network) {
        state.SkipWithError("the game did not reach the island");
        return;
    }
    for (auto _ : state) {
        game.network->UploadData();
        state.PauseTiming();
        game.Drain();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
    state.counters["file_kb"] = static_cast<double>(game.bytes.size()) / 1024.0;
}
BENCHMARK(BM_UploadMainThread)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_CheckServerBody(benchmark::State& state) {
    LateGameOnIsland game;
    if (game.bytes.empty()) {
        state.SkipWithError("no late-game save");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Mossvale::SaveServerProtocol::CheckSave(game.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_CheckServerBody)->Unit(benchmark::kMillisecond);

void BM_TakeServerSave(benchmark::State& state) {
    LateGameOnIsland game;
    if (!game.network) {
        state.SkipWithError("the game did not reach the island");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(game.network->SaveFile(game.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_TakeServerSave)->Unit(benchmark::kMillisecond);

}  // namespace
