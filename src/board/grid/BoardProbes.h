// What scripted play asks of the main board: the "tile ROW COL" locator (a
// tile centre on the screen through the main camera) and the probes
// "tile-box ROW COL" (the box id standing there, 0 for none) and
// "touch-on" (whether board touch is on).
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
