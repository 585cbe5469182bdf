// A minute of headless explore play at 60 frames a second on the largest
// shipped map (level 102, every area open), through touches and the virtual
// clock, the whole game frame running: every 5 s the finger taps an
// obstacle and the mine panel's button, drags a box onto an equal pair (a
// merge) and then keeps dragging a lone box back and forth until the next
// round. The mining, its drop flights, the merges and the star tasks that
// count them all play out. The speed-up is game seconds over the real
// seconds the minute took.
//
// Untimed set-up: a patch of cells in the map's middle is cleared, twelve
// equal pairs with a loose box of their kind each and a lone box are put
// on it, and the camera looks at it; each minute starts from that map with
// energy enough, once the dialogue and the gift pack's offer are closed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "BenchExplore.h"
#include "BenchIsland.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreManager.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/ObsData.h"
#include "explore/entities/ObsEntity.h"
#include "explore/tasks/ExploreTaskManager.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/UserInfo.h"
#include "tov/core/Game.h"

namespace {

using BenchExplore::Late;
using BenchExplore::LateExplore;
using Mossvale::LevelTile;

constexpr int Rounds = 12;
constexpr int RoundFrames = BenchIsland::FramesPerMinute / Rounds;  // 5 s
constexpr int Pairs = Rounds;
constexpr float Zoom = 10;
// Kinds that merge and never act on a tap; neighbouring pairs get different ones.
constexpr int Kinds[] = {106001, 108001, 109001, 106002, 108002, 109002, 106003, 108003, 109003};
constexpr int LoneBox = 109009;  // moves, never merges
constexpr int MergeTask = 4;
// The patch keeps clear of the screen's side bands, where a held box scrolls the map.
constexpr int MaxColumnsOff = 4;
constexpr const char* CutButton = "GameManagers/WCanvas/WMinePanel/CutBtn";
constexpr const char* GiftClose = "UI Form Instances/UI Group - Default/EventGiftForm/Panel/Bg/CloseBtn";

struct Spot {
    int row = 0, col = 0;
};

// One round's merge: the loose box is dragged onto the first of the pair.
struct Merge {
    Spot pair[2];
    Spot loose;
    int kind = 0;
};

// A drag of the finger from one place to another over `frames` frames;
// the places are looked up each frame, so it follows the camera.
struct Stroke {
    int begin = 0, frames = 0;
    std::function<std::optional<Engine::Vec2>()> from, to;
};

struct PlayScene {
    LateExplore& late = Late();
    Mossvale::ExploreManager& explore = *late.explore;
    Mossvale::MapData original;
    Engine::Vec3 originalCamera{};
    Mossvale::MapData start;  // the cleared patch with its boxes
    Engine::Vec3 camera{};
    std::vector<Merge> merges;
    std::vector<Spot> patch;
    Spot shuttle[2];

    ~PlayScene() {
        if (!late.app || !explore.Map()) return;
        explore.CurMapData() = original;
        Reload();
        explore.Input().SetCameraPos(originalCamera);
    }

    // The map shown again from its record, its touches on as on entering.
    void Reload() {
        Engine::Camera* eye = explore.Input().InputCamera();
        explore.Unload();
        explore.Load();
        explore.StartExplore(eye);
        late.Settle();
        Uncovered();
        EndTalk();
    }

    bool Ready() {
        if (!late.app || !explore.Map()) return false;
        Uncovered();
        EndTalk();
        original = explore.CurMapData();
        originalCamera = explore.Input().CameraPos().value_or(Engine::Vec3{});
        std::vector<LevelTile*> cells = Patch(Pairs * 4);
        if (cells.empty() || !Clear(cells)) return false;
        PlaceBoxes(cells);
        const Engine::Vec3 middle = cells.front()->Pos;
        camera = {middle.x, middle.y, Zoom};
        explore.Input().SetCameraPos(camera);
        late.Frames(2);
        for (const LevelTile* cell : cells) patch.push_back({cell->Row, cell->Col});
        explore.SaveMapData(false);
        start = explore.CurMapData();
        return merges.size() == Pairs && NextMine().has_value();
    }

    // Back to the start of the minute: the patch as it was set up, the camera
    // over it and energy for every mining.
    void Reset() {
        explore.CurMapData() = start;
        Reload();
        explore.Input().SetCameraPos(camera);
        Mossvale::UserInfo::CurUser().Energy = 500;
        late.Frames(2);
    }

