// Plays a scripted session on a headless application: waits in game time,
// touches at screen points or at points found by locators (a UI object, a
// world point, a board tile), keys, screenshots, checks of named probes and
// the commands the game adds.
// The format is described in docs/scripting.md.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Application;
class HeadlessBackend;

class ScriptRunner {
public:
    // A probe answers a value as text for its arguments; nullopt when it
    // cannot answer (an unknown object, say).
    using Probe = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;
    // A locator turns arguments into a screen point.
    using Locator = std::function<std::optional<Vec2>(const std::vector<std::string>& args)>;
    // A command the game adds acts for its arguments; it answers why it
    // could not, or nothing when it did.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    ScriptRunner(Application& app, HeadlessBackend& backend);

    void AddProbe(const std::string& name, Probe probe);
    void AddLocator(const std::string& name, Locator locator);
    void AddCommand(const std::string& name, Command command);

    // Runs the script; true when every line passed. `failure` names the line.
    bool RunFile(const std::string& path, std::string& failure);
    bool RunText(const std::string& text, const std::string& source, std::string& failure);

private:
    // A pinch's two fingers (finger 0 is the one of taps and drags) and how far apart they start, in pixels.
    static constexpr int PinchFingers[2] = {1, 2};
    static constexpr float PinchSpread = 200;

    struct Outcome {
        bool ok = true;
        std::string message;
    };
    Outcome RunLine(const std::vector<std::string>& words);
    Outcome Wait(const std::vector<std::string>& words);
    Outcome WaitUntil(const std::vector<std::string>& words);
    Outcome Expect(const std::vector<std::string>& words);
    Outcome Touch(const std::vector<std::string>& words);
    Outcome Drag(const std::vector<std::string>& words);
    Outcome Pinch(const std::vector<std::string>& words);
    Outcome Screenshot(const std::vector<std::string>& words);
    Outcome Key(const std::vector<std::string>& words);
    // "probe args [== value | != value]": evaluates and says why it failed.
    Outcome Check(const std::vector<std::string>& words);
    std::optional<Vec2> Locate(const std::vector<std::string>& words, size_t begin, size_t end, std::string& error);
    void PumpInput();

    Application& app;
    HeadlessBackend& backend;
    std::map<std::string, Probe> probes;
    std::map<std::string, Locator> locators;
    std::map<std::string, Command> commands;
    std::optional<Vec2> fingerDown;
};

}  // namespace Engine
