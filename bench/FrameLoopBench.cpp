// One frame of the loop over 10,000 objects with one update hook each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"

namespace {

// Turns its object by the frame's delta time, so one hook costs one read of the clock and one read
// and write of the rotation.
class Spinner : public Engine::Component {
protected:
    void Update() override {
        auto& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() + GetWorld().GetTime().DeltaTime());
    }
};

void BM_FrameOver10000Objects(benchmark::State& state) {
    Engine::ApplicationOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "mossvale-bench";
    Engine::Application app(std::make_unique<Engine::HeadlessBackend>(), options);
    // The objects are made before the timed loop, so their creation is not part of the figure.
    for (int i = 0; i < 10000; ++i) app.GetWorld().CreateObject("spinner")->AddComponent<Spinner>();
    for (auto _ : state) app.RunFrame(1.0 / 60.0);
    // One item is one object's update: 60 frames count as 600,000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOver10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