    // Frames until the loading cover has gone.
    void Uncovered() {
        auto* ui = TovFramework::Game::UI;
        for (int frame = 0; frame < 300 && ui && Mossvale::UIExtension::HasUIForm(*ui, Mossvale::UIFormId::LoadForm); ++frame) {
            late.Frames(1);
        }
    }

    // Taps through what opens on entering: the dialogue, and the gift
    // pack's window, which an event level offers by itself.
    void EndTalk() {
        for (int step = 0; step < 10; ++step) {
            auto* ui = TovFramework::Game::UI;
            std::optional<Engine::Vec2> at;
            if (ui && Mossvale::UIExtension::HasUIForm(*ui, Mossvale::UIFormId::TalkForm)) {
                at = late.backend->ScreenSize() * 0.5f;
            } else if (ui && Mossvale::UIExtension::HasUIForm(*ui, Mossvale::UIFormId::EventGiftForm)) {
                at = UiPoint(GiftClose);
            }
            if (!at) return;
            late.backend->Inject(Engine::TouchEvent{0, *at, Engine::TouchPhase::Began});
            late.Frames(1);
            late.backend->Inject(Engine::TouchEvent{0, *at, Engine::TouchPhase::Ended});
            late.Frames(36);
        }
    }

    // `count` land cells met by one flood from the map's middle, the middle first.
    std::vector<LevelTile*> Patch(size_t count) {
        Mossvale::LevelMap& map = *explore.Map();
        auto land = [](const LevelTile* tile) { return tile->TileArea > 0 && tile->Unlock && !tile->BoxData; };
        const int row = map.Row() / 2;
        LevelTile* middle = map.GetTile(row, row % 2 == 0 ? map.Col() / 2 - map.Col() / 2 % 2 : map.Col() / 2 | 1);
        if (!middle || !land(middle)) return {};
        std::vector<LevelTile*> met{middle};
        for (size_t i = 0; i < met.size() && met.size() < count; ++i) {
            for (auto [dr, dc] : Mossvale::LevelMap::fourDir) {
                LevelTile* next = map.GetTile(met[i]->Row + dr, met[i]->Col + dc);
                if (!next || !land(next) || std::abs(next->Col - middle->Col) > MaxColumnsOff ||
                    std::find(met.begin(), met.end(), next) != met.end()) {
                    continue;
                }
                if (met.size() < count) met.push_back(next);
            }
        }
        return met.size() == count ? met : std::vector<LevelTile*>{};
    }

    // Takes every obstacle off the cells, and any taller one in front that a
    // tap on a cell would meet first.
    bool Clear(const std::vector<LevelTile*>& cells) {
        auto empty = [&cells] {
            return std::all_of(cells.begin(), cells.end(), [](const LevelTile* cell) { return cell->IsEmpty(); });
        };
        for (int pass = 0; pass < 8 && !empty(); ++pass) {
            for (LevelTile* cell : cells) {
                for (const auto& obstacle : std::vector(cell->obsDatas)) {
                    for (Mossvale::ObsEntity* shown : explore.AllObsEntities()) {
                        if (shown->Data() == obstacle.get()) explore.RemoveObs(shown);
                    }
                }
            }
            late.Frames(2);
        }
        return empty();
    }

    static float Distance(const LevelTile& a, const LevelTile& b) { return (a.Pos - b.Pos).XY().Length(); }
    static bool Touching(const LevelTile& a, const LevelTile& b) {
        return std::abs(a.Row - b.Row) == 1 && std::abs(a.Col - b.Col) == 1;
    }

