// Save and Load of a late-game save (every record filled, 600 pieces on the
// board) beside a plain write and read of the same file bytes. Save is every
// record to JSON, the file encoded and written durably; Load is the file
// decoded, the backup refreshed and every record read back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "LateGameSave.h"
#include "engine/core/Files.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "tov/platform/SettingComponent.h"

namespace {

using namespace Mossvale;
namespace fs = std::filesystem;

// A data folder holding the late-game save, written once through the store.
struct SavedGame {
    SavedGame() : folder(fs::temp_directory_path() / ("mossvale-save-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<TovSettingHelper>(folder));
        store->Load();
        UserInfo::Init(*store);
        data = BenchSave::LateGame();
        UserInfo::SetData(data);
        bytes = *Engine::Files::ReadAll(folder / "TovFrameworkSetting.dat");
    }
    ~SavedGame() { fs::remove_all(folder); }
    fs::path folder;
    std::unique_ptr<TovFramework::SettingComponent> store;
    AllData data;
    std::string bytes;
};

void BM_SaveLateGame(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) UserInfo::SetData(game.data);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);

void BM_PlainDurableWrite(benchmark::State& state) {
    SavedGame game;
    auto path = game.folder / "plain.dat";
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::WriteAll(path, game.bytes, true));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_PlainDurableWrite)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
    SavedGame game;
    auto path = game.folder / "plain.dat";
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::WriteAll(path, game.bytes, false));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadLateGame(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        game.store->Load();
        UserInfo::Init(*game.store);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMicrosecond);

// Decoding and reading the records, without the backup refresh's disk write.
void BM_LoadLateGameWithoutBackupWrite(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        TovSettingHelper helper(game.folder);
        SettingMap settings;
        SettingFileCodec().Decode(*Engine::Files::ReadAll(helper.FilePath()), settings);
        UserInfo::Init(*game.store);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_LoadLateGameWithoutBackupWrite)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
    SavedGame game;
    auto path = game.folder / "TovFrameworkSetting.dat";
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::ReadAll(path));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes.size()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

}  // namespace
