// What scripted play asks of the main board: the locators "tile ROW COL" (a
// tile centre on the screen through the main camera), "drop N" (the Nth
// puff shown) and "shovel" (the shovel's blade); the probes "tile-box ROW
// COL" (the box id standing there, 0 for none), "touch-on" (whether board
// touch is on), "drops", "drop-ads N", "drop-num" and "shovel-out"; and the
// command "shovel", which toggles the shovel as the main screen's button does.
#pragma once

namespace Engine {
class Application;
class ScriptRunner;
}  // namespace Engine

namespace Mossvale {

class BoardProbes {
public:
    static void Add(Engine::Application& app, Engine::ScriptRunner& runner);
};

}  // namespace Mossvale
