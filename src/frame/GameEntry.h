// Where the launcher hands a ready application to the game: Start builds the
// first scene; AddScriptProbes gives scripted play the game's probes and
// locators.
#pragma once

namespace Engine {
class Application;
class ScriptRunner;
}  // namespace Engine

namespace Mossvale {

class GameEntry {
public:
    static void Start(Engine::Application& app);
    static void AddScriptProbes(Engine::Application& app, Engine::ScriptRunner& runner);
};

}  // namespace Mossvale
