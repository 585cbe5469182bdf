// A merge of a 15-piece group on a full board (600 pieces), from the drop
// to the board written to the settings file: the release that finds the
// group, the merge's first step with its tile searches and new pieces, and
// the board save it ends with. Building the board for each drop is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Collider2D.h"
#include "engine/render/TweenManager.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "progression/IGuideManager.h"
#include "tov/data/DataTable.h"
#include "tov/data/DataTableFile.h"
#include "tov/platform/SettingComponent.h"

namespace {

constexpr int BoardPieces = 600;
// Counts the dropped piece too: 14 stand on the board and the fifteenth is dropped on them.
constexpr int GroupSize = 15;
constexpr int Column = 15;

// Reports the tutorial as done at any time, so the board can be linked to a guide without running
// a real one.
class FinishedTutorial final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return DoneStep; }
};

// The constructor loads what all drops share, once, and Build makes a new world and board for each
// drop. The board is given plain pointers to table and guide, so both must outlive it.
struct MergeBoard {
    TovFramework::DataTable<Mossvale::DRBox> table{"", "DRBox"};
    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "mossvale-merge-bench";
    std::unique_ptr<TovFramework::SettingComponent> store;
    FinishedTutorial guide;
    Engine::Time time;
    Engine::TypeRegistry types;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::InputManager* input = nullptr;
    // Stays false when the constructor returns early. The store is then null and Build must not be
    // called.
    bool ok = false;

    MergeBoard() {
        const auto root = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain";
        auto text = Engine::Files::ReadAll(root / "DataTables/Box.txt");
        auto colliders = Mossvale::BoxColliderInfo::Load(root / "Level/BoxCollider.asset.json");
        // A result from Read that tests true counts as a failure, the opposite of text and
        // colliders.
        if (!text || !colliders || TovFramework::DataTableFile::Read(table, "Box", *text, false)) return;
        outlines = std::move(*colliders);
        // Every cell gets the same attributes, so the layout does not limit where the pieces below
        // are put.
        layout.Levels.assign(Mossvale::MapManager::MaxRow * Mossvale::MapManager::MaxCol, Mossvale::LevelAttr{1, 0, 0});
        layout.Witchs.assign(36, Engine::Vec3{});
        // Clears what an interrupted run may have left, so the store does not load an old save.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(folder));
        store->Load();
        // UserInfo is shared by the whole program and must have its store before CurMapInfo is
        // used on the next line.
        Mossvale::UserInfo::Init(*store);
        Mossvale::UserInfo::CurMapInfo().UnlockTile = Mossvale::MapManager::MaxTileNum;
        ok = true;
    }
    ~MergeBoard() {
        board.reset();
        world.reset();
        // UserInfo is handed an empty store before ours is freed, so it is not left with a
        // destroyed one. It is static because it has to outlive this object. The folder goes last,
        // once the store that uses it is gone.
        static TovFramework::SettingComponent nothing;
        Mossvale::UserInfo::Init(nothing);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // A full board with a column of 14 huts from row 10 and one more hut to drop.
    void Build() {
        board.reset();
        world = std::make_unique<Engine::World>(time, types);
        Engine::TweenManager::Of(*world);  // in the game the tweens run long before the board is built
        std::vector<Mossvale::BoxAttr> boxes;
        // The huts take rows 10 to 23 of column 15, and the one to drop waits at row 60, well
        // apart from them.
        for (int r = 10; r < 10 + GroupSize - 1; ++r) boxes.push_back({r, Column, 1301, 0, 0, 0});
        boxes.push_back({60, Column, 1301, 0, 0, 0});
        // The filler brings the total to 600: 585 pieces, 12 to a row, fill rows 0 to 47 and 9
        // cells of row 48. They stop at column 11, which leaves three empty columns beside the
        // huts, and their different id keeps them out of the group.
        for (int r = 0; r < Mossvale::MapManager::MaxRow && static_cast<int>(boxes.size()) < BoardPieces; ++r) {
            for (int c = 0; c < 12 && static_cast<int>(boxes.size()) < BoardPieces; ++c) boxes.push_back({r, c, 1401, 3, 3, 0});
        }
        // The records must be in place before the board is set up, since the pieces made below
        // come from the board's own BoxDatas. Setting them anew also undoes the previous drop's
        // merge.
        Mossvale::UserInfo::CurBoxInfo().Boxs = boxes;
        board = std::make_unique<Mossvale::MapManager>();
        Mossvale::MapManager::Links links;
        links.boxTable = &table;
        links.guideManager = &guide;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(layout);
        board->SetColliderInfo(outlines);
        board->Init();
        // No entity manager runs here, so each piece is set up by hand: it gets its board first,
        // then OnInit, then OnShow with its record.
        for (const auto& data : board->BoxDatas()) {
            auto* object = world->CreateObject("piece");
            object->AddComponent<Engine::PolygonCollider2D>();
            auto* piece = object->AddComponent<Mossvale::BoxEntity>();
            piece->SetBoard(board.get());
            piece->OnInit(std::any());
            piece->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        }
        input = world->CreateObject("Input")->AddComponent<Mossvale::InputManager>();
        input->SetLinks({board.get(), nullptr, nullptr});
        input->SetCanTouch(true);
        // Picks up the hut at row 60 and moves the touch to row 10, the top of the column. The
        // group must be found by the time Build returns, as the bench checks curSames before it
        // starts timing.
        input->SetMoveBox(board->TileByRC(60, Column)->Box);
        input->SetCurTouchPos(board->TilePos(10, Column));
    }
};

void BM_MergeDropToSavedBoard(benchmark::State& state) {
    MergeBoard merge;
    if (!merge.ok) return state.SkipWithError("the shipped Box table or outlines did not load");
    for (auto _ : state) {
        state.PauseTiming();
        merge.Build();
        // curSames leaves out the piece being dropped, so a full group shows as 14. Without this
        // check a drop that merges nothing would be timed as if it were a merge.
        if (merge.input->curSames.size() != GroupSize - 1) return state.SkipWithError("the group was not found");
        state.ResumeTiming();
        // The release is the only work on the clock, apart from keeping its result in use.
        merge.input->UpDoneBox(1);
        benchmark::DoNotOptimize(Mossvale::UserInfo::CurBoxInfo().Boxs.data());
    }
    // Build resets the records each time, so this is the count left by the last drop, not a sum
    // over all of them.
    state.counters["saved"] = static_cast<double>(Mossvale::UserInfo::CurBoxInfo().Boxs.size());
}
// The count is fixed because the library does not see the paused time of Build when it picks a
// count itself, and the run could grow very long.
BENCHMARK(BM_MergeDropToSavedBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
