// Where the launcher hands a ready application to the game: Start builds the
// first scene; AddScriptProbes gives scripted play the game's probes and
// locators; ExitCode tells a headless run whether start-up failed.
#pragma once
#include <string>

namespace Engine {
class Application;
class ScriptRunner;
}  // namespace Engine

namespace Mossvale {

class GameEntry {
public:
    static constexpr const char* FirstScene = "Launcher";
    static constexpr int StartupFailedExitCode = 3;

    // False when the first scene could not be built (logged). It is also the
    // application's start routine, which a restart of the game runs again.
    static bool Start(Engine::Application& app);
    // Makes every later Start (a restart too) use the platform helper of this
    // type name in place of the first scene's; empty keeps the scene's.
    static void SetPlatformHelper(std::string typeName);
    static void AddScriptProbes(Engine::Application& app, Engine::ScriptRunner& runner);
    // Non-zero once a shipped load has stopped start-up.
    static int ExitCode(const Engine::Application& app);
};

}  // namespace Mossvale
