/*
 * Runs short scripts against the application and checks what they did, then starts the game binary
 * as a separate process and checks its exit status. The fixture's Run makes a new runner for each
 * script, gives it a probe that echoes its argument, and leaves the error text in a member for the
 * test to read. The application and its world are shared, so objects made and time spent by one
 * script are still there for the next one in the same test.
 */
#include <cstdlib>
#include <fstream>

#include "EngineFixture.h"
#include "engine/platform/ScriptRunner.h"
#include "TestFolder.h"

namespace {

// Counts the touches that reached the input layer.
class TouchCounter : public Engine::Component {
public:
    int began = 0, ended = 0;
    Engine::Vec2 last;

protected:
    // Reads the input's touches once a frame, so input must be set before the first frame runs.
    // The last position stays as it is through frames without touches.
    void Update() override {
        for (const auto& t : input->Touches()) {
            if (t.phase == Engine::TouchPhase::Began) began++;
            if (t.phase == Engine::TouchPhase::Ended) ended++;
            last = t.position;
        }
    }

public:
    Engine::Input* input = nullptr;
};

class ScriptRunnerTest : public EngineFixture {
protected:
    bool Run(const std::string& script) {
        Engine::ScriptRunner runner(*app, *backend);
        // With one argument the probe answers with that argument, so a script can state both sides
        // of a comparison. An empty optional stands for a wrong number of arguments.
        runner.AddProbe("counter", [](const std::vector<std::string>& args) -> std::optional<std::string> {
            if (args.size() != 1) return std::nullopt;
            return args[0];
        });
        return runner.RunText(script, "test.script", failure);
    }
    std::string failure;
};

TEST_F(ScriptRunnerTest, WaitsInGameTimeAndChecksProbes) {
    World().CreateObject("Splash")->CreateChild("Bar");
    // "3 == 3.0" holds although the texts differ, so numbers are compared by value. An expect
    // without an operator requires the probe to be true.
    EXPECT_TRUE(Run("# a comment\n"
                    "wait 1.5\n"
                    "expect object-exists Splash/Bar\n"
                    "expect object-exists Splash/Nope == false\n"
                    "expect counter 3 == 3.0\n"
                    "expect counter 3 != 4\n"))
        << failure;
    // Time moves in frames, so the wait may end up to one 60 Hz frame away from 1.5.
    EXPECT_NEAR(app->GetTime().GameTime(), 1.5, 1.0 / 60.0);
}

TEST_F(ScriptRunnerTest, TapsAndDragsReachTheInputLayer) {
    auto* counter = World().CreateObject("c")->AddComponent<TouchCounter>();
    counter->input = &app->GetInput();
    // The tap and the drag each bring one touch down and up, which makes two of both. The drag
    // comes last, so its end point is the position that remains.
    ASSERT_TRUE(Run("tap screen 100 200\ndrag screen 10 10 to screen 110 210 over 0.25\n")) << failure;
    EXPECT_EQ(counter->began, 2);
    EXPECT_EQ(counter->ended, 2);
    EXPECT_EQ(counter->last, (Engine::Vec2{110, 210}));
}

TEST_F(ScriptRunnerTest, FailuresNameTheLine) {
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"wait 1\nbogus 1\n", "test.script:2: unknown command 'bogus'"},
        {"wait soon\n", "test.script:1: wait needs seconds"},
        {"\nexpect object-exists Missing\n", "test.script:2: object-exists is false"},
        {"expect counter 1 == 2\n", "test.script:1: counter is 1, expected == 2"},
        {"wait-until object-exists Late within 0.5\n", "test.script:1: not reached within 0.5 s"},
        {"tap nowhere 1 2\n", "test.script:1: unknown locator 'nowhere'"},
        {"key Q\n", "test.script:1: unknown key 'Q'"},
        {"touch-up\n", "test.script:1: touch-up without a finger down"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.script)) << c.script;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the rest of the message free.
        EXPECT_EQ(failure.rfind(c.expected, 0), 0u) << failure;
    }
}

TEST(GameBinary, UnknownOptionsPrintUsageAndExitTwo) {
    const std::string command = std::string(MOSSVALE_GAME_BINARY) + " --no-such-option > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, and the code can be taken from it only
    // if the process ended by exiting.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(GameBinary, AFailingScriptExitsNonZero) {
    const auto dir = TestFolder("mossvale-failing-script");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "fail.script") << "wait 0.1\nexpect object-exists NoSuchObject\n";
    const std::string command = std::string("MOSSVALE_QUIET=1 ") + MOSSVALE_GAME_BINARY + " --headless --data-dir " +
                                (dir / "data").string() + " --script " + (dir / "fail.script").string() +
                                " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // A failed script exits with 1, apart from the 2 that a wrong command line gives.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
