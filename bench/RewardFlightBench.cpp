// One headless frame of the shipped island, idle and with ten reward flights
// of ten icons each in the air the whole time: a flight that lands is
// replaced by a new one from the hut's tile before the next frame, so every
// timed frame carries ten (their openings included). Rounds of each kind
// alternate; idle_ms and flights_ms are the medians over the rounds of a
// frame's mean processor time, added_ms the median of the flights' share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchIsland.h"
#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/Mossvale.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/EventPool.h"
#include "tov/ui/UIManager.h"

namespace {

using TovFramework::Game;

constexpr size_t Flights = 10;
constexpr int IconsPerFlight = 10;
constexpr int SettleFrames = 90;  // longer than a flight
constexpr int RoundFrames = 300;

size_t FlightsOpen() {
    return Game::UI->GetUIForms("Assets/GameMain/UI/UIForms/GoldEffectForm.prefab.json").size();
}

void TopUpFlights() {
    const Engine::Vec3 hut = Mossvale::Mossvale::MapManager->TilePos(16, 6);
    for (size_t open = FlightsOpen(); open < Flights; ++open) {
        auto flight = Mossvale::GoldEffectArgs::Create(Game::Event->References(), Mossvale::EffectType::Gold, hut,
                                                       IconsPerFlight, IconsPerFlight, true, false);
        Mossvale::UIExtension::OpenUIForm(*Game::UI, Mossvale::UIFormId::GoldEffectForm, std::move(flight));
    }
}

// Seconds of processor time this thread has used: the other programs of a
// busy machine do not count in it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Mean seconds of `frames` frames, topping the flights up before each when asked.
double TimedFrames(Engine::Application& app, int frames, bool withFlights) {
    const double start = ThreadSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        if (withFlights) TopUpFlights();
        app.RunFrame(app.FixedFrameSeconds());
    }
    return (ThreadSeconds() - start) / frames;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration is a round of idle frames and then of frames with the ten
// flights, so a slower or busier moment of the machine weighs on both alike.
void BM_IslandFrameIdleAndWithTenFlights(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "mossvale-flight-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A returning player past the tutorial, with a hut and the camera over it.
    BenchIsland::Save save;
    save.pieces = {{16, 6, 1301, 0, 0, 0}};
    BenchIsland::WriteSave(folder, save);
    auto app = BenchIsland::BootToIsland(folder, std::make_unique<Engine::HeadlessBackend>());
    if (!app) return state.SkipWithError("the game did not reach the island");
    TimedFrames(*app, SettleFrames, true);  // every flight form loaded and pooled
    if (FlightsOpen() != Flights) return state.SkipWithError("the flights did not open");
    std::vector<double> idle, flying, added;
    for (auto _ : state) {
        TimedFrames(*app, SettleFrames, false);  // the last flights land
        idle.push_back(TimedFrames(*app, RoundFrames, false));
        TimedFrames(*app, SettleFrames, true);
        flying.push_back(TimedFrames(*app, RoundFrames, true));
        added.push_back(flying.back() - idle.back());
    }
    state.counters["idle_ms"] = Median(idle) * 1000;
    state.counters["flights_ms"] = Median(flying) * 1000;
    state.counters["added_ms"] = Median(added) * 1000;
    app.reset();
    BenchIsland::ForgetSave();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IslandFrameIdleAndWithTenFlights)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