    // Twelve pairs of touching cells, each with a loose cell of its kind,
    // and the lone box's two cells; a kind differs from every box it touches.
    void PlaceBoxes(const std::vector<LevelTile*>& cells) {
        std::vector<LevelTile*> free(cells.begin(), cells.end());
        std::vector<std::pair<LevelTile*, int>> placed;
        auto take = [&free](LevelTile* cell) { free.erase(std::find(free.begin(), free.end(), cell)); };
        auto kindFor = [&placed](std::initializer_list<LevelTile*> mine) {
            for (int kind : Kinds) {
                const bool clash = std::any_of(placed.begin(), placed.end(), [&](const auto& box) {
                    return box.second == kind && std::any_of(mine.begin(), mine.end(), [&](const LevelTile* cell) {
                               return Touching(*cell, *box.first);
                           });
                });
                if (!clash) return kind;
            }
            return 0;
        };
        merges.clear();
        while (merges.size() < Pairs && free.size() >= 3) {
            LevelTile* first = free.front();
            auto second = std::find_if(free.begin() + 1, free.end(),
                                       [first](const LevelTile* cell) { return Touching(*first, *cell); });
            if (second == free.end()) {
                free.erase(free.begin());
                continue;
            }
            LevelTile* other = *second;
            LevelTile* loose = nullptr;
            for (LevelTile* cell : free) {
                if (cell == first || cell == other || Touching(*cell, *first) || Touching(*cell, *other)) continue;
                if (!loose || Distance(*cell, *first) < Distance(*loose, *first)) loose = cell;
            }
            if (!loose) break;
            const int kind = kindFor({first, other, loose});
            if (!kind) break;
            for (LevelTile* cell : {first, other, loose}) {
                take(cell);
                placed.emplace_back(cell, kind);
            }
            merges.push_back({{{first->Row, first->Col}, {other->Row, other->Col}}, {loose->Row, loose->Col}, kind});
        }
        // The lone box's two cells: a few cells apart, as near the middle as can be.
        LevelTile* ends[2] = {nullptr, nullptr};
        for (LevelTile* a : free) {
            for (LevelTile* b : free) {
                const float apart = Distance(*a, *b);
                if (apart < 2.5f || apart > 4.5f) continue;
                if (!ends[0] || Distance(*a, *cells.front()) < Distance(*ends[0], *cells.front())) {
                    ends[0] = a;
                    ends[1] = b;
                }
            }
        }
        if (!ends[0]) return;
        shuttle[0] = {ends[0]->Row, ends[0]->Col};
        shuttle[1] = {ends[1]->Row, ends[1]->Col};
        std::vector<int> ids;
        std::vector<LevelTile*> where;
        for (const auto& [cell, kind] : placed) {
            ids.push_back(kind);
            where.push_back(cell);
        }
        ids.push_back(LoneBox);
        where.push_back(ends[0]);
        explore.ShowBoxs(ids, where, cells.front()->Pos);
        late.Frames(60);
    }

    // An obstacle in reach that mining removes, well inside the screen and
    // not being mined, as a player would pick the next one.
    std::optional<Spot> NextMine() {
        const Engine::Vec2 size = late.backend->ScreenSize();
        for (Mossvale::ObsEntity* obs : explore.AllObsEntities()) {
            const Mossvale::ObsData* data = obs->Data();
            if (!data || obs->IsMining() || data->Attr()->Time == Mossvale::ObsData::GreyTime || data->IsFour()) continue;
            if (data->Type() != Mossvale::ObsType::Normal && data->Type() != Mossvale::ObsType::Res) continue;
            const Spot spot{data->Row(), data->Col()};
            if (std::any_of(patch.begin(), patch.end(), [spot](Spot p) { return p.row == spot.row && p.col == spot.col; })) {
                continue;
            }
            const auto at = ScreenOf(spot);
            if (at && at->x > size.x * 0.15f && at->x < size.x * 0.85f && at->y > size.y * 0.2f && at->y < size.y * 0.8f) {
                return spot;
            }
        }
        return std::nullopt;
    }

    std::optional<Engine::Vec2> ScreenOf(Spot spot) {
        const LevelTile* tile = explore.GetTile(spot.row, spot.col);
        const Engine::Camera* eye = explore.Input().InputCamera();
        if (!tile || !eye) return std::nullopt;
        return eye->WorldToScreenPoint(tile->Pos).XY();
    }

    // The mine panel's button on the screen while the panel is up.
    std::optional<Engine::Vec2> CutButtonAt() { return UiPoint(CutButton); }

    // The centre of a shown UI object on the screen.
    std::optional<Engine::Vec2> UiPoint(const char* path) {
        Engine::World& world = late.app->GetWorld();
        Engine::GameObject* button = world.Find(path);
        auto* hub = Engine::Presentation::Of(world);
        if (!button || !hub || !button->ActiveInHierarchy()) return std::nullopt;
        hub->RefreshUi();
        auto* rect = button->GetComponent<Engine::RectTransform>();
        Engine::Canvas* canvas = nullptr;
        for (Engine::GameObject* o = button; o && !canvas; o = o->Parent()) canvas = o->GetComponent<Engine::Canvas>();
        if (!rect || !canvas) return std::nullopt;
        return canvas->WorldToScreen(rect->WorldCenter());
    }

