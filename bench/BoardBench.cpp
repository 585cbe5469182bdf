// The main island board of a late game: all 35 areas open, every layout
// piece on the board plus pieces made by play, 600 in all. BoardBuild is
// the whole island built from that save (tiles, clouds, every piece's data);
// BoardBuildShown adds showing every piece through the entity manager with
// the shipped piece template, up to the frame where all 600 stand on their
// tiles; BoardFrame is one frame of the board with the 600 pieces shown:
// the frame's object updates plus the searches a drag makes in a frame (the
// tile under the finger, the group under it, the empty tiles of a merge).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BenchIsland.h"
#include "board/pieces/BoxEntity.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/DRWitch.h"
#include "tov/data/DataTableManager.h"
#include "tov/ui/EntityManager.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/data/ResourceManager.h"
#include "board/grid/MapManager.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "frame/tables/DRBox.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "tov/data/DataTable.h"
#include "tov/data/DataTableFile.h"

namespace {

// Both the number of pieces asked for and the number required: ShippedIsland is not ok with any
// other count.
constexpr size_t BoardPieces = 600;

// The shipped tables and layout, read from disk once. Every failure leaves ok false, and the
// benchmarks test it before building a board.
struct ShippedIsland {
    TovFramework::DataTable<Mossvale::DRBox> table{"", "DRBox"};
    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    std::vector<Mossvale::BoxAttr> lateGame;
    bool ok = false;

    ShippedIsland() {
        const auto root = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain";
        auto text = Engine::Files::ReadAll(root / "DataTables/Box.txt");
        auto level = Mossvale::LevelInfo::Load(root / "Level/Tile.asset.json");
        auto colliders = Mossvale::BoxColliderInfo::Load(root / "Level/BoxCollider.asset.json");
        // Read gives a true value when it fails, so it stands in this list without a negation.
        if (!text || !level || !colliders || TovFramework::DataTableFile::Read(table, "Box", *text, false)) return;
        layout = std::move(*level);
        outlines = std::move(*colliders);
        lateGame = BenchIsland::LateGamePieces(layout, BoardPieces);
        // Fails both when the free land runs out early and when the layout alone holds more than
        // 600 pieces.
        ok = lateGame.size() == BoardPieces;
    }
};

// Boards keep a pointer to the table in here, so it has to outlive them all; being static sees to
// that. It also keeps file reading out of the timed loops, as each benchmark calls it first to
// check ok.
ShippedIsland& Island() {
    static ShippedIsland island;
    return island;
}

// Reports the tutorial as done, so the board is built as for a player who is past it.
class FinishedTutorial final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return DoneStep; }
};

// Builds a whole board from the shared island data. The guide and the entity manager are linked by
// plain pointer and must outlive the board. Without an entity manager the board has its data but
// shows nothing through one.
std::unique_ptr<Mossvale::MapManager> BuildBoard(FinishedTutorial& guide,
                                                 TovFramework::EntityManager* entity = nullptr) {
    auto& island = Island();
    // The saved state is set anew for each build, pieces included, so a pass starts the same
    // whatever an earlier board did to it.
    Mossvale::UserInfo::CurMapInfo().UnlockTile = Mossvale::MapManager::MaxTileNum;
    Mossvale::UserInfo::CurMapInfo().UnlockLand = 6;
    Mossvale::UserInfo::CurMapInfo().WitchHp = 7300;
    Mossvale::UserInfo::CurBoxInfo().Boxs = island.lateGame;
    auto board = std::make_unique<Mossvale::MapManager>();
    Mossvale::MapManager::Links links;
    links.boxTable = &island.table;
    links.guideManager = &guide;
    links.entity = entity;
    board->SetLinks(std::move(links));
    board->SetLevelInfo(island.layout);
    board->SetColliderInfo(island.outlines);
    // Comes last, because the board is built from the links, layout, outlines and saved state set
    // above.
    board->Init();
    return board;
}

