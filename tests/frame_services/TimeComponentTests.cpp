// Delayed actions run after their seconds of game time, unless stopped or
// their component is gone.
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "engine/core/GameObject.h"
#include "tov/platform/TimeComponent.h"

namespace {

using TimeComponentTest = FrameFixture;

TEST_F(TimeComponentTest, RunsAfterTheDelayInGameTime) {
    auto* object = World().CreateObject("Time");
    auto* time = object->AddComponent<TovFramework::TimeComponent>();
    int ran = 0, stopped = 0, orphaned = 0;
    time->Delay(0.5f, [&] { ++ran; });
    const auto handle = time->Delay(0.5f, [&] { ++stopped; });
    time->Stop(handle);
    app->RunFrame(0.25);
    EXPECT_EQ(ran, 0);
    app->GetTime().SetTimeScale(0);
    app->RunFrame(1.0);  // real time passing while the game is paused does not count
    EXPECT_EQ(ran, 0);
    app->GetTime().SetTimeScale(1);
    app->RunFrame(0.25);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stopped, 0);

    time->Delay(0.1f, [&] { ++orphaned; });
    World().Destroy(object);
    app->RunFrame(0.05);
    app->RunFrame(0.5);
    EXPECT_EQ(orphaned, 0);
}

}  // namespace
