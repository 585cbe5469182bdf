/*
 * Checks how the platform's focus and pause notices become the game's one pause state. The tests
 * register a pause handler, send notices straight to Game and compare what the handler was told. A
 * notice that doesn't change the state must raise nothing. The handler also gets a number of
 * seconds, whose meaning depends on the direction of the change.
 */
#include <string>
#include <utility>
#include <vector>

#include "StartupFixture.h"

namespace {

using TovFramework::Game;

// The value is passed on as it is, so its sense differs: {true, false} is focus lost, while
// {false, true} is paused.
struct Notice {
    bool focus;  // a focus notice (has focus) or a pause notice (paused)
    bool value;
};

struct PauseCase {
    const char* name;
    std::vector<Notice> notices;
    std::vector<bool> transitions;  // the paused value of each PauseEvent raised
};

class PauseFoldTest : public StartupFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseFoldTest, FocusAndPauseFoldIntoOnePauseState) {
    Boot();
    Frames(1);
    std::vector<bool> raised;
    const int id = Game::AddPauseHandler([&](bool paused, float) { raised.push_back(paused); });
    for (const auto& notice : GetParam().notices) {
        if (notice.focus) Game::OnApplicationFocus(notice.value);
        else Game::OnApplicationPause(notice.value);
    }
    // The handler writes to a local vector by reference, so it has to go before the test returns.
    Game::RemovePauseHandler(id);
    EXPECT_EQ(raised, GetParam().transitions);
}

// In the first case four notices give two transitions, since losing focus and being paused are one
// pause. In the last, gaining focus ends a pause that no resume notice has ended.
INSTANTIATE_TEST_SUITE_P(
    Notices, PauseFoldTest,
    ::testing::Values(
        PauseCase{"FocusLossThenPauseThenResumeThenFocus",
                  {{true, false}, {false, true}, {false, false}, {true, true}}, {true, false}},
        PauseCase{"FocusGainWhileRunningDoesNothing", {{true, true}}, {}},
        PauseCase{"ResumeWhileRunningDoesNothing", {{false, false}}, {}},
        PauseCase{"PauseThenFocusGainResumes", {{false, true}, {true, true}}, {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first pause passes the time since start-up; the resume the time paused.
TEST_F(StartupFixture, PauseSecondsAreSinceStartThenTimePaused) {
    Boot();
    Frames(60);
    std::vector<std::pair<bool, float>> raised;
    const int id = Game::AddPauseHandler([&](bool paused, float seconds) { raised.emplace_back(paused, seconds); });
    // Read right before the pause with no frame between, so both see the same clock.
    const double started = app->GetTime().RealtimeSinceStartup();
    Game::OnApplicationPause(true);
    Frames(120);
    Game::OnApplicationPause(false);
    Game::RemovePauseHandler(id);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_NEAR(raised[0].second, started, 1e-3);
    // The 120 frames run while paused are two seconds at 60 frames a second.
    EXPECT_NEAR(raised[1].second, 2.0, 1e-3);
    EXPECT_FALSE(Game::GamePause());
}

// Setting the flag directly changes what GamePause() answers but tells no handler, unlike the
// platform's notices.
TEST_F(StartupFixture, SetGamePauseOnlySetsTheFlag) {
    Boot();
    Frames(1);
    int raised = 0;
    const int id = Game::AddPauseHandler([&](bool, float) { ++raised; });
    Game::SetGamePause(true);
    EXPECT_TRUE(Game::GamePause());
    Game::SetGamePause(false);
    Game::RemovePauseHandler(id);
    EXPECT_EQ(raised, 0);
}

}  // namespace
