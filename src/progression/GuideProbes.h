// What scripted play asks of the tutorial and the saved game: the probe
// "guide-step" (the tutorial's current step number), "saved KEY FIELD" (a
// field of a record as the settings store holds it, such as "saved
// UserInfo.User GuideStep"; a list field answers its length), "box-count ID"
// (the pieces of that id on the main board) and "box-cell ID N" (the
// "row,col" of the Nth of them in board order); and the locators "piece ROW
// COL" (the piece standing on that main-board tile) and "box ID N" (the Nth
// piece of that id), each at the middle of the piece's outline, where a
// finger finds it, as the main camera shows it.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Application;
class ScriptRunner;
}  // namespace Engine

namespace Mossvale {

class BoxEntity;

class GuideProbes {
public:
    static void Add(Engine::Application& app, Engine::ScriptRunner& runner);

private:
    static std::optional<Engine::Vec2> WhereFingerFinds(Engine::Application& app, BoxEntity& piece);
    static std::optional<std::pair<int, int>> Numbers(const std::vector<std::string>& args);
    static BoxEntity* NthOf(int id, int n);
};

}  // namespace Mossvale
