/*
 * Chooses between a window and a headless run, builds the Application with its backend, options
 * and clock, and puts the first scene in it. Each run function keeps a reference to its backend or
 * clock before moving the pointer into the Application, because it still has to drive that object
 * afterwards. The references hold only while the Application lives. A headless run gathers its
 * script, start-up and screenshot results into the exit code.
 */
#include "GameLauncher.h"

#include <cstdlib>
#include <cstdio>

#include "engine/core/DataFolder.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Presentation.h"
#include "engine/render/PresentationDemo.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "frame/startup/GameEntry.h"

namespace Mossvale {
namespace {

// MOSSVALE_DEMO shows the presentation layer's demo scene instead of the game.
// False when the game's first scene could not be built.
bool StartScene(Engine::Application& app, const CommandLine& line) {
    Engine::Presentation::Install(app);
    if (line.platformHelper) GameEntry::SetPlatformHelper(*line.platformHelper);
    // Only the presence of the variable counts, so a value of "0" also selects the demo. This path
    // returns before GameEntry::Start.
    if (std::getenv("MOSSVALE_DEMO")) {
        Engine::PresentationDemo::Build(app.GetWorld());
        return true;
    }
    return GameEntry::Start(app);
}

Engine::ApplicationOptions Options(const CommandLine& line) {
    Engine::ApplicationOptions options;
    options.dataFolder = Engine::DataFolder::Resolve(line.dataDir);
    options.randomSeed = line.seed;
    return options;
}

// The first failure decides the exit code: a scene that does not start returns at once, then come
// the script, the game's own exit code and the screenshot. With a script, line.seconds is not
// used; the script decides how long the run lasts.
int RunHeadless(const CommandLine& line) {
    auto backend = std::make_unique<Engine::HeadlessBackend>(
        Engine::Vec2{static_cast<float>(line.width), static_cast<float>(line.height)});
    Engine::HeadlessBackend& headless = *backend;
    headless.SetFrameWriter([](const Engine::DrawList& frame, Engine::Vec2 size, const std::filesystem::path& file) {
        return Engine::Sdl::WriteFramePng(frame, static_cast<int>(size.x), static_cast<int>(size.y), file);
    });
    // Headless runs keep their own calendar: the real date (or the one asked
    // for), then the virtual clock.
    auto clock = std::make_unique<Engine::ManualWallClock>(
        line.startLocalMs.value_or(Engine::SystemWallClock().NowLocalMs()));
    Engine::ManualWallClock& manual = *clock;
    Engine::Application app(std::move(backend), Options(line), std::move(clock));
    // Moves the calendar on by the time the frame took: going from 1.0 s to 1.5 s adds 500 ms.
    // last is kept inside the lambda between frames, which is why it is mutable.
    app.AddFrameListener([&manual, &app, last = 0.0]() mutable {
        const double now = app.GetTime().RealtimeSinceStartup();
        manual.AdvanceMs(static_cast<std::int64_t>((now - last) * 1000.0));
        last = now;
    });
    if (!StartScene(app, line)) return GameEntry::StartupFailedExitCode;

    int code = 0;
    if (line.script) {
        Engine::ScriptRunner runner(app, headless);
        Engine::Presentation::AddLocators(runner, app);
        GameEntry::AddScriptProbes(app, runner);
        std::string failure;
        if (!runner.RunFile(*line.script, failure)) {
            std::fprintf(stderr, "script failed: %s\n", failure.c_str());
            code = 1;
        } else {
            std::printf("script passed: %s\n", line.script->c_str());
        }
    } else {
        app.RunFor(line.seconds);
    }
    // A start-up that stopped on a broken shipped file fails the run.
    if (!code) code = GameEntry::ExitCode(app);
    // The capture is requested after the run and needs one more frame to draw it, so the picture
    // shows the state at the end. A picture that was not written turns 0 into 1 but leaves an
    // earlier failure code as it is.
    if (line.screenshot) {
        headless.CaptureNextFrame(*line.screenshot);
        app.RunFrame(app.FixedFrameSeconds());
        if (!headless.LastCaptureWritten()) code = code ? code : 1;
    }
    return code;
}

int RunWindow(const CommandLine& line, std::unique_ptr<Engine::Sdl::SdlBackend> backend) {
    Engine::Sdl::SdlBackend& window = *backend;
    std::unique_ptr<Engine::WallClock> clock;
    if (line.startLocalMs) {
        clock = std::make_unique<Engine::ShiftedWallClock>(*line.startLocalMs);
    } else {
        clock = std::make_unique<Engine::SystemWallClock>();
    }
    Engine::Application app(std::move(backend), Options(line), std::move(clock));
    // Requested before the loop starts, so the first frame drawn is the one captured.
    if (line.screenshot) window.CaptureNextFrame(*line.screenshot);
    StartScene(app, line);
    app.Run();
    return 0;
}

}  // namespace

// A script runs headless even without --headless. When no window opens, the run falls through to
// the headless path and so ends after line.seconds, 10 by default, instead of going on until it is
// closed.
int GameLauncher::Run(const CommandLine& line) {
    if (std::getenv("MOSSVALE_QUIET")) Engine::Log::SetQuiet(true);
    if (!line.headless && !line.script) {
        if (auto backend = Engine::Sdl::SdlBackend::Open(line.width, line.height, "Mossvale")) {
            return RunWindow(line, std::move(backend));
        }
        Engine::Log::Warning("no display; running headless");
    }
    return RunHeadless(line);
}

}  // namespace Mossvale
