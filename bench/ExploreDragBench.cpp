// Box drags on the largest shipped explore map (level 102, every area open)
// in the real game: a merge of a 15-box group from the drop to the record
// stored, and one frame of a drag's finger handling (the ray to the ground,
// the cell under the finger, the equal group's flood and its wiggles) as the
// finger moves between a cell over a 14-box group and an empty one. The
// boxes are put down for each merge untimed and taken away at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "BenchExplore.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Fingers.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelTile.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/MapData.h"

namespace {

using BenchExplore::Late;
using BenchExplore::LateExplore;
using Mossvale::LevelTile;

constexpr int Rose = 106001;
constexpr int GroupSize = 15;  // the dropped box and the 14 it lands on

// Sixteen land cells met by one flood from the map's middle: the first 14
// are joined and make the group (the first of them the drop cell), the next
// the cell the finger picks a box up from, the last a cell to move over.
// Answered as pick-up, group, other.
std::vector<LevelTile*> DragCells(Mossvale::LevelMap& map) {
    const size_t count = GroupSize + 1;
    auto land = [](const LevelTile* tile) { return tile->TileArea > 0 && tile->Unlock && !tile->BoxData; };
    LevelTile* middle = map.GetTile(map.Row() / 2, map.Row() / 2 % 2 == 0 ? map.Col() / 2 - map.Col() / 2 % 2 : map.Col() / 2 | 1);
    if (!middle || !land(middle)) return {};
    std::vector<LevelTile*> met{middle};
    for (size_t i = 0; i < met.size() && met.size() < count; ++i) {
        for (auto [dr, dc] : Mossvale::LevelMap::fourDir) {
            LevelTile* next = map.GetTile(met[i]->Row + dr, met[i]->Col + dc);
            if (!next || !land(next) || std::find(met.begin(), met.end(), next) != met.end() || met.size() >= count) continue;
            met.push_back(next);
        }
    }
    if (met.size() < count) return {};
    std::vector<LevelTile*> cells{met[GroupSize - 1]};
    cells.insert(cells.end(), met.begin(), met.begin() + GroupSize - 1);
    cells.push_back(met[GroupSize]);
    return cells;
}

// The cells are cleared of their obstacles for the benchmark; the map and
// the camera are put back as they were when it ends.
struct DragScene {
    LateExplore& late = Late();
    Mossvale::ExploreManager& explore = *late.explore;
    Mossvale::MapData before;
    Engine::Vec3 camera{};
    std::vector<LevelTile*> cells;  // pick-up, the 14 group cells from the drop cell, another

