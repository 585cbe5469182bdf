// The framework's per-frame costs: delivering a frame's worth of queued
// events from pooled arguments, and showing then hiding a board's worth of
// entities from a cached template.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityManager.h"

namespace {

// Clear leaves Num as it was, so an instance taken from the pool may carry an old number. That
// does no harm here because the bench sets Num after every Acquire.
class CountArgs final : public TovFramework::EventArgsOf<CountArgs> {
public:
    void Clear() override {}
    int Num = 0;
};

void BM_DeliverQueuedEvents(benchmark::State& state) {
    TovFramework::EventPool pool;
    long long sum = 0;
    // Three handlers take each event, so 1000 queued events make 3000 calls. They hold sum by
    // reference.
    for (int h = 0; h < 3; ++h) pool.Subscribe<CountArgs>([&](const void*, CountArgs& e) { sum += e.Num; });
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto args = pool.Acquire<CountArgs>();
            args->Num = i;
            pool.Fire(nullptr, std::move(args));
        }
        // Delivery belongs to the timed part along with the queueing. With 100 events, one
        // iteration adds 3 * (0 + ... + 99) = 14850 to sum.
        pool.Update();
    }
    // Makes sum count as used, so the compiler cannot drop the handlers' additions.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DeliverQueuedEvents)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ShowAndHideEntities(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "mossvale-bench-entities";
    Engine::Files::WriteAll(root / "data/GameMain/Entities/Box.json",
                            R"({"name": "Box", "children": [{"name": "Sprite"}, {"name": "Shadow"}]})");
    Engine::Time time;
    Engine::TypeRegistry types;
    Engine::World world(time, types);
    TovFramework::EventPool events;
    TovFramework::ResourceManager resources(Engine::AssetPaths(root / "data", root / "generated"), time);
    TovFramework::EntityManager entities(resources, events, world, time);
    entities.AddEntityGroup("Box");
    const int count = static_cast<int>(state.range(0));
    int nextId = 1;
    for (auto _ : state) {
        // Ids run on and are not reused between iterations. With a count of 200 the first batch is
        // 1 to 200 and the second 201 to 400; first and nextId bound the batch that is hidden
        // below.
        const int first = nextId;
        for (int i = 0; i < count; ++i) {
            entities.ShowEntity<TovFramework::EntityLogic>(nextId++, "Assets/GameMain/Entities/Box.json", "Box", 50);
        }
        // No application runs here, so the clock, the resources and the events are stepped by
        // hand, before the hides.
        time.Advance(1.0 / 60.0);
        resources.Update();
        events.Update();
        for (int id = first; id < nextId; ++id) entities.HideEntity(id);
        // A second delivery after the hides, so that events they queue do not wait for the next
        // iteration's batch.
        events.Update();
        world.Tick();
    }
    // One item is an entity both shown and hidden.
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ShowAndHideEntities)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