// The board is destroyed at the end of each pass, so the time covers tearing it down as well as
// building it.
void BM_BoardBuild(benchmark::State& state) {
    if (!Island().ok) return state.SkipWithError("the shipped island data did not load");
    FinishedTutorial guide;
    size_t pieces = 0;
    for (auto _ : state) {
        auto board = BuildBoard(guide);
        pieces = board->BoxDatas().size();
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_BoardBuild)->Unit(benchmark::kMillisecond);

// The engine and the framework services the entity manager stands on.
struct ShowingServices {
    // Declared first so that it is destroyed last: tables is built on its assets, and entities
    // points to a component in its world.
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<TovFramework::DataTableManager> tables;
    TovFramework::EntityManager* entities = nullptr;
    bool ok = false;

    ShowingServices() {
        Engine::ApplicationOptions options;
        options.dataFolder = std::filesystem::temp_directory_path() / "mossvale-board-bench";
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
        Engine::Presentation::Install(*app);
        tables = std::make_unique<TovFramework::DataTableManager>(app->Assets());
        auto* host = app->GetWorld().CreateObject("Services");
        auto* resources = host->AddComponent<TovFramework::ResourceManager>(app->Assets(), app->GetTime());
        auto* events = host->AddComponent<TovFramework::EventPool>();
        entities = host->AddComponent<TovFramework::EntityManager>(*resources, *events, app->GetWorld(), app->GetTime());
        entities->AddEntityGroup("Box");
        entities->AddEntityGroup("Witch");
        auto text = Engine::Files::ReadAll(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/DataTables/Entity.txt");
        auto* entityTable = tables->CreateDataTable<Mossvale::DREntity>();
        // ParseDataTable also gives a true value on failure, hence the negation. A missing file
        // leaves text empty and stops the test before it is dereferenced.
        ok = text && !TovFramework::DataTableManager::ParseDataTable(*entityTable, "Entity", *text, false);
        auto witchText = Engine::Files::ReadAll(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/DataTables/Witch.txt");
        auto* witchTable = tables->CreateDataTable<Mossvale::DRWitch>();
        // Keeps an earlier failure: ok stays false if the Entity table did not load, even when
        // this one does.
        ok = ok && witchText && !TovFramework::DataTableManager::ParseDataTable(*witchTable, "Witch", *witchText, false);
        // Game holds plain pointers through which other code reaches the services, so they are set
        // here and must not outlast this object.
        TovFramework::Game::DataTable = tables.get();
        TovFramework::Game::Entity = entities;
    }
    // The body runs before the members are destroyed, so Game never points to a freed table or
    // manager.
    ~ShowingServices() {
        TovFramework::Game::DataTable = nullptr;
        TovFramework::Game::Entity = nullptr;
    }
};

// Times a build together with the frames needed until its pieces are loaded. The services are made
// once outside the loop, so starting the engine is not part of the time.
void BM_BoardBuildShown(benchmark::State& state) {
    if (!Island().ok) return state.SkipWithError("the shipped island data did not load");
    ShowingServices services;
    if (!services.ok) return state.SkipWithError("the shipped Entity table did not load");
    FinishedTutorial guide;
    int frames = 0;
    for (auto _ : state) {
        auto board = BuildBoard(guide, services.entities);
        frames = 0;
        // Loading is spread over frames, so frames are run until at least 600 entities are there.
        // The limit of 10 keeps a piece that never loads from hanging the benchmark; the frames
        // counter then reads 10.
        while (services.entities->GetAllLoadedEntities().size() < BoardPieces && frames < 10) {
            services.app->RunFrame(1.0 / 60.0);
            ++frames;
        }
        // Clearing up is left out of the time. The entities are hidden while their board still
        // exists, and one frame is run before the next pass starts counting. The board itself is
        // destroyed after timing resumes, so that part is measured.
        state.PauseTiming();
        services.entities->HideAllLoadedEntities();
        services.app->RunFrame(1.0 / 60.0);
        state.ResumeTiming();
    }
    // Holds the count of the last pass only, not a sum or an average.
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BoardBuildShown)->Unit(benchmark::kMillisecond);

// Uses a bare World with the pieces added by hand, so no rendering, loading or entity manager is
// in the time. All the setup happens once, before the loop.
void BM_BoardFrame(benchmark::State& state) {
    if (!Island().ok) return state.SkipWithError("the shipped island data did not load");
    FinishedTutorial guide;
    auto board = BuildBoard(guide);
    Engine::Time time;
    Engine::TypeRegistry types;
    // Declared after the board, so the pieces in this world are destroyed before the board they
    // point to. It also has to follow the time and type registry it is built on.
    Engine::World world(time, types);
    for (const auto& data : board->BoxDatas()) {
        auto* entity = world.CreateObject("piece")->AddComponent<Mossvale::BoxEntity>();
        // The piece gets its board first, so that it is already there when OnShow runs.
        entity->SetBoard(board.get());
        entity->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
    }
    // The piece at index 300, in the middle of the list, stands for the one under the finger. It
    // does not move, so every pass searches from the same spot.
    const auto& finger = *board->BoxDatas()[BoardPieces / 2];
    const Engine::Vec3 fingerPos = board->GetPos(finger.Row(), finger.Col());
    // Declared outside the loop so that their storage can be reused from pass to pass.
    std::vector<Mossvale::MapTile*> group, empty;
    for (auto _ : state) {
        // Time moves on before the tick, so the objects update with a step of one 60th of a
        // second.
        time.Advance(1.0 / 60.0);
        world.Tick();
        Mossvale::MapTile* under = board->GetTile(fingerPos);
        board->GetSameTile(under, finger.BoxId(), group);
        empty.clear();
        board->GetEmptyTile(under, empty, 3);
        benchmark::DoNotOptimize(empty.data());
    }
    // Counts every piece once per frame, so the reported rate is pieces per second: 1000 frames a
    // second reads as 600,000.
    state.SetItemsProcessed(state.iterations() * BoardPieces);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