    // Everything the star tasks have counted on this map.
    int Counted() const {
        int sum = 0;
        for (const auto& task : explore.Task().AllTasks()) sum += task->GetData().x;
        return sum;
    }

    int Merged() const {
        const Mossvale::ExploreTask* task = late.explore->Task().Find(MergeTask);
        return task ? task->GetData().x : 0;
    }
};

// The finger of one minute: each round a tap on its obstacle, a tap on the
// mine panel's button, the merge drag and three drags of the lone box.
class Finger {
public:
    explicit Finger(PlayScene& scene) : scene(scene) {}

    void Frame(int frame) {
        const int round = frame / RoundFrames, step = frame % RoundFrames;
        if (tapUp) {
            Inject(*tapUp, Engine::TouchPhase::Ended);
            tapUp.reset();
        } else if (step == 0) {
            const auto mine = scene.NextMine();
            Tap(mine ? scene.ScreenOf(*mine) : std::nullopt);
        } else if (step == 15) {
            Tap(scene.CutButtonAt());
        }
        if (step == 30) {
            const Merge merge = scene.merges[static_cast<size_t>(round)];
            stroke = {frame, 60, [this, merge] { return scene.ScreenOf(merge.loose); },
                      [this, merge] { return scene.ScreenOf(merge.pair[0]); }};
        }
        // The merge takes half a second, and a dropped box half a second to
        // settle on its cell: then the lone box's two drags.
        for (int leg = 0; leg < 2; ++leg) {
            if (step != 125 + leg * 85) continue;
            const Spot from = scene.shuttle[lone], to = scene.shuttle[1 - lone];
            lone = 1 - lone;
            stroke = {frame, 55, [this, from] { return scene.ScreenOf(from); }, [this, to] { return scene.ScreenOf(to); }};
        }
        Drag(frame);
    }

private:
    void Tap(std::optional<Engine::Vec2> at) {
        if (!at) return;
        Inject(*at, Engine::TouchPhase::Began);
        tapUp = at;
    }
    void Drag(int frame) {
        if (!stroke.from) return;
        const int at = frame - stroke.begin;
        // The finger goes down where the box stands and follows where it goes.
        if (at == 0) start = stroke.from();
        const auto from = start, to = stroke.to();
        if (!from || !to) {
            stroke = {};
            return;
        }
        if (at == 0) {
            Inject(*from, Engine::TouchPhase::Began);
        } else if (at < stroke.frames) {
            Inject(*from + (*to - *from) * (static_cast<float>(at) / stroke.frames), Engine::TouchPhase::Moved);
        } else {
            Inject(*to, Engine::TouchPhase::Ended);
            stroke = {};
        }
    }
    void Inject(Engine::Vec2 at, Engine::TouchPhase phase) {
        scene.late.backend->Inject(Engine::TouchEvent{0, at, phase});
    }

    PlayScene& scene;
    Stroke stroke;
    std::optional<Engine::Vec2> tapUp;
    std::optional<Engine::Vec2> start;
    int lone = 0;
};

void BM_ExplorePlayMinute(benchmark::State& state) {
    PlayScene scene;
    if (!scene.Ready()) return state.SkipWithError("level 102's middle could not be set up for play");
    double realSeconds = 0;
    int mined = 0, merged = 0, counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        const size_t obstacles = scene.explore.CurMapData().Obss.size();
        const int mergedBefore = scene.Merged(), countedBefore = scene.Counted();
        Finger finger(scene);
        auto& app = *scene.late.app;
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < BenchIsland::FramesPerMinute; ++frame) {
            finger.Frame(frame);
            app.RunFrame(app.FixedFrameSeconds());
        }
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        mined = static_cast<int>(obstacles) - static_cast<int>(scene.explore.CurMapData().Obss.size());
        merged = scene.Merged() - mergedBefore;
        counted = scene.Counted() - countedBefore;
        state.ResumeTiming();
    }
    // A minute whose touches reached nothing would time an idle map.
    if (mined == 0 || merged == 0) return state.SkipWithError("the minute's touches mined or merged nothing");
    state.counters["speedup"] = BenchIsland::FramesPerMinute / 60.0 / realSeconds;
    state.counters["mined"] = mined;
    state.counters["merged"] = merged;
    state.counters["task_counts"] = counted;
}
BENCHMARK(BM_ExplorePlayMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