    ~DragScene() {
        if (!late.app || !explore.Map()) return;
        explore.CurMapData() = before;
        explore.Unload();
        explore.Load();
        explore.Input().SetCameraPos(camera);
        late.Settle();
    }
    bool Ready() {
        if (!late.app || !explore.Map()) return false;
        before = explore.CurMapData();
        camera = explore.Input().CameraPos().value_or(Engine::Vec3{});
        cells = DragCells(*explore.Map());
        // Mining a cell's obstacle reveals the hidden ground next to it.
        for (int pass = 0; pass < 8 && !AllEmpty(); ++pass) {
            for (LevelTile* cell : cells) {
                for (const auto& obstacle : std::vector(cell->obsDatas)) {
                    for (Mossvale::ObsEntity* shown : explore.AllObsEntities()) {
                        if (shown->Data() == obstacle.get()) explore.RemoveObs(shown);
                    }
                }
            }
            late.Frames(2);
        }
        // Nor may a taller obstacle of a row in front stand over a cell.
        for (int pass = 0; pass < 8; ++pass) {
            Mossvale::ObsEntity* over = nullptr;
            for (LevelTile* cell : cells) over = over ? over : InFront(*cell);
            if (!over) break;
            explore.RemoveObs(over);
            late.Frames(2);
        }
        return !cells.empty() && AllEmpty();
    }
    // The obstacle a ray through the cell's centre meets first, if any.
    Mossvale::ObsEntity* InFront(const LevelTile& cell) {
        std::array<Engine::RaycastHit2D, 4> hits;
        Mossvale::LevelInput& input = explore.Input();
        const int count = Engine::Physics2D::GetRayIntersectionNonAlloc(*input.InputCamera(), ScreenOf(cell), hits,
                                                                         input.Layers, Mossvale::LevelInput::RayLength);
        return count > 0 ? hits[0].Object()->GetComponentInParent<Mossvale::ObsEntity>() : nullptr;
    }
    bool AllEmpty() const {
        return std::all_of(cells.begin(), cells.end(), [](const LevelTile* cell) { return cell->IsEmpty(); });
    }
    // A box of the chain on each of the first 15 cells, shown and standing.
    void PutDown() {
        std::vector<LevelTile*> places(cells.begin(), cells.begin() + GroupSize);
        explore.ShowBoxs(std::vector<int>(GroupSize, Rose), places, places.front()->Pos);
        late.Frames(40);
    }
    void TakeAway() {
        for (int id = Rose; id < Rose + 4; ++id) {
            for (Mossvale::LevelBoxEntity* box : explore.GetBoxEntity(id)) explore.RemoveLevelBox(box);
            for (const auto& data : explore.GetBoxById(id)) explore.RemoveLevelBoxData(*data);
        }
        explore.SaveMapData(false);
        late.Frames(3);
    }
    Mossvale::LevelBoxEntity* PickedUp() {
        return cells.front()->BoxData ? explore.EntityOf(*cells.front()->BoxData) : nullptr;
    }
    Engine::Vec2 ScreenOf(const LevelTile& tile) {
        return explore.Input().InputCamera()->WorldToScreenPoint(tile.Pos).XY();
    }
};

void BM_ExploreMergeFifteenToStoredRecord(benchmark::State& state) {
    DragScene scene;
    if (!scene.Ready()) return state.SkipWithError("no 16 joined land cells could be cleared on level 102");
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.PutDown();
        Mossvale::LevelBoxEntity* box = scene.PickedUp();
        if (!box || scene.explore.DragStart(box)) {
            state.ResumeTiming();
            return state.SkipWithError("the box was not picked up");
        }
        scene.explore.DragBox(scene.cells[1]->Pos.XY());
        if (scene.explore.CurSames().size() != GroupSize - 1) {
            state.ResumeTiming();
            return state.SkipWithError("the group under the drop is not 14 boxes");
        }
        state.ResumeTiming();
        scene.explore.DragEnd();
        state.PauseTiming();
        made = static_cast<int>(scene.explore.GetBoxById(Rose + 1).size());
        scene.late.Frames(40);  // the merge's second step
        scene.TakeAway();
        state.ResumeTiming();
    }
    state.counters["made"] = made;
}
BENCHMARK(BM_ExploreMergeFifteenToStoredRecord)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_ExploreDragFrameOverGroup(benchmark::State& state) {
    DragScene scene;
    if (!scene.Ready()) return state.SkipWithError("no 16 joined land cells could be cleared on level 102");
    scene.PutDown();
    Mossvale::LevelInput& input = scene.explore.Input();
    const LevelTile& group = *scene.cells[1];
    const LevelTile& free = *scene.cells[GroupSize];
    // The camera over the group, so neither cell is near the screen's edge.
    input.SetCameraPos({group.Pos.x, group.Pos.y, 7});
    const Engine::Vec2 over = scene.ScreenOf(group), away = scene.ScreenOf(free);
    Engine::Finger finger;
    finger.set = true;
    finger.screenPosition = finger.lastScreenPosition = scene.ScreenOf(*scene.cells.front());
    input.HandleFingerDown(finger);
    if (scene.explore.DragBoxEntity() == nullptr) return state.SkipWithError("the box was not picked up");
    finger.lastSet = true;
    size_t sames = 0;
    int frame = 0;
    for (auto _ : state) {
        finger.lastScreenPosition = finger.screenPosition;
        finger.screenPosition = (frame++ % 2 == 0) ? over : away;
        input.HandleFingerUpdate(finger);
        sames = std::max(sames, scene.explore.CurSames().size());
        if (frame % 512 == 0) {
            state.PauseTiming();
            scene.late.Frames(1);  // the tweens asked for are let go
            state.ResumeTiming();
        }
    }
    state.counters["group"] = static_cast<double>(sames);
    finger.set = false;
    input.HandleFingerUp(finger);
    scene.late.Frames(40);
    scene.TakeAway();
}
BENCHMARK(BM_ExploreDragFrameOverGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
