// The explore map model on the largest shipped map (level 102): building it
// from its layout and a late record (every area open, every obstacle there),
// the record stored through the event slot as a load stores it; and one
// reveal flood across the whole map.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Files.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/LevelMap.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "tov/data/DataTableFile.h"
#include "tov/platform/SettingComponent.h"

namespace {

using namespace Mossvale;
namespace fs = std::filesystem;

constexpr int LargestLevel = 102;

// Tables() hands out the addresses of the two table members, so a map built from them must be gone
// before this object is.
struct ShippedExplore {
    // The process id keeps two runs at the same time out of each other's folder.
    ShippedExplore() : folder(fs::temp_directory_path() / ("mossvale-explore-bench-" + std::to_string(::getpid()))) {
        const auto root = fs::path(MOSSVALE_SOURCE_DIR) / "data/GameMain";
        TovFramework::DataTableFile::Read(boxes, "ExploreBox", *Engine::Files::ReadAll(root / "DataTables/ExploreBox.txt"), false);
        TovFramework::DataTableFile::Read(obstacles, "Obstacle", *Engine::Files::ReadAll(root / "DataTables/Obstacle.txt"), false);
        asset = *ExploreInfo::Load(root / ("Level/Level_" + std::to_string(LargestLevel) + ".asset.json"));
        // Process ids come round again, so a folder left by an earlier run is removed before the
        // store loads from it.
        fs::remove_all(folder);
        store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<TovSettingHelper>(folder));
        store->Load();
        // Init is handed a store that has already loaded, and the benchmarks fetch the event
        // record only after this.
        UserInfo::Init(*store);
    }
    ~ShippedExplore() { fs::remove_all(folder); }
    LevelMap::Tables Tables() const { return {&boxes, &obstacles}; }
    const ExploreLevelInfo& Level() const { return *ExploreMapHelper::FindLevel(LargestLevel); }

    fs::path folder;
    TovFramework::DataTable<DRExploreBox> boxes{"", "DRExploreBox"};
    TovFramework::DataTable<DRObstacle> obstacles{"", "DRObstacle"};
    ExploreInfo asset;
    std::unique_ptr<TovFramework::SettingComponent> store;
};

// The event slot's record of a map played to its last area: every area
// opened, nothing cleared.
MapData& LateRecord(ShippedExplore& shipped) {
    // A reference to the slot's own record: assigning to it resets the slot in place, and what is
    // filled in below stays there after the return.
    MapData& record = UserInfo::CurEventMapInfo();
    record = MapData{};
    record.Id = LargestLevel;
    record.Tasks.resize(ExploreMapHelper::TaskCount);
    IExploreHelper& slot = IExploreHelper::ForLevel(LargestLevel);
    // This map serves only to fill the record and is destroyed on return; the benchmark then
    // builds its own maps from what was left behind.
    LevelMap map(shipped.asset, record, shipped.Level(), shipped.Tables(), slot);
    // With an AreaNum of 4 this opens areas 2, 3 and 4 in turn, raising UnlockArea to each number
    // before the map is asked to open it.
    for (int area = 2; area <= shipped.asset.AreaNum; ++area) {
        record.UnlockArea = area;
        map.UnlockNextArea(area);
    }
    return record;
}

void BM_ExploreBuildLateMap(benchmark::State& state) {
    ShippedExplore shipped;
    // Filled once, outside the loop, so each pass builds from the same late record.
    MapData& record = LateRecord(shipped);
    IExploreHelper& slot = IExploreHelper::ForLevel(LargestLevel);
    for (auto _ : state) {
        LevelMap map(shipped.asset, record, shipped.Level(), shipped.Tables(), slot);
        // Using a result of the map keeps the compiler from dropping the build as unused work; the
        // map's destruction at the end of the pass is timed too.
        benchmark::DoNotOptimize(map.QueueCount());
    }
    state.counters["obstacles"] = static_cast<double>(record.Obss.size());
    state.counters["cells"] = static_cast<double>(shipped.asset.Levels.size());
}
BENCHMARK(BM_ExploreBuildLateMap)->Unit(benchmark::kMicrosecond);

// Every area open and every cell open ground under its null marker: one
// flood from the cat reveals the whole map.
void BM_ExploreRevealFloodWholeMap(benchmark::State& state) {
    ShippedExplore shipped;
    MapData& record = UserInfo::CurEventMapInfo();
    IExploreHelper& slot = IExploreHelper::ForLevel(LargestLevel);
    const Vector2Int cat = shipped.asset.CatPos;
    size_t revealed = 0;
    for (auto _ : state) {
        // The flood uses up the markers, so the record and the map are made anew for each pass
        // with the clock stopped.
        state.PauseTiming();
        record = MapData{};
        record.Id = LargestLevel;
        record.UnlockArea = shipped.asset.AreaNum;
        record.Tasks.resize(ExploreMapHelper::TaskCount);
        for (int row = 0; row < shipped.asset.Row; ++row) {
            // Only columns of the row's own parity are visited: row 2 takes 0, 2, 4 and row 3
            // takes 1, 3, 5.
            for (int col = row % 2; col < shipped.asset.Col; col += 2) {
                const auto& cell = shipped.asset.Levels[ExploreInfo::CellIndex(row, col, shipped.asset.Col)];
                // The cat's own cell gets no marker, as the flood starts there; cells with a
                // TileType of 0 or less are skipped.
                if (cell.TileType > 0 && !(row == cat.x && col == cat.y)) record.Obss.push_back({0, row, col, {}, 0});
            }
        }
        // Taken before the map is built, so it is the full number put down above.
        const size_t markers = record.Obss.size();
        // Held by pointer so that it can be destroyed while the clock is stopped; a plain local
        // would be destroyed after the last ResumeTiming and add to the flood's time.
        auto map = std::make_unique<LevelMap>(shipped.asset, record, shipped.Level(), shipped.Tables(), slot);
        LevelTile& start = *map->GetTile(cat.x, cat.y);
        state.ResumeTiming();
        // The only work timed in the pass besides the cost of switching the clock.
        map->UnlockTile(start);
        state.PauseTiming();
        // Markers gone from the record: 900 before and 0 after gives 900. Each pass overwrites it,
        // so the counter reports the last one.
        revealed = markers - record.Obss.size();
        map.reset();
        state.ResumeTiming();
    }
    state.counters["revealed"] = static_cast<double>(revealed);
}
BENCHMARK(BM_ExploreRevealFloodWholeMap)->Unit(benchmark::kMicrosecond);

}  // namespace
