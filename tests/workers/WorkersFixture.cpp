/*
 * Prepares a board test whose timed works follow a wall clock moved by hand. The constructor adds
 * the table rows, sets that clock and makes the countdown component, which reaches the board only
 * through BuildWithCounts. Wait then moves wall time and frames in step.
 */
#include "WorkersFixture.h"

#include "engine/core/Clock.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DREntity.h"
#include "frame/startup/ProgreeView.h"
#include "engine/core/TypeRegistry.h"
#include "tov/data/DataTableManager.h"
#include "tov/platform/TimeUtility.h"

namespace WorkersTest {

WorkersFixture::WorkersFixture() {
    // The kinds' rows again, with the cutting sparkle, the plant's glow and the palace's effects.
    auto* rows = tables->GetDataTable<Mossvale::DREntity>();
    const char* all =
        "\t1\t\tBox\n\t9\t\tAperture\n\t11\t\tEffectMine\n\t12\t\tEffectMaxPlant\n\t13\t\tEffectUp\n"
        "\t14\t\tEffectMagic\n\t15\t\tEffectUpgrade\n\t16\t\tEffectTrail\n\t18\t\tEffectMaxKey\n\t19\t\tEffectGather\n";
    EXPECT_EQ(TovFramework::DataTableManager::ParseDataTable(*rows, "test", all, false), std::nullopt);
    // The reference cast throws std::bad_cast on any other kind of clock, so a wrong setup fails
    // here.
    dynamic_cast<Engine::ManualWallClock&>(app->Clock()).Set(StartMs);
    app->Types().Register<Mossvale::ProgreeView>("ProgreeView");
    counts = World().CreateObject("Counts")->AddComponent<Mossvale::CountManager>();
    counts->SetWallClock(&app->Clock());
}

void WorkersFixture::SavedCuts(int id, int row, int col, int maxCut, int leftCut, std::int64_t bTime) {
    // Stored as row, column, id, while the parameters start with id.
    Mossvale::UserInfo::CurBoxInfo().Boxs.push_back({row, col, id, maxCut, leftCut, bTime});
}

void WorkersFixture::BuildWithCounts() { Build(counts); }

std::int64_t WorkersFixture::NowMs() const { return TovFramework::TimeUtility::currentTimeMillis(app->Clock()); }

void WorkersFixture::Wait(double seconds) {
    auto& clock = dynamic_cast<Engine::ManualWallClock&>(app->Clock());
    // Tenths of a second, rounded to the nearest: 2.5 gives 25 frames, 0.04 gives none.
    const int frames = static_cast<int>(seconds * 10 + 0.5);
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame's updates already read the new time.
        clock.AdvanceMs(100);
        Frame(0.1);
    }
}

void WorkersFixture::TakeAllWorkers() {
    while (wallet->WorkEnough()) wallet->UseWork();
}

}  // namespace WorkersTest
