// One run of the engine: the backend, the clocks, the random source, the
// input state, the scene objects and the player's data folder. RunFrame is
// one turn of the frame loop; Run loops until quit.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DrawList.h"
#include "engine/platform/Input.h"

namespace Engine {

struct ApplicationOptions {
    std::filesystem::path dataFolder;
    AssetPaths assets;
    std::uint32_t randomSeed = 5489u;
    double fixedFrameSeconds = 1.0 / 60.0;  // frame length in headless runs
};

class Application {
public:
    Application(std::unique_ptr<Backend> backend, ApplicationOptions options,
                std::unique_ptr<WallClock> clock = std::make_unique<SystemWallClock>());
    ~Application();

    Backend& GetBackend() { return *backend; }
    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    WallClock& Clock() { return *clock; }
    void SetClock(std::unique_ptr<WallClock> newClock) { clock = std::move(newClock); }
    Random& GetRandom() { return random; }
    Input& GetInput() { return input; }
    TypeRegistry& Types() { return types; }
    World& GetWorld() { return *world; }
    PlayerPrefs& Prefs() { return prefs; }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    const AssetPaths& Assets() const { return options.assets; }

    // Called with true when the player leaves the game (window hidden, focus
    // lost, closed) and false when they come back. Leaving, and the end of
    // the run, save the player preferences after the listeners. The id
    // removes the listener again.
    int AddPauseListener(std::function<void(bool paused)> listener);
    int AddFocusListener(std::function<void(bool focused)> listener);
    void RemoveListener(int id);
    // Fills the frame's draw list, in the order added. The passes run only
    // when the backend asks for the list (see FrameSource).
    void AddDrawPass(std::function<void(DrawList&)> pass);
    // Called at the end of every frame, after the objects' updates.
    void AddFrameListener(std::function<void()> listener);

    // One frame that lasted `realSeconds`: events, time, objects, drawing.
    // The frame's deltas are capped at `maxDeltaSeconds`.
    void RunFrame(double realSeconds, double maxDeltaSeconds = 1e9);
    // Frames of the fixed length until `seconds` of game time have passed
    // (or quit was asked).
    void RunFor(double seconds);
    // The window loop: real frame times until quit.
    void Run();

    // Restarting the game: at the end of the frame that asked, every root
    // object goes (last made first) except those kept, the restart listeners
    // run, and the start routine builds the first scene again. A start
    // routine that fails ends the run.
    void SetStartRoutine(std::function<bool(Application&)> start) { startRoutine = std::move(start); }
    void KeepOnRestart(const GameObject& root) { keptRoots.push_back(&root); }
    void AddRestartListener(std::function<void()> listener) { restartListeners.push_back(std::move(listener)); }
    void RequestRestart() { restartRequested = true; }
    bool RestartRequested() const { return restartRequested; }
    int Restarts() const { return restarts; }

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    double FixedFrameSeconds() const { return options.fixedFrameSeconds; }

private:
    // The frame's draw list, filled by the draw passes the first time it is asked for.
    class DrawnFrame final : public FrameSource {
    public:
        void AddPass(std::function<void(DrawList&)> pass) { passes.push_back(std::move(pass)); }
        // A new frame has ended: the next ask builds the list again.
        void Invalidate() { built = false; }
        const DrawList& Frame() override;

    private:
        std::vector<std::function<void(DrawList&)>> passes;
        DrawList list;
        bool built = false;
    };

    void Dispatch(const std::vector<InputEvent>& events);
    void Restart();

    std::unique_ptr<Backend> backend;
    ApplicationOptions options;
    std::unique_ptr<WallClock> clock;
    Time time;
    Random random;
    Input input;
    TypeRegistry types;
    PlayerPrefs prefs;
    std::unique_ptr<World> world;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    std::vector<std::pair<int, std::function<void(bool)>>> focusListeners;
    int nextListenerId = 0;
    std::vector<std::function<void()>> frameListeners;
    std::function<bool(Application&)> startRoutine;
    std::vector<const GameObject*> keptRoots;
    std::vector<std::function<void()>> restartListeners;
    bool restartRequested = false;
    int restarts = 0;
    std::vector<InputEvent> events;
    DrawnFrame frame;
    bool quitRequested = false;
    bool paused = false;
};

}  // namespace Engine
