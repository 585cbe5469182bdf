/*
 * Boots the real game from a fresh save, takes it into the largest explore map and opens every
 * area, so that benchmarks can measure the map at its fullest. The constructor does all of this
 * once, and Late hands the same instance to each caller. Settle and Frames then drive the game
 * frame by frame, with MapEntities as the measure of whether the map is still filling.
 */
#include "BenchExplore.h"

#include "BenchIsland.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "explore/ExploreManager.h"
#include "frame/startup/Mossvale.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityManager.h"

namespace BenchExplore {

namespace {

using TovFramework::Game;
namespace fs = std::filesystem;

// Tests the condition before each frame and once more after the last, so a state reached on the
// final frame still counts.
template <class Done>
bool RunUntil(Engine::Application& app, Done done, int frames = 900) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        app.RunFrame(app.FixedFrameSeconds());
    }
    return done();
}

}  // namespace

// Each failed step leaves app null, which is what callers must test before using anything else
// here. backend points into the Application and is valid only as long as app is.
LateExplore::LateExplore() : folder(fs::temp_directory_path() / "mossvale-explore-scene-bench") {
    Engine::Log::SetQuiet(true);
    fs::remove_all(folder);
    fs::create_directories(folder);
    BenchIsland::WriteSave(folder, BenchIsland::Save{});
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    backend = headless.get();
    app = BenchIsland::BootToIsland(folder, std::move(headless));
    if (!app) return;
    explore = Mossvale::Mossvale::Explore;
    if (!explore->SetCurLevel(LargestLevel)) {
        app.reset();
        return;
    }
    Game::Procedure->GetProcedure<Mossvale::ProcedureMain>()->GoExplore(LargestLevel);
    if (!RunUntil(*app, [] { return Game::Procedure->IsCurrent<Mossvale::ProcedureExplore>(); })) {
        app.reset();
        return;
    }
    while (!explore->UnlockAll()) explore->UnlockNextMap();
    // Shown again as a map with every area open is entered.
    explore->Unload();
    explore->Load();
    Settle();
}

// The game goes first, because it runs on the save and the folder that the next two lines take
// away.
LateExplore::~LateExplore() {
    app.reset();
    BenchIsland::ForgetSave();
    fs::remove_all(folder);
}

// Needs a booted game, since the groups are used without a null check.
int LateExplore::MapEntities() const {
    int count = 0;
    for (const char* group : {"Tile", "Obs", "Box", "Dec", "Cloud", "Witch"}) {
        count += Game::Entity->GetEntityGroup(group)->EntityCount();
    }
    return count;
}

// Stops once the count has stayed the same for three frames running, or after 600 frames. Counts
// of 40, 52, 52, 52, 52 end it on the fifth frame. shown starts at -1, which no count can equal,
// so the first frame is never taken as unchanged.
void LateExplore::Settle() {
    int still = 0, frames = 0, shown = -1;
    while (still < 3 && frames < 600) {
        app->RunFrame(app->FixedFrameSeconds());
        ++frames;
        const int now = MapEntities();
        still = now == shown ? still + 1 : 0;
        shown = now;
    }
}

void LateExplore::Frames(int count) {
    for (int i = 0; i < count; ++i) app->RunFrame(app->FixedFrameSeconds());
}

// Built on the first call and kept until the process exits, so whichever benchmark asks first pays
// for the boot.
LateExplore& Late() {
    static LateExplore late;
    return late;
}

}  // namespace BenchExplore
