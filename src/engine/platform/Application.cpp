#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// A copy, so a listener may add or remove listeners.
template <class List>
List Listeners(const List& list) { return list; }

}  // namespace

Application::Application(std::unique_ptr<Backend> backend_, ApplicationOptions options_,
                         std::unique_ptr<WallClock> clock_)
    : backend(std::move(backend_)),
      options(std::move(options_)),
      clock(std::move(clock_)),
      random(options.randomSeed),
      prefs(options.dataFolder / "PlayerPrefs.json") {
    std::error_code ec;
    std::filesystem::create_directories(options.dataFolder, ec);
    if (ec) Log::Error("cannot create data folder " + options.dataFolder.string() + ": " + ec.message());
    Log::OpenFile((options.dataFolder / "mossvale.log").string());
    prefs.Load();
    world = std::make_unique<World>(time, types);
}

Application::~Application() {
    world.reset();
    // Quitting saves the player preferences, as a phone engine does.
    prefs.Save();
    Log::CloseFile();
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
    pauseListeners.emplace_back(++nextListenerId, std::move(listener));
    return nextListenerId;
}
int Application::AddFocusListener(std::function<void(bool)> listener) {
    focusListeners.emplace_back(++nextListenerId, std::move(listener));
    return nextListenerId;
}
void Application::RemoveListener(int id) {
    std::erase_if(pauseListeners, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(focusListeners, [id](const auto& entry) { return entry.first == id; });
}
void Application::AddDrawPass(std::function<void(DrawList&)> pass) { frame.AddPass(std::move(pass)); }
void Application::AddFrameListener(std::function<void()> listener) { frameListeners.push_back(std::move(listener)); }

const DrawList& Application::DrawnFrame::Frame() {
    if (built) return list;
    // Marked first: a pass that looks at the frame sees what is built so far.
    built = true;
    list.Clear();
    for (auto& pass : passes) pass(list);
    return list;
}

void Application::Dispatch(const std::vector<InputEvent>& frameEvents) {
    for (const auto& event : frameEvents) {
        if (std::holds_alternative<QuitEvent>(event)) {
            // Closing the window is a last pause: the game saves on it.
            if (!paused) {
                for (auto& [id, l] : Listeners(pauseListeners)) l(true);
                paused = true;
                prefs.Save();
            }
            quitRequested = true;
        } else if (auto* focus = std::get_if<FocusEvent>(&event)) {
            for (auto& [id, l] : Listeners(focusListeners)) l(focus->focused);
        } else if (auto* pause = std::get_if<PauseEvent>(&event)) {
            if (pause->paused != paused) {
                paused = pause->paused;
                for (auto& [id, l] : Listeners(pauseListeners)) l(paused);
                // What the game left in the preferences reaches the disk when the player leaves.
                if (paused) prefs.Save();
            }
        }
    }
}

void Application::RunFrame(double realSeconds, double maxDeltaSeconds) {
    events.clear();
    backend->PollEvents(events);
    // Time first, so pause and resume handlers see the moment they happen.
    time.Advance(realSeconds, maxDeltaSeconds);
    input.BeginFrame(events);
    Dispatch(events);
    world->Tick();
    for (auto& listener : frameListeners) listener();
    frame.Invalidate();
    backend->Present(frame);
    if (restartRequested) Restart();
}

void Application::Restart() {
    restartRequested = false;
    ++restarts;
    std::erase_if(keptRoots, [this](const GameObject* kept) {
        const auto& roots = world->Roots();
        return std::none_of(roots.begin(), roots.end(), [kept](const auto& root) { return root.get() == kept; });
    });
    world->DestroyRootsExcept(keptRoots);
    for (auto& listener : restartListeners) listener();
    if (!startRoutine || !startRoutine(*this)) {
        Log::Error("the game could not start again after a restart; the run ends");
        quitRequested = true;
    }
}

void Application::RunFor(double seconds) {
    const double end = time.GameTime() + seconds;
    const float scale = time.TimeScale();
    // Frames of real time; with the game time scaled to zero nothing would end, so bound by real time too.
    const double realEnd = time.RealtimeSinceStartup() + (scale > 0 ? seconds / scale : seconds);
    while (!quitRequested && time.GameTime() + 1e-9 < end && time.RealtimeSinceStartup() + 1e-9 < realEnd) {
        RunFrame(options.fixedFrameSeconds);
    }
}

void Application::Run() {
    using clock_t = std::chrono::steady_clock;
    auto last = clock_t::now();
    while (!quitRequested) {
        auto now = clock_t::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a dragged window, a debugger, time in the background)
        // is one short frame, not a jump; real time still counts all of it.
        RunFrame(dt, 0.1);
        auto spent = clock_t::now() - now;
        auto target = std::chrono::duration<double>(1.0 / 60.0);
        if (spent < target) std::this_thread::sleep_for(target - spent);
    }
}

}  // namespace Engine
