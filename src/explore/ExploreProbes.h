// What scripted play asks of an explore map: the "cell ROW COL" locator
// (a cell's centre on the screen through the main camera), the probes
// "cell-box ROW COL" (the box id there, 0 for none), "cell-obstacles ROW
// COL" (its obstacles as "id:time" pairs, the null marker as "0:0") and
// "explore-record FIELD" (a field of the chosen level's map record).
#pragma once

namespace Engine {
class Application;
class ScriptRunner;
}  // namespace Engine

namespace Mossvale {

class ExploreProbes {
public:
    static void Add(Engine::Application& app, Engine::ScriptRunner& runner);
};

}  // namespace Mossvale
