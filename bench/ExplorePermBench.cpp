// One frame of the largest explore map with every permanent resource
// cooling down (each checks its clock once a second) and the cool-down
// panel of one of them counting. Goal: under 0.3 ms.
#include <benchmark/benchmark.h>

#include "BenchExplore.h"
#include "board/panels/WuiManager.h"
#include "explore/ExploreManager.h"
#include "explore/ObsData.h"
#include "explore/entities/ObsEntity.h"
#include "explore/obstacles/ObsPermEntity.h"
#include "frame/startup/Mossvale.h"

namespace {

using BenchExplore::Late;

void BM_ExploreFrameWithPermsCooling(benchmark::State& state) {
    auto& late = Late();
    if (!late.app || !late.explore) {
        state.SkipWithError("the explore map did not load");
        return;
    }
    std::vector<std::pair<Mossvale::ObsEntity*, std::int64_t>> perms;
    for (Mossvale::ObsEntity* obs : late.explore->AllObsEntities()) {
        if (auto* perm = dynamic_cast<Mossvale::ObsPermEntity*>(obs)) {
            perms.emplace_back(perm, perm->Data()->Attr()->Time);
            perm->Data()->Attr()->Time = late.explore->NowMs() + 14400000;
            perm->ReflashState();
        }
    }
    if (perms.empty()) {
        state.SkipWithError("the map has no permanent resource");
        return;
    }
    perms.front().first->ShowTimeForm(14400);
    late.Frames(2);
    for (auto _ : state) late.Frames(1);
    state.counters["perms"] = static_cast<double>(perms.size());
    state.counters["panel"] = Mossvale::Mossvale::WuiManager && Mossvale::Mossvale::WuiManager->CurExploreBase() ? 1 : 0;
    late.explore->HideExploreBase();
    for (auto& [perm, time] : perms) {
        perm->Data()->Attr()->Time = time;
        perm->ReflashState();
    }
}
BENCHMARK(BM_ExploreFrameWithPermsCooling)->Unit(benchmark::kMillisecond);

}  // namespace
